#include "host/tools/ElementAttribute.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"

namespace gamehost {

Color ElementAttribute::CustomColor() const {
    const auto at = [this](std::size_t i) { return i < CustomColorData.size() ? CustomColorData[i] : 0.0f; };
    return {at(0), at(1), at(2), at(3)};
}

namespace {

MethodArgument ArgumentOf(const BoxedValue& value) {
    if (!value) return {};
    if (const Object* object = value->Identity()) return Handle<Object>(const_cast<Object*>(object));
    if (const auto* flag = Unboxed<bool>(value)) return *flag;
    if (const auto* number = Unboxed<float>(value)) return static_cast<double>(*number);
    if (const auto* number = Unboxed<double>(value)) return *number;
    if (const auto* number = Unboxed<int>(value)) return static_cast<double>(*number);
    if (const auto* text = Unboxed<std::string>(value)) return *text;
    return {};
}

/// The member at a dotted path from the object, each step through an object that a field holds.
BoxedValue Follow(const Handle<Object>& object, std::string_view path) {
    Object* current = object ? object.Get() : nullptr;
    BoxedValue value;
    for (const std::string_view name : Split(path, '.')) {
        if (!current) return nullptr;
        value = Fields::Of(*current).GetBoxed(name);
        if (!value) return nullptr;
        current = const_cast<Object*>(value->Identity());
    }
    return value;
}

bool Holds(ElemConditionType condition, int sign) {
    switch (condition) {
        case ElemConditionType::Equal: return sign == 0;
        case ElemConditionType::NotEqual: return sign != 0;
        case ElemConditionType::Greater: return sign > 0;
        case ElemConditionType::Less: return sign < 0;
        case ElemConditionType::EGreater: return sign >= 0;
        case ElemConditionType::ELess: return sign <= 0;
    }
    return false;
}

}  // namespace

BoxedValue ElementReferenceAttribute::GetReferenceFieldObj(const Handle<Object>& object, int index) const {
    if (IsGlobalReference || !ReferenceFieldNames || index < 0 ||
        index >= static_cast<int>(ReferenceFieldNames->size()))
        return nullptr;
    const std::string& path = (*ReferenceFieldNames)[static_cast<std::size_t>(index)];
    return path.empty() ? nullptr : Follow(object, path);
}

bool ElemConditionAttribute::IsFitCondition(const Handle<Object>& object) const {
    if (!object) return false;
    if (!checkElementNames) return true;
    for (std::size_t i = 0; i < checkElementNames->size(); ++i) {
        const BoxedValue reached = Follow(object, (*checkElementNames)[i]);
        const BoxedValue wanted = i < checkValues.size() ? checkValues[i] : nullptr;
        if (!reached || !wanted || i >= conditions.size()) return false;
        const auto sign = Compare(*reached, *wanted);
        if (!sign || !Holds(conditions[i], *sign)) return false;
    }
    return true;
}

void ElementAttribute::InvokeValueChange(const Handle<Object>& object,
                                         const std::vector<BoxedValue>& parameters) const {
    if (OnValueChangeFunctionName.empty()) return;
    Object* target = object ? object.Get() : nullptr;
    if ((!target || isObjectValueChangeFunction) && !parameters.empty() && parameters.front() &&
        parameters.front()->Identity())
        target = const_cast<Object*>(parameters.front()->Identity());
    if (!target) return;
    const auto method = Methods::Find(*target, OnValueChangeFunctionName);
    if (method) method(parameters.size() > 1 ? ArgumentOf(parameters[1]) : MethodArgument());
}

int ElementWithArrayAttribute::ArrayIndexToRefIndex(int arrayIndex) const {
    if (!HasIds() || arrayIndex < 0 || arrayIndex >= static_cast<int>(RefIndices->size())) return arrayIndex;
    return (*RefIndices)[static_cast<std::size_t>(arrayIndex)];
}

int ElementWithArrayAttribute::RefIndexToArrayIndex(int refIndex) const {
    if (!HasIds()) return refIndex;
    const auto found = std::ranges::find(*RefIndices, refIndex);
    return found == RefIndices->end() ? -1 : static_cast<int>(found - RefIndices->begin());
}

}  // namespace gamehost
