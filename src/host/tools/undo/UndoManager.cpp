/*
 * Replays the pool by the distance between two counters, then makes them equal.
 */
#include "host/tools/undo/UndoManager.h"

namespace gamehost {

void UndoManager::OnRecordCmd(const std::shared_ptr<Command>& /*command*/) {
    UndoCheckID = ++UndoRecordID;
}

void UndoManager::OnUndoRedo() {
    bool isUndo = false;
    // After three records both counters are 3; if UndoRecordID is set back to 1, two undo steps
    // run and UndoCheckID becomes 1.
    if (UndoRecordID < UndoCheckID) {
        for (int step = UndoRecordID; step < UndoCheckID; ++step) commandPool.Undo();
        isUndo = true;
    } else {
        for (int step = UndoCheckID; step < UndoRecordID; ++step) commandPool.Redo();
    }
    onUndoRedoPerform(isUndo);
    UndoCheckID = UndoRecordID;
}

void UndoManager::Clear() {
    commandPool.Clear();
    UndoCheckID = UndoRecordID = 0;
}

}  // namespace gamehost
