#include "engine/scene/EngineEvent.h"

namespace gamehost {
namespace {

MethodArgument LoadArgument(const DataNode& node) {
    if (node.IsBool()) return node.AsBool();
    if (node.IsText()) return std::string(node.AsText());
    if (node.IsRecord()) return node["object"].AsReference(ClassOf<Object>());
    // Bounded, so that it converts to whichever number type the method takes.
    const double number = node.AsNumber();
    if (std::abs(number) > std::numeric_limits<int>::max()) node.Reject("{0} is out of range", number);
    return number;
}

}  // namespace

void WiredCall::Invoke(const MethodArgument& eventValue) const {
    if (const auto call = target ? Methods::Find(*target, method) : nullptr)
        call(std::holds_alternative<std::monostate>(argument) ? eventValue : argument);
}

void FieldTraits<WiredCall>::Load(WiredCall& call, const DataNode& node) {
    call.target = node["target"].AsReference(ClassOf<Object>());
    call.method = node["method"].AsText();
    if (const auto argument = node.Find("argument")) call.argument = LoadArgument(*argument);
    if (!call.target) node["target"].Reject("a wired call needs a target");
    if (!Methods::Find(*call.target, call.method))
        node["method"].Reject("{0} has no method \"{1}\"", call.target->Class().name, call.method);
}

void FieldTraits<WiredCall>::Copy(WiredCall& to, const WiredCall& from, const Remap& remap) {
    to = from;
    Fields::Copy(to.target, from.target, remap);
    if (const auto* object = std::get_if<Handle<Object>>(&from.argument))
        Fields::Copy(std::get<Handle<Object>>(to.argument), *object, remap);
}

}  // namespace gamehost
