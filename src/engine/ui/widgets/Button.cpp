#include "engine/ui/widgets/Button.h"

namespace gamehost {

void Button::Click() {
    if (IsInteractable()) OnClick.Invoke();
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("OnClick", OnClick);
}

}  // namespace gamehost
