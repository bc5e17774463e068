#include "host/core/components/EditorBinding.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void EditorBindingBase::BindingInfo::Describe(Fields& fields) {
    fields("srcType", srcType);
    fields("src", src);
    fields("query", query);
    fields("convertType", convertType);
    fields("converter", converter);
    fields("redraw", redraw);
}

void EditorBindingBase::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("bindingInfo", bindingInfo);
}

void EditorBindingButton::Describe(Fields& fields) {
    EditorBindingBase::Describe(fields);
    fields("noAnim", noAnim);
    fields("noInteract", noInteract);
}

void EditorBindingContainer::Describe(Fields& fields) {
    EditorBindingBase::Describe(fields);
    fields("useExistChild", useExistChild);
    fields("itemTemplate", itemTemplate);
}

}  // namespace gamehost
