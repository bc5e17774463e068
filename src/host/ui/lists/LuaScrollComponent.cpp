/*
 * Drives the scroll by entry count alone: InitScroll fills a shared vector with blank records and
 * hands it to Start, and AddItem and RemoveItem then change that same vector for the scroll's
 * per-frame Update to follow.
 */
#include "host/ui/lists/LuaScrollComponent.h"

#include "base/Error.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void LuaScrollComponent::InitScroll(int size) {
    if (size < 0 || size > kMaxEntries) throw Error("{0} cannot show {1} entries", *this, size);
    // Before the records and the spacing change, so that a refused start leaves the list as it was.
    DynamicScroll::CheckStart(scrollRect, itemTemplate, spacing, 0, 0);
    // Entries added before this call sit in the earlier vector and are dropped with it.
    _fakeDatas = std::make_shared<std::vector<std::shared_ptr<DynamicScrollData>>>();
    for (int i = 0; i < size; ++i) _fakeDatas->push_back(std::make_shared<LuaDynamicScrollData>());
    _scroll->spacing = spacing;
    _scroll->Start(scrollRect, _fakeDatas, 0, itemTemplate, true, 0);
}

void LuaScrollComponent::AddItem() {
    _fakeDatas->push_back(std::make_shared<LuaDynamicScrollData>());
}

void LuaScrollComponent::RemoveItem() {
    if (!_fakeDatas->empty()) _fakeDatas->pop_back();
}

void LuaScrollComponent::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("itemTemplate", itemTemplate);
    fields("spacing", spacing);
}

}  // namespace gamehost
