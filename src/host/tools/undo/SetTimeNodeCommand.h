#pragma once

#include <map>

#include "host/tools/TimeLineNode.h"
#include "host/tools/undo/Command.h"

namespace gamehost {

class UndoManager;

/// Where a node starts and ends, in seconds.
struct TimeData {
    float begin = 0;
    float end = 0;
};

/// A drag of a time-line node, recorded from the press to the release.
class SetTimeNodeCommand final : public Command {
public:
    TimeData oldTimeData;
    TimeData newTimeData;
    std::shared_ptr<TimeLineNode> trackNode;

    /// Takes the node's times before the drag; a press without a release leaves the command to the next press.
    static void OnRecordCommandMouseDown(const std::shared_ptr<TimeLineNode>& node);
    /// Takes the times after it and records the command, which it gives; nothing without a press of that node.
    static std::shared_ptr<Command> OnRecordCommandMouseUp(UndoManager* manager,
                                                           const std::shared_ptr<TimeLineNode>& node);

    std::string ToString() const override;
    void Excute() override { Set(newTimeData); }
    void Undo() override { Set(oldTimeData); }

private:
    void Set(TimeData times);

    /// The commands between a press and its release, by node.
    static inline std::optional<std::map<const TimeLineNode*, std::shared_ptr<SetTimeNodeCommand>>> cmdTemps;
};

}  // namespace gamehost
