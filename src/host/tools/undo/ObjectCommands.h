#pragma once

#include "engine/scene/Object.h"
#include "host/tools/ElementAttribute.h"
#include "host/tools/undo/Command.h"

namespace gamehost {

class UndoManager;

/// Sets a member of an object by name, through the object's own list of fields, and then calls its attribute's
/// value-change method with the object, the value and the extra parameters.
class SetObjMemberCommand : public Command {
public:
    BoxedValue excuteValue;
    BoxedValue undoValue;
    Handle<Object> refObj;
    std::string memberName;
    std::shared_ptr<ElementAttribute> attribute;
    Handle<Object> callbackObject;
    std::vector<BoxedValue> _CallbackParams;  // NOLINT(bugprone-reserved-identifier): the tools name it so

    /// A copy of the member, or null for no object or no such member.
    static BoxedValue GetField(const Handle<Object>& obj, std::string_view name);
    /// Does nothing for no object, no such member, or a value of another type.
    static void SetField(const Handle<Object>& obj, std::string_view name, const BoxedValue& value);

    std::string ToString() const override;
    void Excute() override { Apply(excuteValue); }
    void Undo() override { Apply(undoValue); }

protected:
    explicit SetObjMemberCommand(std::string_view word) : m_word(word) {}

    /// Each kind's `RecordCommand`. Nothing without a manager, or when the member holds `newValue` itself.
    template <class C>
    static std::shared_ptr<Command> Record(UndoManager* manager, Handle<Object> obj, std::string name,
                                           BoxedValue newValue, std::shared_ptr<ElementAttribute> attribute,
                                           Handle<Object> callbackObject, std::vector<BoxedValue> params);

private:
    void Apply(const BoxedValue& value);

    std::string_view m_word;
};

/// Sets a field by name.
class SetObjFieldCommand final : public SetObjMemberCommand {
public:
    SetObjFieldCommand() : SetObjMemberCommand("Field") {}

    static constexpr auto RecordCommand = &Record<SetObjFieldCommand>;
};

/// Objects have one description, so their properties are the same fields.
class SetObjPropertyCommand final : public SetObjMemberCommand {
public:
    SetObjPropertyCommand() : SetObjMemberCommand("Property") {}

    static constexpr auto RecordCommand = &Record<SetObjPropertyCommand>;
};

}  // namespace gamehost
