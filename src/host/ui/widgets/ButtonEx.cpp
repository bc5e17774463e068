#include "host/ui/widgets/ButtonEx.h"

namespace gamehost {

void ButtonEx::OnPointerDown(PointerEventData& pointer) {
    Button::OnPointerDown(pointer);
    if (IsInteractable()) onDown.Invoke(pointer.Shared());
}

void ButtonEx::OnPointerUp(PointerEventData& pointer) {
    Button::OnPointerUp(pointer);
    if (IsInteractable()) onUp.Invoke(pointer.Shared());
}

void ButtonEx::Describe(Fields& fields) {
    Button::Describe(fields);
    DescribeCues(fields);
    fields("onDown", onDown);
    fields("onUp", onUp);
    fields("pushDownAnim", pushDownAnim);
    fields("pushDownScale", pushDownScale);
}

void ButtonEx::ListMethods(Methods& methods) {
    Button::ListMethods(methods);
    ListCueMethods(methods);
    methods("OnButtonClick", [this] { OnButtonClick(); });
}

}  // namespace gamehost
