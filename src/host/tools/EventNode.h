#pragma once

#include "base/Json.h"
#include "host/tools/TimeLineNode.h"

namespace gamehost {

/// The payload of a time-line node, which reads and writes its own JSON and copies itself.
class CurationData {
public:
    virtual ~CurationData() = default;

    virtual json::object Serialize(json::object json) = 0;
    virtual void Deserialize(const json::object& json) = 0;
    virtual std::shared_ptr<CurationData> Clone() const = 0;
    /// Gives `newData` this one's values, and gives it back.
    virtual std::shared_ptr<CurationData> Copy(std::shared_ptr<CurationData> newData) const = 0;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
    /// The payload's type tag.
    virtual std::string CurationType() const = 0;
};

/// A time-line node that carries a payload of type `T`, made when first needed; its times, name and colour are the
/// subclass's.
template <std::derived_from<CurationData> T>
class EventNode : public TimeLineNode {
public:
    std::shared_ptr<T> _EventData;

    BoxedValue NodeData() const override { return MakeBox(_EventData); }
    /// A value of another type leaves the node without data.
    void SetNodeData(BoxedValue data) override {
        const auto* held = Unboxed<std::shared_ptr<T>>(data);
        _EventData = held ? *held : nullptr;
    }
    bool HasCustomInput() const override { return false; }
    void OnCustomDrawDetail(Rect) override {}
    void OnCustomInputDetail(Rect, Vector2, int) override {}

    /// `json` as it is without data.
    json::object Serialize(json::object json) const {
        return _EventData ? _EventData->Serialize(std::move(json)) : json;
    }
    void Deserialize(const json::object& json) {
        if (!_EventData) _EventData = std::make_shared<T>();
        _EventData->Deserialize(json);
    }
    /// Gives a node of the same kind this one's data, copied into its own, and gives it back; any other node comes
    /// back as it was.
    std::shared_ptr<TimeLineNode> Copy(std::shared_ptr<TimeLineNode> newData) const {
        auto* same = dynamic_cast<EventNode*>(newData.get());
        if (!same || !_EventData) return newData;
        if (!same->_EventData) same->_EventData = std::make_shared<T>();
        same->_EventData = std::dynamic_pointer_cast<T>(_EventData->Copy(same->_EventData));
        return newData;
    }
};

}  // namespace gamehost
