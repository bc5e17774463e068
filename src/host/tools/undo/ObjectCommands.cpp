/*
 * Records and replays changes of one object member found by name. Record reads the current value,
 * skips a change that alters nothing, fills a command and announces it to the manager without
 * writing the member. Both Excute and Undo come down to Apply, which writes the given value and
 * then informs the attribute, if there is one.
 */
#include "host/tools/undo/ObjectCommands.h"

#include "engine/scene/Fields.h"
#include "host/tools/undo/UndoManager.h"

namespace gamehost {

BoxedValue SetObjMemberCommand::GetField(const Handle<Object>& obj, std::string_view name) {
    return obj ? Fields::Of(*obj).GetBoxed(name) : nullptr;
}

void SetObjMemberCommand::SetField(const Handle<Object>& obj, std::string_view name, const BoxedValue& value) {
    // A null value is skipped as well, because it is dereferenced to be written.
    if (obj && value) Fields::Of(*obj).SetBoxed(name, *value);
}

std::string SetObjMemberCommand::ToString() const {
    return Format("Set refObj({0}) {1}({2}) Command | excuteValue == {3} | undoValue = {4}",
                  refObj ? refObj->ToString() : "null", m_word, memberName, excuteValue, undoValue);
}

template <class C>
std::shared_ptr<Command> SetObjMemberCommand::Record(UndoManager* manager, Handle<Object> obj, std::string name,
                                                     BoxedValue newValue,
                                                     std::shared_ptr<ElementAttribute> attribute,
                                                     Handle<Object> callbackObject,
                                                     std::vector<BoxedValue> params) {
    if (!manager) return nullptr;
    // Read before `obj` and `name` are moved away, and before the caller writes the member, or the
    // old value would be lost.
    BoxedValue current = GetField(obj, name);
    if (SameValue(current, newValue)) return nullptr;
    auto command = std::make_shared<C>();
    command->undoValue = std::move(current);
    command->excuteValue = std::move(newValue);
    command->refObj = std::move(obj);
    command->memberName = std::move(name);
    command->attribute = std::move(attribute);
    command->callbackObject = std::move(callbackObject);
    command->_CallbackParams = std::move(params);
    manager->OnRecordCmd(command);
    return command;
}

void SetObjMemberCommand::Apply(const BoxedValue& value) {
    if (!refObj) return;
    SetField(refObj, memberName, value);
    if (!attribute) return;
    // The object and the value come first and the saved extras follow, so two extras make four
    // parameters.
    std::vector<BoxedValue> parameters{MakeBox(refObj), value};
    parameters.insert(parameters.end(), _CallbackParams.begin(), _CallbackParams.end());
    attribute->InvokeValueChange(callbackObject, parameters);
}

// The template's body is in a source file, not the header, so both kinds are instantiated here for
// code elsewhere that links to them.
template std::shared_ptr<Command> SetObjMemberCommand::Record<SetObjFieldCommand>(
    UndoManager*, Handle<Object>, std::string, BoxedValue, std::shared_ptr<ElementAttribute>, Handle<Object>,
    std::vector<BoxedValue>);
template std::shared_ptr<Command> SetObjMemberCommand::Record<SetObjPropertyCommand>(
    UndoManager*, Handle<Object>, std::string, BoxedValue, std::shared_ptr<ElementAttribute>, Handle<Object>,
    std::vector<BoxedValue>);

}  // namespace gamehost
