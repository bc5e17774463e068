/*
 * Turns a drag of a node into one command: the press saves the old times under the node's address,
 * and the release adds the new ones, records the command and drops the entry.
 */
#include "host/tools/undo/SetTimeNodeCommand.h"

#include "base/Format.h"
#include "host/tools/undo/UndoManager.h"

namespace gamehost {

void SetTimeNodeCommand::OnRecordCommandMouseDown(const std::shared_ptr<TimeLineNode>& node) {
    if (!node) return;
    if (!cmdTemps) cmdTemps.emplace();
    // A second press on the same node reuses its entry and overwrites the old times.
    auto& command = (*cmdTemps)[node.get()];
    if (!command) command = std::make_shared<SetTimeNodeCommand>();
    // Holding the node keeps it alive, so its address cannot pass to another node while it serves
    // as the key.
    command->trackNode = node;
    command->oldTimeData = {node->Time(), node->EndTime()};
}

std::shared_ptr<Command> SetTimeNodeCommand::OnRecordCommandMouseUp(UndoManager* manager,
                                                                    const std::shared_ptr<TimeLineNode>& node) {
    if (!manager || !node || !cmdTemps) return nullptr;
    const auto pending = cmdTemps->find(node.get());
    if (pending == cmdTemps->end() || pending->second->trackNode != node) return nullptr;
    // This copy keeps the command alive when its entry is erased below.
    const std::shared_ptr<SetTimeNodeCommand> command = pending->second;
    command->newTimeData = {node->Time(), node->EndTime()};
    manager->OnRecordCmd(command);
    cmdTemps->erase(pending);
    return command;
}

std::string SetTimeNodeCommand::ToString() const {
    return Format("SetTimeNodeCommand oldTimeData({0}->{1}) newTimeData({2}->{3})", oldTimeData.begin,
                  oldTimeData.end, newTimeData.begin, newTimeData.end);
}

void SetTimeNodeCommand::Set(TimeData times) {
    if (!trackNode) return;
    trackNode->SetTime(times.begin);
    trackNode->SetEndTime(times.end);
}

}  // namespace gamehost
