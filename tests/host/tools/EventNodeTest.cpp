#include <gtest/gtest.h>

#include "host/tools/EventNode.h"

namespace gamehost::test {
namespace {

struct Shake final : CurationData {
    double strength = 1;

    json::object Serialize(json::object json) override {
        json["strength"] = strength;
        return json;
    }
    void Deserialize(const json::object& json) override { strength = FindNumber(json, "strength").value_or(0); }
    std::shared_ptr<CurationData> Clone() const override { return std::make_shared<Shake>(*this); }
    std::shared_ptr<CurationData> Copy(std::shared_ptr<CurationData> newData) const override {
        static_cast<Shake&>(*newData).strength = strength;
        return newData;
    }
    bool Enable() const override { return true; }
    void SetEnable(bool) override {}
    std::string CurationType() const override { return "shake"; }
};

template <class T>
struct Node final : EventNode<T> {
    float Time() const override { return 0; }
    void SetTime(float) override {}
    float MoveTime() const override { return 0; }
    void SetMoveTime(float) override {}
    float EndTime() const override { return 0; }
    void SetEndTime(float) override {}
    Color NodeColor() const override { return {}; }
    std::string Name() const override { return "node"; }
    void SetName(std::string) override {}
};

TEST(EventNode, MakesItsDataWhenFirstNeededAndCopiesItIntoNodesOfItsKind) {
    Node<Shake> node;
    EXPECT_EQ(ToJson(node.Serialize({{"id", 1}})), R"({"id":1})");
    node.Deserialize(ParseJson(R"({"strength": 3})")->as_object());
    EXPECT_EQ(ToJson(node.Serialize({})), R"({"strength":3})");

    const auto other = std::make_shared<Node<Shake>>();
    EXPECT_EQ(node.Copy(other), other);
    EXPECT_EQ(other->_EventData->strength, 3);
    EXPECT_NE(other->_EventData, node._EventData);

    struct Other final : CurationData {
        json::object Serialize(json::object json) override { return json; }
        void Deserialize(const json::object&) override {}
        std::shared_ptr<CurationData> Clone() const override { return nullptr; }
        std::shared_ptr<CurationData> Copy(std::shared_ptr<CurationData> data) const override { return data; }
        bool Enable() const override { return false; }
        void SetEnable(bool) override {}
        std::string CurationType() const override { return "other"; }
    };
    const auto stranger = std::make_shared<Node<Other>>();
    EXPECT_EQ(node.Copy(stranger), stranger);
    EXPECT_EQ(stranger->_EventData, nullptr);

    node.SetNodeData(MakeBox(std::string("not a shake")));
    EXPECT_EQ(node._EventData, nullptr);
    node.SetNodeData(other->NodeData());
    EXPECT_EQ(node._EventData, other->_EventData);
}

}  // namespace
}  // namespace gamehost::test
