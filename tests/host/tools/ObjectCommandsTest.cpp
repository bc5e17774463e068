#include <gmock/gmock.h>

#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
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

}  // namespace
}  // namespace gamehost::test
