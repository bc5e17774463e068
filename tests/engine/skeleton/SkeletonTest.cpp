/*
 * A small arm described in JSON is read into skeleton data, animated through tracks and turned
 * into a mesh, with positions, colours and notifications compared to values worked out by hand.
 * AnimationState keeps the time and queue of each track and tells listeners what happens;
 * SkeletonPose takes the resulting values from it, so Update must come before Apply, and Apply
 * before reading bones or building a mesh. The fixture collects notifications in one list, which
 * Heard returns and empties. The last tests give a single step very many, or endlessly renewed,
 * entries that take no time.
 */
#include <boost/json.hpp>
#include <gmock/gmock.h>

#include "base/Json.h"
#include "engine/skeleton/SkeletonPose.h"

namespace gamehost {
namespace {

/// An arm: a shoulder at (10, 0), an elbow 4 units along it, and a hand's picture on the elbow.
constexpr std::string_view kArm = R"({
    "bones": [
        {"name": "elbow", "parent": "shoulder", "position": [4, 0]},
        {"name": "shoulder", "position": [10, 0]}
    ],
    "slots": [{"name": "hand", "bone": "elbow", "sprite": "hand.png", "size": [2, 1], "pivot": [0, 0.5]}],
    "animations": {
        "raise": {"duration": 1, "bones": {"shoulder": {"rotation": [[0, 0], [1, 90]]}},
                  "slots": {"hand": {"alpha": [[0, 1], [1, 0.5]]}}, "events": [[0.5, "half"], [0, "start"]]},
        "wave": {"duration": 0.4, "bones": {"elbow": {"y": [[0, 0], [0.4, 1]]}}, "events": [[0.2, "tick"]]}
    }
})";

class SkeletonTest : public testing::Test {
protected:
    // Every sprite name resolves to the same m_hand, so no image files are needed. The source's
    // file name is what the error messages quote.
    Handle<SkeletonData> Read(std::string_view text) {
        const auto document = ParseJson(text, JsonDialect::Authored);
        const DataSource source{.file = "arm.skeleton", .findAsset = [this](std::string_view, const ObjectClass&) {
                                    return Handle<Object>(m_hand);
                                }};
        return SkeletonData::Read(DataNode(*document, source));
    }

    /// Every event of the state, as "name at time" or "Completed raise".
    void Listen(AnimationState& state) {
        // The view is copied into each delegate and used long after this call, so it must refer to
        // text that lasts, such as the literals below.
        const auto note = [this](std::string_view what) {
            return [this, what](const std::shared_ptr<TrackEntry>& entry) {
                m_heard.push_back(std::string(what) + " " + entry->Animation);
            };
        };
        state.Started += AnimationState::TrackEntryDelegate(note("Started"));
        state.Completed += AnimationState::TrackEntryDelegate(note("Completed"));
        state.Ended += AnimationState::TrackEntryDelegate(note("Ended"));
        state.EventFired += AnimationState::TrackEntryEventDelegate(
            [this](const std::shared_ptr<TrackEntry>&, const std::shared_ptr<SkeletonEvent>& event) {
                // Events are recorded by their bare name, so "start" is an event of the animation
                // while "Started raise" is a notice from the track.
                m_heard.push_back(event->Name);
            });
    }

    // Emptying the list on each read means every expectation covers only what came since the last
    // one.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    // The 8 by 4 texture does not set the size of the drawn quad; the slot's own "size" of 2 by 1
    // does.
    Handle<Sprite> m_hand = Asset::New<Sprite>(Asset::New<Texture>(8, 4));
    std::vector<std::string> m_heard;
};

TEST_F(SkeletonTest, RefusesWhatItCannotPose) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "the bone \"a\" names the unknown parent \"b\""},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "is its own ancestor"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "the bone \"a\" is its own ancestor"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "the bone \"a\" is named twice"},
        {R"({"slots": [{"name": "s", "bone": "none"}]})", "the slot \"s\" names the unknown bone \"none\""},
        {R"({"animations": {"x": {"bones": {"none": {}}}}})", "moves the unknown bone \"none\""},
        {R"({"animations": {"x": {"events": [[1]]}}})", "expected [time, name]"},
        {R"({"animations": {"x": {"duration": 1, "events": [[1.5, "late"]]}}})",
         "the event \"late\" of the animation \"x\" is at 1.5 s, outside its 1 s"},
        {R"({"animations": {"x": {"duration": 1, "events": [[-0.5, "early"]]}}})",
         "is at -0.5 s, outside its 1 s"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            Read(text);
            // Reached only if Read did not throw. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << text;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(),
                        testing::AllOf(testing::HasSubstr("arm.skeleton"), testing::HasSubstr(reason)))
                << text;
        }
    }
}

TEST_F(SkeletonTest, PosesChildrenInTheirParentsSpace) {
    const auto data = Read(kArm);
    AnimationState state(data);
    SkeletonPose pose(data);
    pose.Apply(state);
    // Bones are numbered as in the file, where the elbow comes before its parent: 0 is the elbow
    // and 1 the shoulder. With nothing playing, the elbow rests at 10 + 4 = 14.
    EXPECT_EQ(pose.BoneWorld(0).Apply({0, 0}), Vector2(14, 0));

    state.Play(0, "raise", false);
    state.Update(0.5f);
    pose.Apply(state);
    // Half of the one-second turn from 0 to 90 degrees.
    EXPECT_NEAR(pose.BoneWorld(1).Rotation(), 45, 1e-3);
    const Vector2 elbow = pose.BoneWorld(0).Apply({0, 0});
    // The elbow is 4 units from the shoulder at 45 degrees, so it moves by 4 · √0.5, about 2.83,
    // on each axis.
    EXPECT_NEAR(elbow.x, 10 + 4 * std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(elbow.y, 4 * std::sqrt(0.5f), 1e-4);
    // Alpha goes from 1 to 0.5 over the second, so it is 0.75 halfway.
    EXPECT_NEAR(pose.SlotColor(0).a, 0.75f, 1e-4);

    // A higher track overrides where it moves the same bone, and leaves the rest.
    state.Play(1, "wave", true);
    state.Update(0.2f);
    pose.Apply(state);
    // One Update advances both tracks: "raise" is now at 0.7 s, and 0.7 · 90 = 63. "wave" moves
    // only the elbow and so leaves the shoulder's turn alone.
    EXPECT_NEAR(pose.BoneWorld(1).Rotation(), 63, 1e-3);
    EXPECT_NEAR(state.Current(1)->Time, 0.2f, 1e-6);
}

TEST_F(SkeletonTest, MeshesEachSlotAsAQuadAroundItsBone) {
    const auto data = Read(kArm);
    AnimationState state(data);
    SkeletonPose pose(data);
    state.Play(0, "raise", false);
    // This lands exactly on the end of "raise", which does not loop and holds its last values: 90
    // degrees and alpha 0.5.
    state.Update(1);
    pose.Apply(state);
    SkeletonMesh mesh;
    // The second argument scales the positions, so the elbow at (10, 4) becomes (100, 40).
    pose.BuildMesh(mesh, 10);
    const auto& vertices = mesh.geometry.Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // Turned a quarter: the hand points up from the elbow at (10, 4), half a unit either side.
    EXPECT_NEAR(vertices[0].position.x, 105, 1e-3);
    // With the pivot at the middle of the left edge, the first corner is (0, -0.5) in the bone's
    // space. A quarter turn makes it (0.5, 0), so it lies at (10.5, 4), or (105, 40) after
    // scaling.
    EXPECT_NEAR(vertices[0].position.y, 40, 1e-3);
    EXPECT_NEAR(vertices[2].position.x, 95, 1e-3);
    // The opposite corner (2, 0.5) turns into (-0.5, 2), giving (9.5, 6) and then (95, 60).
    EXPECT_NEAR(vertices[2].position.y, 60, 1e-3);
    // 0.5 · 255 = 127.5, rounded up.
    EXPECT_EQ(vertices[0].color.a, 128);
    EXPECT_THAT(mesh.geometry.Indices(), testing::ElementsAre(0, 1, 2, 2, 3, 0));
    // One slot with one sprite needs a single part, which covers all six indices.
    ASSERT_EQ(mesh.parts.size(), 1u);
    EXPECT_EQ(mesh.parts[0].indexCount, 6);
}

TEST_F(SkeletonTest, TellsOfStartsEventsEndsAndWhatWasQueued) {
    const auto data = Read(kArm);
    AnimationState state(data);
    Listen(state);

    state.Play(0, "raise", false);
    // The delay counts from the end of "raise", so "wave" is due at 1 + 0.25 = 1.25 s.
    state.Queue(0, "wave", true, 0.25f);
    state.Update(0.6f);
    // The file lists "half" before "start", but events fire in order of time, and one at time 0 is
    // not skipped.
    EXPECT_THAT(Heard(), testing::ElementsAre("Started raise", "start", "half"));
    state.Update(0.5f);
    // At 1.1 s "raise" has completed but not ended: it stays current until the queued entry takes
    // over.
    EXPECT_THAT(Heard(), testing::ElementsAre("Completed raise"));
    // The queued one starts a quarter second after the end, 0.1 s into the next step.
    state.Update(0.2f);
    EXPECT_THAT(Heard(), testing::ElementsAre("Ended raise", "Started wave"));
    // The track has reached 1.3 s, and what is left past 1.25 s goes to the new entry.
    EXPECT_NEAR(state.Current(0)->Time, 0.05f, 1e-5);
    state.Update(0.55f);
    // "wave" runs from 0.05 to 0.6 s, passing its tick at 0.2, the end of its 0.4 s lap, and the
    // tick of the second lap at 0.6. A looping entry completes once a lap without ending.
    EXPECT_THAT(Heard(), testing::ElementsAre("tick", "Completed wave", "tick"));

    state.TimeScale = 0;
    state.Update(10);
    // A time scale of 0 freezes the tracks however long the step.
    EXPECT_THAT(Heard(), testing::IsEmpty());
    state.Stop(0);
    // Stopping ends the entry without completing it, and leaves the track with no current entry.
    EXPECT_THAT(Heard(), testing::ElementsAre("Ended wave"));
    EXPECT_FALSE(state.Current(0));
    EXPECT_THROW(state.Play(0, "dance", false), Error);
}

TEST_F(SkeletonTest, AStepPassesAnyNumberOfQueuedEntriesThatTakeNoTime) {
    const auto data = Read(R"({"animations": {"blink": {"duration": 0}, "wave": {"duration": 1}}})");
    AnimationState state(data);
    // A step that nested one call inside another for each entry would be likely to run out of
    // stack at this count.
    constexpr int kBlinks = 100'000;
    for (int i = 0; i < kBlinks; ++i) state.Queue(0, "blink", false, 0);
    state.Queue(0, "wave", false, 0);
    int ended = 0;
    state.Ended += AnimationState::TrackEntryDelegate([&](const std::shared_ptr<TrackEntry>&) { ++ended; });
    state.Update(0.5f);
    // Every blink ends within the one step, while "wave" is still current and so not counted.
    EXPECT_EQ(ended, kBlinks);
    EXPECT_EQ(state.Current(0)->Animation, "wave");
    // The blinks use up no time, so "wave" receives the whole 0.5 s.
    EXPECT_NEAR(state.Current(0)->Time, 0.5f, 1e-5);
}

TEST_F(SkeletonTest, EntriesThatListenersQueueWithoutEndLeaveTheRestForTheNextStep) {
    const auto data = Read(R"({"animations": {
        "idle": {"duration": 0}, "flash": {"duration": 0, "events": [[0, "flash"]]}}})");
    // Back to idle whenever idle completes; a looping flash queued again by its own event.
    for (const auto [animation, loop] : {std::pair("idle", false), std::pair("flash", true)}) {
        AnimationState state(data);
        int queued = 0;
        // The animation and loop flag are captured by value, the counter and state by reference.
        // Each call adds another entry that takes no time, so a step that worked until the queue
        // was empty would never return.
        const auto again = [&, animation, loop] {
            ++queued;
            state.Queue(0, animation, loop, 0);
        };
        if (loop) {
            state.EventFired += AnimationState::TrackEntryEventDelegate(
                [&](const std::shared_ptr<TrackEntry>&, const std::shared_ptr<SkeletonEvent>&) { again(); });
        } else {
            state.Completed +=
                AnimationState::TrackEntryDelegate([&](const std::shared_ptr<TrackEntry>&) { again(); });
        }
        state.Play(0, animation, loop);
        state.Update(0.1f);
        const int inFirstStep = queued;
        // The step must pass more than one entry and yet stop by itself, here after at most 200 of
        // them.
        EXPECT_THAT(inFirstStep, testing::AllOf(testing::Gt(1), testing::Le(200))) << animation;
        state.Update(0.1f);
        // Entries left over are not lost: the next step takes the queue up again.
        EXPECT_GT(queued, inFirstStep) << animation;
        EXPECT_EQ(state.Current(0)->Animation, animation);
    }
}

}  // namespace
}  // namespace gamehost
