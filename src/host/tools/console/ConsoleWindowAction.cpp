/*
 * Sets the window's object active or inactive by the flag fixed at construction, and does nothing
 * without an object.
 */
#include "host/tools/console/ConsoleWindowAction.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

void ConsoleWindowAction::Activate() {
    if (ConsoleGui) ConsoleGui->SetActive(m_show);
}

void ConsoleWindowAction::Describe(Fields& fields) {
    ConsoleAction::Describe(fields);
    fields("ConsoleGui", ConsoleGui);
}

}  // namespace gamehost
