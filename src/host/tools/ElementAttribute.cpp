#include "host/tools/ElementAttribute.h"

#include "engine/scene/Methods.h"

namespace gamehost {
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

}  // namespace

Color ElementAttribute::CustomColor() const {
    const auto at = [this](std::size_t i) { return i < CustomColorData.size() ? CustomColorData[i] : 0.0f; };
    return {at(0), at(1), at(2), at(3)};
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

}  // namespace gamehost
