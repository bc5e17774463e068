#pragma once

#include "engine/ui/widgets/Dropdown.h"

namespace gamehost {

/// Makes the open list of a drop-down from its template. The template holds one toggle, which is copied for each
/// option: the first label in it gets the text, and an image on its child "Icon" the picture. The toggle's parent
/// grows to hold the copies, and the list shrinks when they do not fill it.
class DropdownList {
public:
    /// A sheet over the whole root canvas with the list on it; a click beside the list closes the drop-down.
    /// Throws for a template without a toggle.
    static Handle<SceneObject> Open(Dropdown& dropdown);

    /// Either place may be missing.
    static void ShowOption(const Dropdown::Option& option, const Handle<Label>& label, const Handle<Image>& image);
};

}  // namespace gamehost
