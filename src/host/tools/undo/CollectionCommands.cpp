/*
 * Builds undoable edits of shared lists and dictionaries and plays them forwards and back.
 * Recording checks its input, saves what an undo needs, tells the manager and returns the command;
 * it leaves the collection itself unchanged. A command shares ownership of its collection, so a
 * replay edits the same one the caller sees. List places are tested again on replay, because the
 * list may have changed length since recording.
 */
#include "host/tools/undo/CollectionCommands.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "host/tools/undo/UndoManager.h"

namespace gamehost {
namespace {

bool Holds(const BoxedList& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

// Callers rule out a null manager first, since they dereference it to get here.
template <class C>
std::shared_ptr<Command> Recorded(UndoManager& manager, std::shared_ptr<C> command) {
    manager.OnRecordCmd(command);
    return command;
}

}  // namespace

// Must run before the caller writes the new value, because the value to restore is read from the
// map here.
std::shared_ptr<Command> DictionaryElementValueCommand::RecordCommand(UndoManager* manager,
                                                                      std::shared_ptr<BoxedMap> m,
                                                                      std::optional<std::string> key,
                                                                      BoxedValue newValue) {
    if (!manager || !m || !key) return nullptr;
    const auto old = m->find(*key);
    if (old != m->end() && SameValue(old->second, newValue)) return nullptr;
    auto command = std::make_shared<DictionaryElementValueCommand>();
    // Moving the pointer leaves the map where it is, so `old` stays valid, but `m` is null from
    // here on and the end has to be asked of the command's pointer.
    command->refDictionary = std::move(m);
    // Kept apart from the value, since a key may be present with a null value, and an undo must
    // then restore that null and not erase the key.
    command->hasOldValue = old != command->refDictionary->end();
    command->undoValue = command->hasOldValue ? old->second : nullptr;
    command->key = std::move(key);
    command->excuteValue = std::move(newValue);
    return Recorded(*manager, std::move(command));
}

void DictionaryElementValueCommand::Excute() {
    if (refDictionary && key) (*refDictionary)[*key] = excuteValue;
}

void DictionaryElementValueCommand::Undo() {
    if (!refDictionary || !key) return;
    if (hasOldValue) {
        (*refDictionary)[*key] = undoValue;
    } else {
        refDictionary->erase(*key);
    }
}

// Either kind needs the key to be present: record an insert after the value went in, and a removal
// before it is taken out.
std::shared_ptr<Command> DictionaryElementInsertRemoveCommand::RecordCommand(UndoManager* manager,
                                                                             std::shared_ptr<BoxedMap> m,
                                                                             std::optional<std::string> key,
                                                                             CmdType cmdType,
                                                                             Notify onInsertRemoveCallback) {
    if (!manager || !m || !key) return nullptr;
    const auto found = m->find(*key);
    if (found == m->end()) return nullptr;
    auto command = std::make_shared<DictionaryElementInsertRemoveCommand>();
    command->refValue = found->second;
    command->refDictionary = std::move(m);
    command->key = std::move(key);
    command->m_CmdType = cmdType;
    command->OnInsertRemoveCallback = std::move(onInsertRemoveCallback);
    return Recorded(*manager, std::move(command));
}

std::string DictionaryElementInsertRemoveCommand::ToString() const {
    return Format("{0} Dictionary Element Command At {1}", EnumName(m_CmdType), key.value_or(""));
}

void DictionaryElementInsertRemoveCommand::Apply(bool insert) {
    if (!refDictionary || !key) return;
    // Both calls report whether the map changed; when it did not, the callback is skipped too.
    if (insert ? !refDictionary->emplace(*key, refValue).second : refDictionary->erase(*key) == 0) return;
    if (OnInsertRemoveCallback) OnInsertRemoveCallback(refDictionary, *key, refValue, insert);
}

std::shared_ptr<Command> ListElementValueCommand::RecordCommand(UndoManager* manager, std::shared_ptr<BoxedList> l,
                                                                int refIndex, BoxedValue newValue) {
    if (!manager || !l || !Holds(*l, refIndex)) return nullptr;
    // Copied out before the list pointer is moved into the command.
    const BoxedValue old = (*l)[static_cast<std::size_t>(refIndex)];
    if (SameValue(old, newValue)) return nullptr;
    auto command = std::make_shared<ListElementValueCommand>();
    command->refList = std::move(l);
    command->refIndex = refIndex;
    command->undoValue = old;
    command->excuteValue = std::move(newValue);
    return Recorded(*manager, std::move(command));
}

void ListElementValueCommand::Set(const BoxedValue& value) {
    if (refList && Holds(*refList, refIndex)) (*refList)[static_cast<std::size_t>(refIndex)] = value;
}

// An insert is recorded once the value is in the list, a removal while it is still there. Removing
// at 1 from [a, b, c] saves b; Excute leaves [a, c], and Undo puts b back at 1.
std::shared_ptr<Command> ListElementInsertRemoveCommand::RecordCommand(UndoManager* manager,
                                                                       std::shared_ptr<BoxedList> l, int refIndex,
                                                                       CmdType cmdType,
                                                                       Notify onInsertRemoveCallback) {
    if (!manager || !l || !Holds(*l, refIndex)) return nullptr;
    auto command = std::make_shared<ListElementInsertRemoveCommand>();
    command->refValue = (*l)[static_cast<std::size_t>(refIndex)];
    command->refList = std::move(l);
    command->refIndex = refIndex;
    command->m_CmdType = cmdType;
    command->OnInsertRemoveCallback = std::move(onInsertRemoveCallback);
    return Recorded(*manager, std::move(command));
}

std::string ListElementInsertRemoveCommand::ToString() const {
    return Format("{0} List Element Command At {1}", EnumName(m_CmdType), refIndex);
}

void ListElementInsertRemoveCommand::Apply(bool insert) {
    if (!refList || refIndex < 0) return;
    const auto at = refList->begin() + refIndex;
    // A place equal to the size is allowed, as undoing the removal of the last value needs it: [a,
    // b] without b has size 1, and b returns at 1.
    if (insert && refIndex <= static_cast<int>(refList->size())) {
        refList->insert(at, refValue);
    } else if (!insert && Holds(*refList, refIndex)) {
        refList->erase(at);
    } else {
        return;
    }
    if (OnInsertRemoveCallback) OnInsertRemoveCallback(refList, refIndex, refValue, insert);
}

// Only the places are saved, because moving from the target back to the origin restores the order.
std::shared_ptr<Command> ListElementMoveToCommand::RecordCommand(UndoManager* manager,
                                                                 std::shared_ptr<BoxedList> l, int originIndex,
                                                                 int moveToIndex, Notify onMoveToCallback) {
    if (!manager || !l || !Holds(*l, originIndex) || moveToIndex < 0 || moveToIndex > static_cast<int>(l->size()))
        return nullptr;
    auto command = std::make_shared<ListElementMoveToCommand>();
    command->refList = std::move(l);
    command->originIndex = originIndex;
    command->moveToIndex = moveToIndex;
    command->OnMoveToCallback = std::move(onMoveToCallback);
    return Recorded(*manager, std::move(command));
}

std::string ListElementMoveToCommand::ToString() const {
    return Format("List Element({0}) move to ({1})", originIndex, moveToIndex);
}

// `to` counts in the list after the value has left it. From 0 to 2, [a, b, c, d] becomes [b, c, d]
// and then [b, c, a, d]; moving 2 to 0 restores the first order.
void ListElementMoveToCommand::Move(int from, int to) {
    if (!refList || !Holds(*refList, from) || !Holds(*refList, to)) return;
    // A copy, since erasing destroys the slot while the insert and the callback still need the
    // value.
    const BoxedValue value = (*refList)[static_cast<std::size_t>(from)];
    refList->erase(refList->begin() + from);
    refList->insert(refList->begin() + to, value);
    if (OnMoveToCallback) OnMoveToCallback(refList, from, to, value);
}

}  // namespace gamehost
