#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ValueBox.h"

namespace gamehost {

/// A node on an editing time line: where it starts, moves and ends, in seconds, and what it carries.
class TimeLineNode {
public:
    virtual ~TimeLineNode() = default;

    virtual float Time() const = 0;
    virtual void SetTime(float time) = 0;
    virtual float MoveTime() const = 0;
    virtual void SetMoveTime(float time) = 0;
    virtual float EndTime() const = 0;
    virtual void SetEndTime(float time) = 0;
    virtual Color NodeColor() const = 0;
    virtual std::string Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual BoxedValue NodeData() const = 0;
    virtual void SetNodeData(BoxedValue data) = 0;
    virtual bool HasCustomInput() const = 0;
    virtual void OnCustomDrawDetail(Rect rect) = 0;
    virtual void OnCustomInputDetail(Rect rect, Vector2 mousePosition, int eventType) = 0;
};

}  // namespace gamehost
