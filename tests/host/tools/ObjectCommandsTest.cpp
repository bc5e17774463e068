#include <gmock/gmock.h>

#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
#include "host/tools/ElemConditionAttribute.h"
#include "host/tools/ElementReferenceAttribute.h"
#include "host/tools/undo/ObjectCommands.h"
#include "host/tools/undo/UndoManager.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

/// Edited data, which hears its changes by name.
struct Emitter final : Asset {
    float speed = 1;
    Handle<Object> target;
    std::vector<double> heard;

    void Describe(Fields& fields) override {
        fields("speed", speed);
        fields("target", target);
    }
    void ListMethods(Methods& methods) override {
        methods("OnSpeed", [this](float value) { heard.push_back(value); });
    }
};

TEST(SetObjFieldCommand, SetsByNameAndCallsTheAttributesMethod) {
    UndoManager manager;
    const auto emitter = Asset::New<Emitter>();
    const auto attribute = std::make_shared<ElementAttribute>();
    attribute->OnValueChangeFunctionName = "OnSpeed";
    const auto command =
        SetObjFieldCommand::RecordCommand(&manager, emitter, "speed", MakeBox(2.5f), attribute, emitter, {});
    ASSERT_TRUE(command);
    EXPECT_THAT(command->ToString(),
                testing::HasSubstr("Field(speed) Command | excuteValue == 2.5 | undoValue = 1"));
    command->Excute();
    EXPECT_EQ(emitter->speed, 2.5f);
    command->Undo();
    EXPECT_EQ(emitter->speed, 1);
    EXPECT_THAT(emitter->heard, ElementsAre(2.5, 1));

    // A value of another type, or a name that is no field, changes nothing.
    SetObjMemberCommand::SetField(emitter, "speed", MakeBox(std::string("fast")));
    SetObjMemberCommand::SetField(emitter, "absent", MakeBox(3.0f));
    EXPECT_EQ(emitter->speed, 1);
    EXPECT_EQ(SetObjMemberCommand::GetField(emitter, "absent"), nullptr);
}

TEST(SetObjFieldCommand, RecordsNothingForTheIdenticalObject) {
    UndoManager manager;
    const auto emitter = Asset::New<Emitter>();
    const auto other = Asset::New<Emitter>();
    emitter->target = other;
    EXPECT_FALSE(SetObjPropertyCommand::RecordCommand(&manager, emitter, "target", MakeBox(Handle<Object>(other)),
                                                      nullptr, nullptr, {}));
    EXPECT_EQ(manager.UndoRecordID + manager.UndoCheckID, 0);
    const auto swap = SetObjPropertyCommand::RecordCommand(&manager, emitter, "target",
                                                           MakeBox(Handle<Object>(emitter)), nullptr, nullptr, {});
    ASSERT_TRUE(swap);
    EXPECT_THAT(swap->ToString(), testing::HasSubstr("Property(target)"));
    EXPECT_EQ(manager.UndoRecordID, 1);
}

TEST(ElementAttribute, AnEmptyMethodNameCallsNothing) {
    const auto emitter = Asset::New<Emitter>();
    ElementAttribute attribute;
    attribute.InvokeValueChange(emitter, {MakeBox(Handle<Object>(emitter)), MakeBox(4.0f)});
    attribute.OnValueChangeFunctionName = "OnSpeed";
    attribute.isObjectValueChangeFunction = true;
    attribute.InvokeValueChange(nullptr, {MakeBox(Handle<Object>(emitter)), MakeBox(4.0f)});
    EXPECT_THAT(emitter->heard, ElementsAre(4));
}

/// An emitter whose target is another, of that speed.
Handle<Emitter> Pointing(float speed) {
    const auto emitter = Asset::New<Emitter>();
    const auto other = Asset::New<Emitter>();
    emitter->target = other;
    other->speed = speed;
    return emitter;
}

TEST(ElemConditionAttribute, ComparesWhatItsPathsReach) {
    const auto emitter = Pointing(3);
    ElemConditionAttribute attribute;
    EXPECT_FALSE(attribute.IsFitCondition(nullptr));
    EXPECT_TRUE(attribute.IsFitCondition(emitter));

    using enum ElemConditionType;
    const struct {
        std::string path;
        BoxedValue value;
        ElemConditionType condition;
        bool fits;
    } cases[] = {
        {"target.speed", MakeBox(2), Greater, true}, {"target.speed", MakeBox(3.0), ELess, true},
        {"speed", MakeBox(1.0f), NotEqual, false},   {"target.absent", MakeBox(2), Greater, false},
        {"speed.deeper", MakeBox(2), Less, false},   {"speed", MakeBox(std::string("1")), Equal, false},
    };
    for (const auto& [path, value, condition, fits] : cases) {
        attribute.checkElementNames = std::vector{path};
        attribute.checkValues = {value};
        attribute.conditions = {condition};
        EXPECT_EQ(attribute.IsFitCondition(emitter), fits) << path;
    }
}

TEST(ElementReferenceAttribute, FollowsAPathOfFields) {
    const auto emitter = Pointing(7);
    ElementReferenceAttribute attribute;
    EXPECT_EQ(attribute.GetReferenceFieldObj(emitter, 0), nullptr);
    attribute.ReferenceFieldNames = std::vector<std::string>{"target.speed", "", "target.target.speed"};
    EXPECT_EQ(*Unboxed<float>(attribute.GetReferenceFieldObj(emitter, 0)), 7);
    for (const int index : {1, 2, 3}) EXPECT_EQ(attribute.GetReferenceFieldObj(emitter, index), nullptr) << index;
}

}  // namespace
}  // namespace gamehost::test
