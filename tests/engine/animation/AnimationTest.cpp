/*
 * Checks clips, animators, animation graphs and random-range values by reading small JSON assets
 * and letting time pass. Read builds an asset, Rig puts an animator on an object with a child and
 * a listener, and the tests then read positions, state names and heard events. Time passes through
 * StepFrames for whole frames or through Advance for a chosen number of seconds. The expected
 * numbers rest on a frame of 0.02 seconds.
 */
#include <gmock/gmock.h>

#include "base/Json.h"
#include "engine/animation/AnimationClasses.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/MinMax.h"
#include "engine/scene/Transform.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

/// Keeps what the clips' events call.
struct Listener : Behaviour {
    // Grows in the order of the calls, so a test can check the order of events as well as their
    // number.
    std::vector<std::string> heard;

    // The same name is listed for two argument types; the event's argument decides which one is
    // called, so "half" arrives as text and 1 as a number.
    void ListMethods(Methods& methods) override {
        methods("Hit", [this](const std::string& text) { heard.push_back("text " + text); });
        methods("Hit", [this](int number) { heard.push_back(Format("number {0}", number)); });
    }
};

/// Reads an asset's fields from JSON, in which "@name" stands for an asset of `assets`.
template <class T>
Handle<T> Read(std::string_view json, std::map<std::string, Handle<Object>, std::less<>> assets = {}) {
    // The static makes the registration happen once for each asset type that Read is used with,
    // before its first load.
    static const bool registered = (RegisterAnimationClasses(), true);
    (void)registered;
    const auto document = *ParseJson(json);
    // A name that is not in the map gives an empty handle. The source refers to assets, so it must
    // not be used after this call.
    const DataSource source{"a.json", [&](std::string_view path, const ObjectClass&) {
                                const auto found = assets.find(path);
                                return found == assets.end() ? Handle<Object>() : found->second;
                            }};
    const auto asset = Asset::New<T>();
    Fields::Of(*asset).Load(DataNode(document, source));
    // Loading fills the fields alone; this call lets the asset act on them and has to come after
    // the load.
    asset->OnFieldsChanged();
    return asset;
}

// Over one second the icon rises from 0 to 10 and the root's width scale grows from 1 to 3. No
// object is called Lost, so that track has nothing to move and must do no harm. The events are
// listed out of order: the one at 0 must be heard before the one at 0.5.
const char* const kRise = R"({"Length": 1, "Tracks": [
    {"Path": "Icon", "Class": "Transform", "Field": "LocalPosition.y", "Curve": [[0, 0], [1, 10]]},
    {"Path": "", "Class": "Transform", "Field": "LocalScale.x", "Curve": [[0, 1], [1, 3]]},
    {"Path": "Lost", "Class": "Transform", "Field": "LocalPosition.y", "Curve": [[0, 5]]}],
    "Events": [{"Time": 0.5, "Method": "Hit", "Argument": "half"}, {"Time": 0, "Method": "Hit", "Argument": 1}]})";

struct Rig {
    // The child and the listener are made from root in their initialisers, so root has to be
    // declared before them.
    Handle<SceneObject> root = SceneObject::New("Root");
    Handle<SceneObject> icon = SceneObject::New("Icon", root.Get());
    Handle<Listener> listener = root->AddComponent<Listener>();
    Handle<Animator> animator;

    explicit Rig(std::string_view controller, std::map<std::string, Handle<Object>, std::less<>> assets = {}) {
        animator = root->AddComponent<Animator>();
        animator->SetController(Read<AnimatorController>(controller, std::move(assets)));
    }
    float IconY() const { return icon->GetTransform().LocalPosition().y; }
};

TEST(Animator, WritesItsClipBelowItsObjectAndEndsOnTheLastValues) {
    const auto rise = Read<AnimationClip>(kRise);
    Rig rig(R"({"Layers": [{"States": [{"Name": "Rise", "Clip": "@rise", "Speed": 2}]}]})", {{"@rise", rise}});
    StepFrames(1);
    // At speed 2 one frame moves the clip by 0.04 seconds, which is 10 * 0.04 for the icon and 1 +
    // 2 * 0.04 for the scale.
    EXPECT_FLOAT_EQ(rig.IconY(), 0.4f);
    EXPECT_FLOAT_EQ(rig.root->GetTransform().LocalScale().x, 1.08f);
    // 31 frames make 1.24 seconds of the clip, past its end, so the pose must rest exactly on the
    // last keys.
    StepFrames(30);
    EXPECT_FLOAT_EQ(rig.IconY(), 10);
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"number 1", "text half"}));

    // The controller holds this same clip asset, so the change reaches the rig that is already
    // running.
    rise->loop = true;
    rig.animator->Play("Rise", 0, 0.25f);
    // From 0.25 the clip runs two seconds to 2.25. On the way it passes the events at 0.5, 1, 1.5
    // and 2, which adds four to the two heard before.
    rig.animator->Advance(1.0f);
    EXPECT_NEAR(rig.IconY(), 2.5f, 1e-4);
    EXPECT_EQ(rig.listener->heard.size(), 6u) << "a looping clip passes its events each round";
    EXPECT_NEAR(rig.animator->CurrentStateInfo(0).normalizedTime, 2.25f, 1e-5);

    // Reads the clip anew because the one above now loops. The second step would reach 1.4
    // seconds, past the end, and the transition without conditions leaves for Rest in that same
    // step.
    Rig leaving(R"({"Layers": [{"States": [{"Name": "Rise", "Clip": "@rise"}, {"Name": "Rest"}],
        "Transitions": [{"From": "Rise", "To": "Rest"}]}]})",
                {{"@rise", Read<AnimationClip>(kRise)}});
    leaving.animator->Advance(0.7f);
    leaving.animator->Advance(0.7f);
    EXPECT_EQ(leaving.animator->CurrentStateName(0), "Rest");
    EXPECT_FLOAT_EQ(leaving.IconY(), 10)
        << "a clip that a transition leaves at its end still ends on its last values";
}

TEST(Animator, FollowsTransitionsByItsParameters) {
    const auto clip = Read<AnimationClip>(R"({"Length": 0.5})");
    Rig rig(R"({"Parameters": [{"Name": "open", "Kind": "Trigger"}, {"Name": "speed", "Kind": "Float"},
        {"Name": "level", "Kind": "Int"}, {"Name": "hurt", "Kind": "Bool"}],
        "Layers": [{"States": [{"Name": "Idle"}, {"Name": "Show", "Clip": "@clip"}, {"Name": "Run"},
                               {"Name": "Hurt"}, {"Name": "Done"}],
            "Transitions": [{"From": "Idle", "To": "Show", "Conditions": [{"Parameter": "open"}]},
                {"From": "Show", "To": "Idle"},
                {"From": "Idle", "To": "Run", "Conditions": [{"Parameter": "speed", "Mode": "Greater", "Threshold": 1},
                                                          {"Parameter": "level", "Mode": "NotEqual"}]},
                {"From": "Any", "To": "Hurt", "Conditions": [{"Parameter": "hurt"}]},
                {"From": "Hurt", "To": "Done", "Conditions": [{"Parameter": "hurt", "Mode": "IfNot"}]}]}]})",
            {{"@clip", clip}});
    Animator& animator = *rig.animator;
    // One step is 0.3 seconds and the clip lasts 0.5, so two steps are needed to reach its end.
    const auto step = [&] {
        animator.Advance(0.3f);
        return animator.CurrentStateName(0);
    };
    EXPECT_EQ(step(), "Idle");
    // The three setters do not match the kinds Trigger and Float, and must change nothing. Were
    // they accepted, open would lead to Show.
    animator.SetBool("open", true);
    animator.SetFloat("open", 1);
    animator.SetInteger("speed", 5);
    EXPECT_EQ(step(), "Idle") << "a parameter of another kind stays";
    animator.SetTrigger("open");
    EXPECT_EQ(step(), "Show");
    EXPECT_EQ(step(), "Show") << "without conditions a transition waits for the end of the clip";
    EXPECT_EQ(step(), "Idle");
    EXPECT_EQ(step(), "Idle") << "the trigger was used up";

    animator.SetFloat("speed", 2);
    // Both conditions of the transition must hold. The speed of 2 exceeds 1, but level is still 0
    // and equals its default threshold.
    EXPECT_EQ(step(), "Idle");
    animator.SetInteger("level", 1);
    EXPECT_EQ(step(), "Run");
    animator.SetBool("hurt", true);
    EXPECT_EQ(step(), "Hurt");
    EXPECT_EQ(step(), "Hurt") << "Any leads to other states only";
    animator.SetBool("hurt", false);
    EXPECT_EQ(step(), "Done");

    LogCapture log;
    // An unknown state is logged and the current one stays.
    animator.Play("Nowhere");
    EXPECT_EQ(animator.CurrentStateName(0), "Done");
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("has no state Nowhere")));
    // A transition to a state that does not exist is refused while the controller is read, not
    // when it would be followed.
    EXPECT_THROW(Read<AnimatorController>(R"({"Layers": [{"States": [{"Name": "A"}],
        "Transitions": [{"From": "A", "To": "B"}]}]})"),
                 Error);
}

TEST(AnimationGraph, AloneDrivesItsStateMachineWhilePlaying) {
    const auto rise = Read<AnimationClip>(kRise);
    Rig rig(R"({"Layers": [{"States": [{"Name": "Still"}, {"Name": "Rise", "Clip": "@rise"}]}]})",
            {{"@rise", rise}});
    const auto graph = AnimationGraph::Create("test");
    const AnimatorNode node = graph->AddAnimatorNode(*rig.animator);
    const AnimationOutput output = graph->AddOutput("out", *rig.animator);
    output.SetSource(node);

    node.Play("Rise", -1, 0.5f);
    // No time passes, yet the pose at half the clip is written, which puts the icon at 5.
    graph->Evaluate(0);
    EXPECT_FLOAT_EQ(rig.IconY(), 5) << "evaluating writes the pose at once";
    StepFrames(1);
    EXPECT_FLOAT_EQ(rig.IconY(), 5.2f) << "a graph that never played leaves the animator to itself";

    // With the animator disabled, the movement comes from the graph: speed 10 turns a frame into
    // 0.2 seconds, which lifts the icon by 2.
    rig.animator->SetEnabled(false);
    node.SetSpeed(10);
    graph->Play();
    StepFrames(1);
    EXPECT_FLOAT_EQ(rig.IconY(), 7.2f);
    rig.animator->SetEnabled(true);
    // If the enabled animator advanced as well, the icon would rise further than 9.2.
    StepFrames(1);
    EXPECT_FLOAT_EQ(rig.IconY(), 9.2f) << "only the graph advances it";

    // After this the node is invalid, and the Play below must leave the state machine alone.
    graph->Destroy();
    EXPECT_FALSE(node.IsValid() || output.IsValid() || graph->IsPlaying());
    node.Play("Still");
    EXPECT_EQ(rig.animator->CurrentStateName(0), "Rise");
}

/// Stops and plays a graph again when a clip's event says so.
struct Replayer : Behaviour {
    // Set by the test after the component is added and before the first frame, since the event
    // uses it without a check.
    std::shared_ptr<AnimationGraph> graph;

    void ListMethods(Methods& methods) override {
        // Takes an int to fit the event's argument, which is the number 0.
        methods("Replay", [this](int) {
            graph->Stop();
            graph->Play();
        });
    }
};

TEST(AnimationGraph, EachPlayingGraphAdvancesOnceAFrameWhateverItsEventsPlay) {
    const char* const controller = R"({"Layers": [{"States": [{"Name": "Rise", "Clip": "@rise"}]}]})";
    const auto rise = Read<AnimationClip>(kRise);
    Rig first(controller, {{"@rise", rise}});
    // Its clip has a single event without a time, which fires in the first step. It sits between
    // the other two so that the replay happens after first has advanced and before last has.
    Rig middle(controller,
               {{"@rise", Read<AnimationClip>(R"({"Events": [{"Method": "Replay", "Argument": 0}]})")}});
    Rig last(controller, {{"@rise", rise}});
    const auto play = [](Rig& rig) {
        const auto graph = AnimationGraph::Create("test");
        graph->AddOutput("out", *rig.animator).SetSource(graph->AddAnimatorNode(*rig.animator));
        graph->Play();
        return graph;
    };
    const auto firstGraph = play(first);
    const auto middleGraph = play(middle);
    const auto lastGraph = play(last);
    middle.root->AddComponent<Replayer>()->graph = firstGraph;

    // The event stops and plays the first graph in the middle of the round. A round that walked a
    // list changed by this could meet that graph twice or pass over the last one. One step of 0.02
    // seconds puts both icons at 0.2.
    StepFrames(1);
    EXPECT_FLOAT_EQ(first.IconY(), 0.2f) << "a graph that an event played again does not advance twice";
    EXPECT_FLOAT_EQ(last.IconY(), 0.2f) << "nor does one after it miss its step";
}

TEST(MinMax, IsAValueACurveOrTheMiddleOfTwo) {
    const auto read = [](std::string_view json) {
        const auto document = *ParseJson(json);
        const DataSource source{"a.json"};
        MinMaxCurve curve;
        FieldTraits<MinMaxCurve>::Load(curve, DataNode(document, source));
        return std::vector<float>{curve.Evaluate(0), curve.Evaluate(0.5f), curve.Evaluate(1)};
    };
    // A number is the same at all times, a curve is followed, and Min with Max gives the mean: 1
    // with 3, 5 and 7 makes 2, 3 and 4.
    EXPECT_EQ(read("2"), (std::vector<float>{2, 2, 2}));
    EXPECT_EQ(read("[[0, 0], [1, 4]]"), (std::vector<float>{0, 2, 4}));
    EXPECT_EQ(read(R"({"Min": 1, "Max": [[0, 3], [1, 7]]})"), (std::vector<float>{2, 3, 4}));

    const auto document = *ParseJson(R"({"Min": "#ff0000", "Max": [[0, "#0000ff"], [1, "#00ff00"]]})");
    MinMaxGradient gradient;
    FieldTraits<MinMaxGradient>::Load(gradient, DataNode(document, DataSource{"a.json"}));
    // At time 1 the upper gradient is green, so the middle between it and the constant red is half
    // of each, without blue.
    const Color middle = gradient.Evaluate(1);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.g, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0);
}

}  // namespace
}  // namespace gamehost::test
