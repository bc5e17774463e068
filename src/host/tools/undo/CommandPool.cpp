/*
 * Keeps done commands in a queue and undone ones in a stack, and moves a command between them as
 * it is undone or redone.
 */
#include "host/tools/undo/CommandPool.h"

#include "base/Format.h"

namespace gamehost {

void CommandPool::Register(std::shared_ptr<Command> command) {
    m_toRedo.clear();
    // Testing for a non-empty queue keeps RemoveHead from throwing when the bound is 0. With a
    // bound of 2, registering c after a and b leaves b and c.
    if (m_toUndo.Count() >= m_maxCommandCount && m_toUndo.Count() > 0) m_toUndo.RemoveHead();
    m_toUndo.AddTail(std::move(command));
}

void CommandPool::Undo() {
    if (m_toUndo.Count() == 0) return;
    const auto command = m_toUndo.RemoveTail();
    command->Undo();
    m_toRedo.push_back(command);
}

// Needs no bound check, as it only returns what an undo took out.
void CommandPool::Redo() {
    if (m_toRedo.empty()) return;
    const auto command = m_toRedo.back();
    m_toRedo.pop_back();
    command->Excute();
    m_toUndo.AddTail(command);
}

std::string CommandPool::GetNextUndoCommandInfo() const {
    const auto newest = m_toUndo.GetTail();
    return newest && *newest ? (*newest)->ToString() : "no command";
}

std::string CommandPool::GetNextRedoCommandInfo() const {
    return m_toRedo.empty() ? "no command" : m_toRedo.back()->ToString();
}

std::string CommandPool::ToString() const {
    return Format("this pool has {0} to redo command left and {1} to undo command left", ToRedoCommandCount(),
                  ToUndoCommandCount());
}

void CommandPool::Clear() {
    m_toUndo.Clear();
    m_toRedo.clear();
}

}  // namespace gamehost
