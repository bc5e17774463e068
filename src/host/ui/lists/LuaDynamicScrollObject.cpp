/*
 * Connects one item of a dynamic list to the script function kept on that list. OnNamed remembers
 * the list weakly and reads the id from the object's name; UpdateScrollObject later passes that id
 * and the index to the function.
 */
#include "host/ui/lists/LuaDynamicScrollObject.h"

#include <charconv>

#include "host/ui/lists/LuaDynamicScroll.h"

namespace gamehost {

void LuaDynamicScrollObject::UpdateScrollObject(const std::shared_ptr<DynamicScrollData>& item, int index) {
    DynamicScrollItem::UpdateScrollObject(item, index);
    const std::shared_ptr<LuaDynamicScroll> list = m_list.lock();
    if (!list || !list->UpdateItemFunction) return;
    // The function may replace itself.
    const lua::Function function = list->UpdateItemFunction;
    function.Call(_id, index);
}

void LuaDynamicScrollObject::OnNamed(DynamicScroll& list) {
    // A list of another type leaves this empty, and updates then stop after the base class's
    // binding.
    m_list = std::dynamic_pointer_cast<LuaDynamicScroll>(list.shared_from_this());
    // The second part of "DynamicItem_12".
    const std::string& name = Owner().Name();
    const std::size_t mark = name.find('_');
    if (mark == std::string::npos) return;
    const std::size_t end = name.find('_', mark + 1);
    int id = 0;
    const char* first = name.data() + mark + 1;
    const char* last = name.data() + (end == std::string::npos ? name.size() : end);
    const auto [at, error] = std::from_chars(first, last, id);
    // The whole part must be a number that fits an int: "DynamicItem_12" and "DynamicItem_12_b"
    // give 12, while "DynamicItem_12b" leaves the id as it was.
    if (error == std::errc() && at == last && first != last) _id = id;
}

}  // namespace gamehost
