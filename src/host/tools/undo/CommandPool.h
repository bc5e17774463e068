#pragma once

#include "host/tools/undo/Command.h"
#include "host/tools/undo/Deque.h"

namespace gamehost {

/// A bounded history of done commands and a stack of undone ones. Registering a command forgets what was undone,
/// and beyond the bound the oldest done command falls off. It runs commands only to undo and redo them.
class CommandPool {
public:
    CommandPool() = default;
    explicit CommandPool(int maxCommandCount) : m_maxCommandCount(maxCommandCount) {}

    void Register(std::shared_ptr<Command> command);
    void Undo();
    void Redo();
    /// "no command" when there is none.
    std::string GetNextUndoCommandInfo() const;
    std::string GetNextRedoCommandInfo() const;
    int TotalCommandCount() const { return m_toUndo.Count(); }
    int ToUndoCommandCount() const { return m_toUndo.Count(); }
    int ToRedoCommandCount() const { return static_cast<int>(m_toRedo.size()); }
    std::string ToString() const;
    void Clear();

private:
    Deque<std::shared_ptr<Command>> m_toUndo;
    std::vector<std::shared_ptr<Command>> m_toRedo;
    int m_maxCommandCount = 1;
};

}  // namespace gamehost
