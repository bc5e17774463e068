#pragma once

#include "engine/ui/widgets/Dropdown.h"

namespace gamehost {

/// Lets scripts add options to the drop-down on its object.
class DropdownEx final : public Behaviour {
public:
    /// Either may be absent. Throws without a drop-down.
    void AddOption(const OptionalText& text, const Handle<Sprite>& image) const {
        GetComponent<Dropdown>()->AddOption(text.value_or(""), image);
    }
};

}  // namespace gamehost
