#include <gmock/gmock.h>

#include "base/Json.h"
#include "bindings/LuaBinder.h"
#include "engine/core/Folders.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Scenes.h"
#include "host/boot/Classes.h"
#include "host/core/LuaLoader.h"
#include "host/core/LuaManager.h"
#include "host/core/components/LuaComponent.h"
#include "host/core/components/LuaComponentTimer.h"
#include "host/core/components/LuaControl.h"
#include "support/Frames.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kRecorder = R"(
    local instance = {}
    for _, name in ipairs {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"} do
        instance[name] = function() calls = (calls or "") .. name .. " " end
    end
    if deactivating then function instance:Awake() self.gameObject:SetActive(false) end end
    return instance)";

/// As the game's boot leaves it, unless it is to stand for the updater's.
Handle<LuaManager> AddHost(bool gameBooted = true) {
    LuaManager::BindStep = LuaBinder::Bind;
    const auto host = SceneObject::New("host")->AddComponent<LuaManager>();
    host->SetHotfix("Recorder.lua", kRecorder);
    host->GameBooted = gameBooted;
    return host;
}

Handle<LuaComponent> AddRecorder(const std::string& filename = "Recorder.lua") {
    const auto object = SceneObject::New("recorder");
    object->SetActive(false);
    const auto component = object->AddComponent<LuaComponent>();
    component->LuaFilename = filename;
    object->SetActive(true);
    return component;
}

std::string TakeCalls() {
    return LuaManager::Instance()->DoString<std::string>("local taken = calls calls = nil return taken or ''",
                                                         "test");
}

struct LuaComponentAndHost : testing::Test {
    void TearDown() override { Scenes::DestroyAll(); }
};

TEST_F(LuaComponentAndHost, WaitsForTheGameToBootAndThenCatchesUp) {
    const auto waiting = AddRecorder();
    const auto destroyed = AddRecorder();
    StepFrames(2);
    const auto host = AddHost(false);
    StepFrames(2);
    EXPECT_EQ(TakeCalls(), "");

    destroyed->DestroyNow();
    EXPECT_EQ(TakeCalls(), "Awake OnEnable Start OnDisable OnDestroy ");
    StepFrames(2);
    EXPECT_EQ(TakeCalls(), "");
    host->GameBooted = true;
    StepFrames(2);
    EXPECT_EQ(TakeCalls(), "Awake OnEnable Start Update ");
}

// As a script's Main does: the component starts and steps in the next frame, before that frame ends.
TEST_F(LuaComponentAndHost, NamedLateBeforeItsFirstFrameItStillAwakesFirst) {
    AddHost();
    StepFrames();
    const auto component = SceneObject::New("late")->AddComponent<LuaComponent>();
    component->LuaFilename = "Recorder.lua";
    component->ManualAwake();
    EXPECT_EQ(TakeCalls(), "");
    StepFrames(2);
    EXPECT_EQ(TakeCalls(), "Awake OnEnable Start Update Update ");
}

// Its frame step opens it, and an opening that switches it off leaves that frame's step out.
TEST_F(LuaComponentAndHost, NamedLateAfterItsStartItStepsOnlyWhileOn) {
    AddHost();
    const auto component = SceneObject::New("late")->AddComponent<LuaComponent>();
    StepFrames();
    component->LuaFilename = "Recorder.lua";
    LuaManager::Instance()->DoString("deactivating = true", "test");
    component->ManualAwake();
    StepFrames();
    EXPECT_EQ(TakeCalls(), "OnEnable Start OnDisable ");
}

TEST_F(LuaComponentAndHost, ACatchUpEndsWhenItsObjectIsDeactivated) {
    const auto component = AddRecorder();
    AddHost();
    LuaManager::Instance()->DoString("deactivating = true", "test");
    StepFrames(2);
    EXPECT_EQ(TakeCalls(), "OnEnable Start OnDisable ");
    component->Owner().SetActive(true);
    EXPECT_EQ(TakeCalls(), "OnEnable ");
}

TEST_F(LuaComponentAndHost, IsSilentAfterItsStateHasClosedUntilItIsLoadedAgain) {
    AddHost();
    const auto component = AddRecorder();
    EXPECT_EQ(TakeCalls(), "Awake OnEnable ");
    StepFrames();
    LuaManager::Instance()->DestroyNow();
    AddHost();

    const LogCapture log;
    StepFrames();
    EXPECT_FALSE(component->GetTable());
    component->ManualAwake();
    StepFrames();
    EXPECT_EQ(TakeCalls(), "Update ");
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(LuaComponentAndHost, ComponentsOfOneFileRunOneCompiledChunkEachAnew) {
    int reads = 0;
    LuaLoader::Unscramble = std::identity();
    LuaFileUtils::ReadTextAsset = [&](const std::string&) {
        ++reads;
        return std::optional(ToBytes("made = (made or 0) + 1 return {number = made}"));
    };
    AddHost();
    std::vector<Handle<LuaComponent>> components(100);
    for (auto& component : components) component = AddRecorder("Counted.lua");
    EXPECT_EQ(reads, 1);
    for (std::size_t index = 0; index < components.size(); ++index)
        EXPECT_EQ(components[index]->GetTable().Get<int>("number"), static_cast<int>(index) + 1);

    components.front()->Reload();
    EXPECT_EQ(components.front()->GetTable().Get<int>("number"), 101);
    EXPECT_EQ(reads, 2);
    LuaManager::Instance()->SetHotfix("counted.lua", "return {number = 0}");
    EXPECT_EQ(AddRecorder("Counted.lua")->GetTable().Get<int>("number"), 0);
    EXPECT_EQ(reads, 2);
}

TEST_F(LuaComponentAndHost, AFileChangedOnDiskIsCompiledAgain) {
    const TempFolder folder;
    Folders::Content = folder.Path();
    ASSERT_TRUE(Settings::Load(R"({"scripts_from_disk": true})"));
    AddHost();
    const fs::path file = folder / "Door.lua";
    for (const std::string_view state : {"shut", "open", "ajar!"}) {
        ASSERT_TRUE(ReplaceFile(file, Format("local own = {{state = '{0}'}} setfenv(1, own) return own", state)));
        EXPECT_EQ(AddRecorder(file)->GetTable().Get<std::string>("state"), state);
    }
    // The last run gave the chunk globals of its own, which the next does not inherit.
    EXPECT_EQ(AddRecorder(file)->GetTable().Get<std::string>("state"), "ajar!");
}

TEST(LuaComponent, NoFunctionRunsOnceTheApplicationQuits) {
    TestGame game;
    game.Write("Lua/Loud.lua",
               R"(return {OnDisable = function() print "off" end, OnDestroy = function() print "gone" end})");
    game.Write("Lua/Boot.lua", R"(function Main()
        for _, active in ipairs {true, false} do
            local component = Engine.SceneObject.New("loud"):AddComponent(LuaComponent)
            component.LuaFilename = "Loud.lua"
            component:Reload()
            component.SceneObject:SetActive(active)
        end
        Engine.Application.Quit()
    end)");
    EXPECT_EQ(game.Run().output, "off\n");
}

// The main scene is read before the script host exists, and the host finds the game's scripts only once it boots.
TEST(LuaComponent, OneInTheMainSceneOpensOnceTheGameHasBooted) {
    TestGame game;
    json::value root = *ReadJson(SourcePath("content/Scenes/root.scene"), JsonDialect::Authored);
    root.at("objects").as_array().push_back(*ParseJson(
        R"({"name": "Early", "components": [{"class": "LuaComponent", "LuaFilename": "components/early.lua"}]})"));
    game.Write("Scenes/root.scene", ToJson(root));
    game.Write("Lua/components/early.lua", R"(
        local early = {}
        for _, name in ipairs {"Awake", "OnEnable", "Start"} do
            early[name] = function(self) print(name, self.gameObject.Name, booted) end
        end
        return early)");
    game.Write("Lua/Boot.lua", "booted = true function Main() print 'Main' end");
    const Outcome outcome = game.Run({"--frames", "3"});
    EXPECT_THAT(outcome.log, Not(HasSubstr("Create lua instance failed"))) << outcome;
    EXPECT_EQ(outcome.output, "Main\nAwake\tEarly\ttrue\nOnEnable\tEarly\ttrue\nStart\tEarly\ttrue\n");
}

Result<Handle<SceneObject>> ReadWithFields(std::string_view fields) {
    const std::string text =
        Format(R"({{"name": "Door", "components": [{{"class": "LuaComponent", "fields": {0}}}]}})", fields);
    return SceneReader::ReadTemplate(*ParseJson(text), "Door.prefab");
}

TEST(LuaComponent, ATemplateSaysWhichFieldIsWrong) {
    RegisterClasses();
    for (const auto& [fields, reason] : {
             std::pair(R"({"a": [1]})", "fields.a: a vector has 2, 3 or 4 numbers"),
             {R"({"a": {"int": 1.5}})", "fields.a.int: expected a whole number"},
             {R"({"a": {"colour": "#fff"}})", "fields.a: expected one of the members"},
             {R"({"a": {"enum": "Mood", "value": "Calm"}})", "no enumeration \"Mood\""},
             {R"({"a": {"object": "#Nobody"}})", "dangling reference"},
         }) {
        const auto door = ReadWithFields(fields);
        ASSERT_FALSE(door) << fields;
        EXPECT_THAT(door.Reason(), HasSubstr(reason));
    }
}

TEST(LuaComponent, ThePackerKnowsTheEnumerationsOfSavedFields) {
    TestGame game;
    game.UseScenario("host/core/components/LuaComponent.scenario");
    const Outcome outcome = RunProgram({"pack", game.Content(), game.Data()});
    EXPECT_TRUE(outcome) << outcome;
}

TEST(LuaComponentTimer, LogsOnlyWhenSwitchedOn) {
    const LogCapture log;
    LuaComponentDetail::TimerLogThreshold = -1;
    for (const bool enabled : {false, true}) {
        LuaComponentDetail::EnableTimerLog = enabled;
        const LuaComponentTimer timer("Load");
    }
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::StartsWith("[LuaComponent] Load took ")));
}

TEST(SavedFields, ADescriptorPacksItsPartsFromTheLowestBit) {
    using enum SavedFields::SpecialType;
    EXPECT_EQ(SavedFields::ProduceDescriptor({kPrimitive, 8, 0, 2}), 3 + 8 * 16 + 2 * 65536);
    const auto [kind, slot, reserve, position] = SavedFields::UnpackDescriptor(0xFFFF'FE02);
    EXPECT_EQ(std::tuple(kind, slot, reserve, position), std::tuple(kEnum, 0, 254, 65535));
}

TEST(LuaControl, IsNamedAfterItsFile) {
    for (const char* file : {"bag_item_ctl", "bag_item_ctl.lua", "_bag__item_ctl"})
        EXPECT_EQ(LuaControl::GetLuaControlNameByLuaFileName(file), "BagItemCtl");
    EXPECT_EQ(LuaControl::GetLuaControlNameByLuaFileName(""), "");
    EXPECT_THAT([] { LuaControl::GetLuaControlNameByLuaFileName("bag_item.lua"); },
                testing::ThrowsMessage<Error>(testing::StartsWith("bag_item.lua 不符合")));
}

}  // namespace
}  // namespace gamehost::test
