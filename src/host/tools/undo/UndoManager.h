#pragma once

#include "base/Callback.h"
#include "host/tools/undo/CommandPool.h"

namespace gamehost {

/// Turns the editor's two undo counters into undo and redo steps of its pool of 100. Recording only moves the
/// counters: the editor's own undo system restores `UndoRecordID`, and `OnUndoRedo` catches the pool up with it.
class UndoManager {
public:
    CommandPool commandPool{100};
    int UndoCheckID = 0;
    int UndoRecordID = 0;
    /// Whether the step went back.
    Action<bool> onUndoRedoPerform;

    void OnRecordCmd(const std::shared_ptr<Command>& command);
    void OnUndoRedo();
    int undoCount() const { return commandPool.TotalCommandCount(); }
    void Clear();
};

}  // namespace gamehost
