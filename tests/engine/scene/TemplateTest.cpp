/*
 * JSON text is turned into object templates and scenes, and the results are checked in use: copies
 * made from a template, the wording of read errors, poses kept across reparenting, and objects
 * replaced by a scene load. Gadget supplies one field of each kind, and its Describe gives them
 * the names used by the JSON, by error messages and by setting a value through a path. Template
 * tests go through Read, while scene tests install their own source of texts and step frames until
 * a load finishes.
 */
#include <gmock/gmock.h>

#include "base/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Gradient.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

enum class Mood { Calm, Wild };

struct Gadget : Behaviour {
    struct Part {
        Handle<Transform> anchor;
        Color tint;

        // Nested names are joined to the outer ones, which gives paths such as "Parts[0].Tint" in
        // errors and "Main.Tint.g" in SetNumber.
        void Describe(Fields& fields) {
            fields("Anchor", anchor);
            fields("Tint", tint);
        }
    };

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields("Mood", mood);
        fields("Main", main);
        fields("Parts", parts);
        fields("Speed", speed);
        fields("Glow", glow);
        fields("Used", used);
    }
    // Records the path as seen during creation, so a test can tell whether the name and parent
    // were already set by then.
    void OnCreate() override { createdAt = Owner().Path(); }

    Mood mood = Mood::Calm;
    Part main;
    std::vector<Part> parts;
    Curve speed;
    Gradient glow;
    EngineEvent<bool> used;
    std::string createdAt;
};

// The text must be valid JSON, since the parse result is dereferenced unchecked; only faults in
// the template itself come back in the Result. Registration is repeated on each call, so it has to
// tolerate a class that is already there.
Result<Handle<SceneObject>> Read(std::string_view text) {
    ClassRegistry::Add<Gadget>();
    return SceneReader::ReadTemplate(*ParseJson(text), "a.prefab");
}

TEST(Templates, AnInstanceHasTheFieldsWithReferencesIntoItself) {
    const auto original = *Read(R"({"name": "Lamp", "position": [1, 2, 3], "children": [{"name": "Bulb"}],
        "components": [{"class": "Gadget", "Mood": "Wild", "Parts": [{"Anchor": "#Bulb", "Tint": "#ff000080"}],
            "Speed": [[0, 0], [2, 1]], "Glow": [[0, "#000"], [1, [1, 1, 1]]],
            "Used": [{"target": "#Lamp/Bulb", "method": "SetActive"}]}]})");
    // The template's own component is never created in the life-cycle sense, so its OnCreate has
    // not run.
    EXPECT_EQ(original->GetComponent<Gadget>()->createdAt, "");
    // Listeners added in code stay with the original; the one described by target and method is
    // carried over. A copied listener would fail the test at Invoke.
    original->GetComponent<Gadget>()->used.AddListener([](bool) { ADD_FAILURE() << "a listener was copied"; });

    const auto copy = original->Instantiate(SceneObject::New("Table").Get());
    Gadget& gadget = *copy->GetComponent<Gadget>();
    EXPECT_EQ(gadget.createdAt, "Table/Lamp(Clone)");
    EXPECT_EQ(gadget.mood, Mood::Wild);
    // "#Bulb" must point at the copy's own Bulb, not at the one in the template.
    EXPECT_EQ(gadget.parts.at(0).anchor->Owner().Path(), "Table/Lamp(Clone)/Bulb");
    // Bulb gives no position, so it sits at Lamp's (1, 2, 3), with Table at the origin.
    EXPECT_EQ(gadget.parts.at(0).anchor->Position(), Vector3(1, 2, 3));
    // The last two hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(gadget.parts.at(0).tint.a, 128 / 255.0f);
    // The keys run from (0, 0) to (2, 1), so a straight line gives 0.5 / 2 = 0.25.
    EXPECT_FLOAT_EQ(gadget.speed.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(gadget.glow.Evaluate(0.5f).g, 0.5f);

    gadget.used.Invoke(false);
    // Invoke(false) calls SetActive(false) on the target, and only the copy's Bulb may be switched
    // off.
    EXPECT_FALSE(copy->FindChild("Bulb")->IsActiveSelf());
    EXPECT_TRUE(original->FindChild("Bulb")->IsActiveSelf());
    EXPECT_TRUE(Fields::Of(gadget).SetNumber("Main.Tint.g", 0.25f) && gadget.main.tint.g == 0.25f);
}

TEST(Templates, AFaultNamesTheFileAndThePlace) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("class": "Gizmo")", "A.components[0]: unknown class \"Gizmo\""},
        {R"("class": "Gadget", "Mod": 1)", "A:Gadget.Mod: no such field"},
        {R"("class": "Gadget", "Mood": "Sad")", "A:Gadget.Mood: \"Sad\" is not one of: Calm, Wild"},
        {R"("class": "Gadget", "Parts": [{"Tint": true}])", "A:Gadget.Parts[0].Tint: expected a list"},
        {R"("class": "Gadget", "Main": {"Anchor": "#C"})", "A:Gadget.Main.Anchor: dangling reference \"#C\""},
        {R"("class": "Gadget", "Main": {"Anchor": "#B"})", "several objects have that name"},
        {R"("class": "Gadget", "Main": {"Anchor": "#A:Gadget"})", "is a Gadget, not a Transform"},
        {R"("class": "Gadget", "Used": [{"target": "#A", "method": "Fly"}])", "has no method \"Fly\""},
    };
    for (const auto& [component, reason] : cases) {
        // Each case fills the only component of an object A with two children both named B. That
        // makes "#B" ambiguous and "#C" unknown. Doubled braces come out of Format as single ones.
        const auto read = Read(
            Format(R"({{"name": "A", "components": [{{{0}}}], "children": [{{"name": "B"}}, {{"name": "B"}}]}})",
                   component));
        // A Reason exists only for a failed read, so the test stops here if one succeeds.
        ASSERT_FALSE(read) << component;
        EXPECT_THAT(read.Reason(),
                    testing::AllOf(testing::StartsWith("a.prefab: "), testing::HasSubstr(std::string(reason))));
    }
}

TEST(Transforms, ReparentingKeepsTheWorldPose) {
    Transform& parent = SceneObject::New("parent")->GetTransform();
    Transform& child = SceneObject::New("child")->GetTransform();
    // The quarter turn about y takes local x to world -z, and the scale is 2. The child lies (0,
    // 0, -4) from the parent, which is 4 along local x, or 2 after dividing by the scale.
    parent.SetLocalPose({1, 0, 0}, FromEulerAngles({0, 90, 0}), Vector3(2));
    child.SetPosition({1, 0, -4});
    child.Owner().SetParent(&parent.Owner());
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(2, 0, 0)), 1e-5);
    // The world scale stays 1, so the local scale has to become one half.
    EXPECT_LT(glm::distance(child.WorldScale(), Vector3(1)), 1e-5);

    parent.SetLocalPosition({0, 5, 0});
    // The parent is now at (0, 5, 0) and the child keeps its offset of (0, 0, -4).
    EXPECT_LT(glm::distance(child.Position(), Vector3(0, 5, -4)), 1e-5);
    // Paths follow the new parent, so the child is no longer found as a root.
    EXPECT_EQ(SceneObject::Find("/parent/child"), Handle<SceneObject>(child.Owner()));
    EXPECT_FALSE(SceneObject::Find("/child"));
}

TEST(Scenes, ALoadReplacesAllButKeptObjectsUnlessItFails) {
    // The source answers any name other than "good" with an object that has no name, which cannot
    // be read.
    Scenes::SetSource({{"good", "bad"}, [](const std::string& name) -> Result<std::string> {
                           return name == "good" ? R"({"objects": [{"name": "New", "layer": "PostProcessing"}]})"
                                                 : R"({"objects": [{}]})";
                       }});
    const auto old = SceneObject::New("Old");
    const auto kept = SceneObject::New("Kept");
    kept->KeepAcrossScenes();

    const auto failing = Scenes::Load("bad");
    StepFrames();
    // A scene that cannot be read reports through the load's failure reason, and the old objects
    // stay.
    EXPECT_THAT(*failing->FailureReason(), testing::HasSubstr("bad.scene: objects[0]"));
    EXPECT_TRUE(old);

    const auto load = Scenes::LoadAsync("good");
    StepFrames();
    // After one frame the load has made progress, but the old scene is still whole; the exchange
    // comes with the next frame.
    EXPECT_TRUE(old && !load->IsDone() && load->Progress() > 0);
    StepFrames();
    EXPECT_TRUE(load->IsDone() && !old && kept && SceneObject::Find("New"));
    EXPECT_EQ(SceneObject::Find("New")->Layer(), 1);
    // The scene's clock starts at its load.
    const double sinceLoad = Time::SinceSceneLoad();
    EXPECT_LT(sinceLoad, Time::Now());
    StepFrames();
    EXPECT_GT(Time::SinceSceneLoad(), sinceLoad);
    // A name missing from the source's list throws from the call itself. The source's function
    // would have returned text for it, so the refusal does not come from there.
    EXPECT_THROW(Scenes::Load("absent"), Error);
}

}  // namespace
}  // namespace gamehost::test
