#pragma once

#include <memory>

#include "engine/ui/lists/DynamicScrollItem.h"

namespace gamehost {

class LuaDynamicScroll;

/// The item of a script's dynamic list. Its id is the number in its name, which the list gives it.
class LuaDynamicScrollObject final : public DynamicScrollItem {
public:
    static constexpr std::string_view objectName = "DynamicItem_";

    std::string ObjectName() const override { return std::string(objectName); }
    /// Binds the item, then calls the list's function with (id, index).
    void UpdateScrollObject(const std::shared_ptr<DynamicScrollData>& item, int index) override;
    /// None until the list names the item.
    std::optional<int> Id() const { return _id; }

private:
    void OnNamed(DynamicScroll& list) override;

    std::optional<int> _id;
    std::weak_ptr<LuaDynamicScroll> m_list;
};

}  // namespace gamehost
