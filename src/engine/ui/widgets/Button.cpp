/*
 * Runs the click listeners, provided the button takes input, inside a call labelled with the
 * button's name.
 */
#include "engine/ui/widgets/Button.h"

namespace gamehost {

void Button::Click() {
    if (!IsInteractable()) return;
    CallNamed([this] { return Format("the OnClick of the button \"{0}\"", Owner().Name()); },
              [this] { OnClick.Invoke(); });
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("OnClick", OnClick);
}

}  // namespace gamehost
