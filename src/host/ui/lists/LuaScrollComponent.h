#pragma once

#include "engine/ui/widgets/ScrollRect.h"
#include "host/ui/lists/LuaDynamicScroll.h"

namespace gamehost {

/// Lets a script show a dynamic list of so many entries on a scroll view, and fill its items through one
/// function of (item id, index).
class LuaScrollComponent final : public Behaviour {
public:
    Handle<ScrollRect> scrollRect;
    Handle<SceneObject> itemTemplate;
    float spacing = 5;

    /// Each entry is a record of its own.
    static constexpr int kMaxEntries = 1'000'000;

    /// Starts the list over on that many entries. Throws, with nothing changed, for a negative count, one above
    /// the most, or items that would lie no length apart.
    void InitScroll(int size);
    /// One entry more at the end, or one less; the list follows at its next frame.
    void AddItem();
    void RemoveItem();
    void SetUpdateFunction(lua::Function function) { _scroll->UpdateItemFunction = std::move(function); }

    void Describe(Fields& fields) override;
    void OnLateFrame() override { _scroll->Update(); }

private:
    std::shared_ptr<LuaDynamicScroll> _scroll = std::make_shared<LuaDynamicScroll>();
    DynamicScroll::Data _fakeDatas = std::make_shared<std::vector<std::shared_ptr<DynamicScrollData>>>();
};

}  // namespace gamehost
