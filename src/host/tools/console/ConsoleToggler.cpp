/*
 * Watches the back-quote key each frame and draws a button in the GUI pass, both leading to the
 * open action. Both ask InCharge first, since all togglers share one static holder.
 */
#include "host/tools/console/ConsoleToggler.h"

#include "engine/core/EngineLog.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "host/tools/console/ConsoleAction.h"

namespace gamehost {

void ConsoleToggler::ToggleConsole() {
    if (ConsoleOpenAction) ConsoleOpenAction->Activate();
}

void ConsoleToggler::Describe(Fields& fields) {
    GuiBehaviour::Describe(fields);
    fields("ConsoleOpenAction", ConsoleOpenAction);
    fields("ConsoleCloseAction", ConsoleCloseAction);
}

void ConsoleToggler::OnFrame() {
    if (!InCharge() || !Input::GetKeyDown(KeyCode::BackQuote)) return;
    EngineLog::Info("back quote");
    ToggleConsole();
}

void ConsoleToggler::OnGui() {
    if (InCharge() && Gui::Button(Rect(0, 30, 50, 25), "console")) ToggleConsole();
}

bool ConsoleToggler::InCharge() {
    // The place is claimed when it is empty or its holder is gone or disabled. A holder that is
    // merely disabled for a while does not get it back while its successor stays active.
    if (!s_inCharge || !s_inCharge->IsActiveAndEnabled()) s_inCharge = this;
    return s_inCharge.Get() == this;
}

}  // namespace gamehost
