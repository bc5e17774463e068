/*
 * Gives the field a fresh local string in each pass, so no text is kept.
 */
#include "host/tools/console/ConsoleNamedKeyBugFix.h"

#include "engine/gui/Gui.h"

namespace gamehost {

void ConsoleNamedKeyBugFix::OnGui() {
    std::string nothing;
    Gui::TextField(Rect{}, std::to_string(Owner().InstanceId()), nothing);
}

}  // namespace gamehost
