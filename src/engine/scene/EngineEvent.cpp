/*
 * Loads, copies and makes the calls that templates wire to events. Loading checks that the target
 * exists and has the method, so a misspelt name fails there and not silently in Invoke. Copying
 * points a call at the copied objects when its target lies within the copied hierarchy.
 */
#include "engine/scene/EngineEvent.h"

#include "base/Text.h"

namespace gamehost {

void FieldTraits<MethodArgument>::Load(MethodArgument& argument, const DataNode& node) {
    if (node.IsBool()) {
        argument = node.AsBool();
    } else if (node.IsText()) {
        argument = std::string(node.AsText());
    } else if (node.IsRecord()) {
        argument = node["object"].AsReference(ClassOf<Object>());
    } else {
        // Bounded, so that it converts to whichever number type the method takes.
        const double number = node.AsNumber();
        // The bound is the same on both sides, so 2147483647 passes and -2147483648 is rejected.
        if (std::abs(number) > std::numeric_limits<int>::max()) node.Reject("{0} is out of range", number);
        argument = number;
    }
}

void FieldTraits<MethodArgument>::Copy(MethodArgument& to, const MethodArgument& from, const Remap& remap) {
    to = from;
    // The assignment has copied the handle as it was; an object of the copied hierarchy is now
    // swapped for its copy. Other kinds of argument need no more.
    if (const auto* object = std::get_if<Handle<Object>>(&from))
        Fields::Copy(std::get<Handle<Object>>(to), *object, remap);
}

void WiredCall::Invoke(const MethodArgument& eventValue) const {
    // An empty variant means that the file gave no argument. One given as a null object holds an
    // empty handle, so it still wins over the event's value.
    if (const auto call = target ? Methods::Find(*target, method) : nullptr)
        call(std::holds_alternative<std::monostate>(argument) ? eventValue : argument);
}

void FieldTraits<WiredCall>::Load(WiredCall& call, const DataNode& node) {
    call.target = node["target"].AsReference(ClassOf<Object>());
    call.method = node["method"].AsText();
    if (const auto argument = node.Find("argument")) FieldTraits<MethodArgument>::Load(call.argument, *argument);
    // A null target loads as an empty handle, so this must come before the method lookup, which
    // dereferences it.
    if (!call.target) node["target"].Reject("a wired call needs a target");
    if (!Methods::Find(*call.target, call.method))
        node["method"].Reject("{0} has no method {1}", call.target->Class().name, Quoted(call.method));
}

void FieldTraits<WiredCall>::Copy(WiredCall& to, const WiredCall& from, const Remap& remap) {
    to = from;
    Fields::Copy(to.target, from.target, remap);
    Fields::Copy(to.argument, from.argument, remap);
}

}  // namespace gamehost
