#pragma once

#include <functional>
#include <optional>

#include "host/tools/undo/Command.h"

namespace gamehost {

class UndoManager;

enum class CmdType { Insert, Remove };

// The commands of edits to lists and dictionaries. Each `RecordCommand` does nothing without a manager, or when
// its checks fail; otherwise it builds the command from the collection as it is, takes the manager's record step
// and gives the command, which it neither runs nor keeps.

/// Sets the value of a key.
class DictionaryElementValueCommand final : public Command {
public:
    std::shared_ptr<BoxedMap> refDictionary;
    std::optional<std::string> key;
    bool hasOldValue = false;
    BoxedValue excuteValue;
    BoxedValue undoValue;

    /// Nothing when the key holds `newValue` itself already.
    static std::shared_ptr<Command> RecordCommand(UndoManager* manager, std::shared_ptr<BoxedMap> m,
                                                  std::optional<std::string> key, BoxedValue newValue);

    std::string ToString() const override { return "Set Dictionary Element Command"; }
    void Excute() override;
    /// Removes the key when it was not there before.
    void Undo() override;
};

/// Puts a key and its value in, or takes them out.
class DictionaryElementInsertRemoveCommand final : public Command {
public:
    using Notify =
        std::function<void(const std::shared_ptr<BoxedMap>&, const std::string&, const BoxedValue&, bool)>;

    std::shared_ptr<BoxedMap> refDictionary;
    std::optional<std::string> key;
    CmdType m_CmdType = CmdType::Insert;
    BoxedValue refValue;
    /// With whether it went in; after the change.
    Notify OnInsertRemoveCallback;

    /// Nothing for a key that the dictionary lacks: its value is what the command puts back.
    static std::shared_ptr<Command> RecordCommand(UndoManager* manager, std::shared_ptr<BoxedMap> m,
                                                  std::optional<std::string> key, CmdType cmdType,
                                                  Notify onInsertRemoveCallback);

    std::string ToString() const override;
    void Excute() override { Apply(m_CmdType == CmdType::Insert); }
    void Undo() override { Apply(m_CmdType != CmdType::Insert); }

private:
    /// An insert leaves a key that is there already as it is, and a removal a key that is not.
    void Apply(bool insert);
};

/// Sets the value at a place.
class ListElementValueCommand final : public Command {
public:
    std::shared_ptr<BoxedList> refList;
    int refIndex = 0;
    BoxedValue excuteValue;
    BoxedValue undoValue;

    /// Nothing outside 0 to count − 1, or when the place holds `newValue` itself.
    static std::shared_ptr<Command> RecordCommand(UndoManager* manager, std::shared_ptr<BoxedList> l, int refIndex,
                                                  BoxedValue newValue);

    std::string ToString() const override { return "Set List Element Command"; }
    void Excute() override { Set(excuteValue); }
    void Undo() override { Set(undoValue); }

private:
    void Set(const BoxedValue& value);
};

/// Puts a value in at a place, or takes the value there out.
class ListElementInsertRemoveCommand final : public Command {
public:
    using Notify = std::function<void(const std::shared_ptr<BoxedList>&, int, const BoxedValue&, bool)>;

    std::shared_ptr<BoxedList> refList;
    int refIndex = 0;
    CmdType m_CmdType = CmdType::Insert;
    BoxedValue refValue;
    Notify OnInsertRemoveCallback;

    /// Nothing outside 0 to count − 1; the value there is what the command puts back.
    static std::shared_ptr<Command> RecordCommand(UndoManager* manager, std::shared_ptr<BoxedList> l, int refIndex,
                                                  CmdType cmdType, Notify onInsertRemoveCallback);

    std::string ToString() const override;
    void Excute() override { Apply(m_CmdType == CmdType::Insert); }
    void Undo() override { Apply(m_CmdType != CmdType::Insert); }

private:
    /// An insert may go at the end; a removal needs a value at the place.
    void Apply(bool insert);
};

/// Moves the value at one place to another.
class ListElementMoveToCommand final : public Command {
public:
    using Notify = std::function<void(const std::shared_ptr<BoxedList>&, int, int, const BoxedValue&)>;

    std::shared_ptr<BoxedList> refList;
    int originIndex = 0;
    int moveToIndex = 0;
    /// With the places from and to, and the value moved.
    Notify OnMoveToCallback;

    /// Nothing outside 0 to count − 1 for the origin, or 0 to count for the target.
    static std::shared_ptr<Command> RecordCommand(UndoManager* manager, std::shared_ptr<BoxedList> l,
                                                  int originIndex, int moveToIndex, Notify onMoveToCallback);

    std::string ToString() const override;
    void Excute() override { Move(originIndex, moveToIndex); }
    void Undo() override { Move(moveToIndex, originIndex); }

private:
    /// A place past the last value moves nothing and calls nothing.
    void Move(int from, int to);
};

}  // namespace gamehost
