/*
 * Checks tweens, sequences and the visual sequence by stepping frames and comparing the moved
 * value with one worked out by hand. A frame lasts 0.02 seconds, as 25 of them bring a linear
 * tween of one second halfway, so the frame counts below divide by 50 to give seconds. Many tests
 * move the number of a Probe, whose callbacks append words to one string, so a single comparison
 * covers both which callbacks ran and their order. Tweens reach locals through captured
 * references, so the locals have to outlive the movement.
 */
#include <gmock/gmock.h>

#include "base/Error.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VisualSequence.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

/// A number that tweens move, and what they told of it.
struct Probe {
    float value = 0;
    std::string told;

    // The getter and setter hold the address of this Probe, so it must stay in place while the
    // tween can move. The tween starts from what value holds at this call, and the linear ease
    // makes expected values plain proportions of the time.
    std::shared_ptr<Tweener<float>> To(float end, float seconds) {
        auto tween =
            Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, seconds);
        tween->ease = Ease::Linear;
        Listen(*tween, "");
        return tween;
    }
    // The callbacks are assigned, not added, so setting onComplete by hand later replaces the one
    // from here. The name is copied into them because the caller may pass a temporary, and it
    // tells the words of a sequence from those of its tweens.
    void Listen(Tween& tween, const std::string& name) {
        tween.onStepComplete = [this, name] { told += name + "step "; };
        tween.onComplete = [this, name] { told += name + "complete "; };
    }
};

TEST(Tween, MovesFromWhereItWasBuiltToItsEnd) {
    Probe probe{2};
    const auto tween = probe.To(12, 1);
    // The tween took 2 as its start when it was built, so this 100 is overwritten: 25 frames give
    // 2 + 10 * 0.5 = 7.
    probe.value = 100;
    EXPECT_EQ(probe.value, 100) << "it writes only when it moves";
    StepFrames(25);
    EXPECT_FLOAT_EQ(probe.value, 7);
    // 55 frames are 1.1 seconds, past the length of the tween, and the value stops at the end
    // instead of overshooting.
    StepFrames(30);
    EXPECT_FLOAT_EQ(probe.value, 12);
    EXPECT_EQ(probe.told, "step complete ");
    EXPECT_FALSE(tween->IsActive()) << "it killed itself";
}

// The checks fall at 1.5 and 3.5 seconds. At 1.5 a restarted loop is halfway up at 5, a yoyo
// halfway back at 5, and an incremental one at 10 + 5 = 15. Three loops leave the yoyo at 10,
// because its third goes up again. The endless yoyo is by then halfway back in its fourth loop,
// with three steps told and no completion.
TEST(Tween, GoesRoundItsLoops) {
    struct Case {
        LoopType type;
        int loops;
        float at15, at35;
        std::string told;
    };
    for (const Case& c : std::vector<Case>{{LoopType::Restart, 3, 5, 10, "step step step complete "},
                                           {LoopType::Yoyo, 3, 5, 10, "step step step complete "},
                                           {LoopType::Incremental, 3, 15, 30, "step step step complete "},
                                           {LoopType::Yoyo, -1, 5, 5, "step step step "}}) {
        Probe probe;
        const auto tween = probe.To(10, 1);
        tween->loops = c.loops;
        tween->loopType = c.type;
        StepFrames(75);
        EXPECT_NEAR(probe.value, c.at15, 1e-3) << EnumName(c.type);
        StepFrames(100);
        EXPECT_NEAR(probe.value, c.at35, 1e-3) << EnumName(c.type);
        EXPECT_EQ(probe.told, c.told) << EnumName(c.type);
        EXPECT_EQ(tween->IsPlaying(), c.loops < 0);
        // The endless case still plays here and would go on writing to a probe that ends with this
        // pass.
        tween->Kill();
    }
}

// A frame of 0.02 seconds becomes 2e28 at this scale, which is 2e31 loops of a millisecond: more
// than an integer can count, or than callbacks could be run for. With the infinite length the
// division by it is the hard part. The two range checks also fail for a value that is not a
// number.
TEST(Tween, JumpsAcrossCountlessLoopsInOneFrame) {
    // Endless loops, of a short tween at a huge time scale, or of an endless tween.
    for (const auto [seconds, timeScale] : {std::pair(0.001f, 1e30f), std::pair(INFINITY, 1e30f)}) {
        Probe probe;
        const auto tween = probe.To(10, seconds);
        tween->loops = -1;
        tween->timeScale = timeScale;
        StepFrames(2);
        const auto steps = probe.told.size() / std::string("step ").size();
        EXPECT_LE(steps, 20'000U) << "it tells of a bounded number of the loops that it passed";
        EXPECT_TRUE(tween->IsPlaying());
        EXPECT_GE(probe.value, 0) << seconds;
        EXPECT_LE(probe.value, 10) << seconds;
        tween->Kill();
    }
}

TEST(Tweens, CountThePlayingOnesFromTheCallbackOfOneThatEnds) {
    // The first ends in the same frame, before the second tells.
    Probe first;
    Probe second;
    const auto ending = first.To(1, 1);
    const auto telling = second.To(1, 1);
    int playing = -1;
    // This replaces the callback that the Probe set. It runs while its own tween is ending, which
    // still counts as playing, whereas the first tween has already left the count.
    telling->onComplete = [&] { playing = Tweens::PlayingCount(); };
    const auto going = second.To(5, 3);
    StepFrames(51);
    EXPECT_EQ(playing, 2) << "the one that tells, and the third";
}

TEST(Tween, IsPlayedPausedRestartedAndRewound) {
    Probe probe;
    const auto tween = probe.To(10, 1);
    tween->delay = 0.5f;
    // Without this the tween would be killed on completion, and the Rewind further down would have
    // nothing to move.
    tween->autoKill = false;
    // 35 frames are 0.7 seconds, of which the delay takes 0.5, so 0.2 seconds of movement give 2.
    // Going backwards for 5 frames later takes 0.1 seconds off again.
    StepFrames(35);
    EXPECT_FLOAT_EQ(probe.value, 2);
    tween->Pause();
    StepFrames(10);
    EXPECT_FLOAT_EQ(probe.value, 2);
    tween->PlayBackwards();
    StepFrames(5);
    EXPECT_FLOAT_EQ(probe.value, 1);
    // The delay runs once more: 30 frames are 0.6 seconds, and the 0.1 left after it gives 1. The
    // next restart passes 0 for the delay, so 10 frames move at once and give 2.
    tween->Restart(true, -1);
    StepFrames(30);
    EXPECT_NEAR(probe.value, 1, 1e-4) << "-1 keeps the delay";
    tween->Restart(true, 0);
    StepFrames(10);
    EXPECT_FLOAT_EQ(probe.value, 2);
    tween->Complete(true);
    EXPECT_TRUE(tween->IsComplete() && tween->IsActive());
    // Pausing, going backwards and restarting told nothing, so both words come from the Complete
    // call.
    EXPECT_EQ(probe.told, "step complete ");
    tween->Rewind();
    EXPECT_FLOAT_EQ(probe.value, 0);
    // A killed tween stays dead: Play does not revive it, and the value remains at the 0 that
    // Rewind wrote.
    tween->Kill();
    tween->Play();
    StepFrames(5);
    EXPECT_FLOAT_EQ(probe.value, 0);
}

// The parts lie end to end: up from 0 to 1 second, the interval to 1.5, the callback there, and
// down to 2.5.
TEST(Sequence, PlaysItsTweensAndCallbacksInTime) {
    Probe probe;
    const auto sequence = Tweens::NewSequence();
    const auto up = probe.To(10, 1);
    sequence->Append(up);
    sequence->AppendInterval(0.5f);
    sequence->AppendCallback([&] { probe.told += "called "; });
    const auto down = probe.To(0, 1);
    // The value was 0 when this tween was built, so without a start of its own it would run from 0
    // to 0.
    down->ChangeStartValue(20);
    sequence->Append(down);
    probe.Listen(*sequence, "all ");
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);

    StepFrames(25);
    EXPECT_FLOAT_EQ(probe.value, 5) << "the later tween of the same number waits its turn";
    // 100 frames are 2 seconds, halfway through the way down from 20, hence 10. The callback at
    // 1.5 seconds has run once.
    StepFrames(75);
    EXPECT_NEAR(probe.value, 10, 1e-4);
    EXPECT_EQ(probe.told, "step complete called ");
    StepFrames(30);
    EXPECT_FLOAT_EQ(probe.value, 0);
    // At the end the inner tween tells its step and completion before the sequence around it does.
    EXPECT_EQ(probe.told, "step complete called step complete all step all complete ");

    EXPECT_THROW(Tweens::NewSequence()->Append(up), Error) << "a tween is in one sequence only";
}

// One loop takes 0.4 seconds, so 50 frames cross two seams. The second tween ends at 0, where the
// first starts, so a seam should be smooth; if the second's start of 10 were written last when a
// loop begins, the value would leap by about 10.
TEST(Sequence, StartsEachLoopWhereItsFirstTweenStartsWithoutAJump) {
    Probe probe;
    const auto sequence = Tweens::NewSequence();
    const auto up = probe.To(10, 0.2f);
    const auto down = probe.To(0, 0.2f);
    down->ChangeStartValue(10);
    sequence->Append(up).Append(down);
    sequence->loops = -1;

    float leap = 0;
    for (int frame = 0; frame < 50; ++frame) {
        const float before = probe.value;
        StepFrames(1);
        leap = std::max(leap, std::abs(probe.value - before));
    }
    EXPECT_NEAR(leap, 1, 1e-4) << "10 frames each way, a tenth of the way a frame";
}

TEST(Tweens, HoldOnlyPlayingTweensAndLetThoseOfDestroyedTargetsGo) {
    Probe probe;
    // The pointer that To returns is gone after this line, so lock() below finds the tween because
    // playing ones are held elsewhere. Once it is paused, the next frame lets it go.
    std::weak_ptr<Tween> paused = probe.To(1, 1);
    paused.lock()->Pause();
    StepFrames(1);
    EXPECT_TRUE(paused.expired());

    const auto object = SceneObject::New("moved");
    const auto move = Tweens::LocalMove(object->GetTransform(), {4, 0, 0}, 1);
    move->onKill = [&] { probe.told += "killed "; };
    // The local pointer keeps this tween alive while it is paused, and killing by target still
    // finds it, which makes two with the move.
    const auto rest = Tweens::Scale(object->GetTransform(), {2, 2, 2}, 1);
    rest->Pause();
    StepFrames(1);
    EXPECT_TRUE(Tweens::IsTweening(&object->GetTransform()));
    EXPECT_EQ(Tweens::Kill(&object->GetTransform()), 2) << "also the one that rests";
    EXPECT_EQ(probe.told, "killed ");

    const auto again = Tweens::LocalMove(object->GetTransform(), {4, 0, 0}, 1);
    again->onKill = [&] { probe.told += "again "; };
    object->DestroyNow();
    StepFrames(1);
    EXPECT_FALSE(again->IsActive());
    EXPECT_EQ(probe.told, "killed ") << "a tween dies quietly with its target";
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

// Runs two tweens of equal values side by side, one on a transform and one through a setter on a
// plain vector, and compares them after each frame.
TEST(Tweens, MoveAnObjectAsTheSameTweenThroughASetterWouldWhateverChangesOnTheWay) {
    struct Case {
        std::string name;
        int loops;
        LoopType type;
        /// At the 20th frame.
        void (*change)(Tweener<Vector3>& tween);
    };
    const auto nothing = [](Tweener<Vector3>&) {};
    // The changes capture nothing, so they fit a plain function pointer, and they act on the tween
    // they are given, so both twins get the same treatment. The nested case puts each twin in a
    // delayed sequence of its own, and the update case kills a tween from inside its own callback.
    const std::vector<Case> cases = {
        {"nothing", 1, LoopType::Restart, nothing},
        {"yoyo", 3, LoopType::Yoyo, nothing},
        {"incremental", 3, LoopType::Incremental, nothing},
        {"endless", -1, LoopType::Restart, nothing},
        {"ease", 1, LoopType::Restart, [](Tweener<Vector3>& tween) { tween.ease = Ease::InOutBack; }},
        {"time scale", 2, LoopType::Yoyo, [](Tweener<Vector3>& tween) { tween.timeScale = 2.5f; }},
        {"goto", 3, LoopType::Incremental, [](Tweener<Vector3>& tween) { tween.Goto(1.7f, true); }},
        {"end", 1, LoopType::Restart, [](Tweener<Vector3>& tween) { tween.ChangeEndValue({-3, 1, 2}); }},
        {"relative", 2, LoopType::Yoyo, [](Tweener<Vector3>& tween) { tween.SetRelative(true); }},
        {"backwards", 1, LoopType::Restart, [](Tweener<Vector3>& tween) { tween.PlayBackwards(); }},
        {"loops", -1, LoopType::Yoyo, [](Tweener<Vector3>& tween) { tween.loops = 2; }},
        {"loop type", 3, LoopType::Restart,
         [](Tweener<Vector3>& tween) { tween.loopType = LoopType::Incremental; }},
        {"delay", 1, LoopType::Restart, [](Tweener<Vector3>& tween) { tween.delay = 0.1f; }},
        {"pause", 1, LoopType::Restart, [](Tweener<Vector3>& tween) { tween.Pause(); }},
        {"pause and play", 1, LoopType::Restart, [](Tweener<Vector3>& tween) { tween.Pause(), tween.Play(); }},
        {"restart", 2, LoopType::Yoyo, [](Tweener<Vector3>& tween) { tween.Restart(); }},
        {"complete", 3, LoopType::Incremental, [](Tweener<Vector3>& tween) { tween.Complete(); }},
        {"nested", 1, LoopType::Restart,
         [](Tweener<Vector3>& tween) { Tweens::NewSequence()->Append(tween.shared_from_this()).delay = 0.1f; }},
        {"custom ease", 1, LoopType::Restart,
         [](Tweener<Vector3>& tween) { tween.customEase = [](float time, float, float, float) { return time; }; }},
        {"update", 1, LoopType::Restart,
         [](Tweener<Vector3>& tween) { tween.onUpdate = [&tween] { tween.Kill(); }; }},
    };
    for (const Case& c : cases) {
        const auto object = SceneObject::New("moved");
        Transform& transform = object->GetTransform();
        Vector3 twin{1, 2, 3};
        transform.SetLocalPosition(twin);
        const Vector3 end{5, -2, 7};
        const auto direct = Tweens::LocalMove(transform, end, 1);
        const auto throughSetter =
            Tweens::To<Vector3>([&] { return twin; }, [&](const Vector3& value) { twin = value; }, end, 1);
        for (Tweener<Vector3>* tween : {direct.get(), throughSetter.get()}) {
            tween->loops = c.loops;
            tween->loopType = c.type;
        }
        for (int frame = 0; frame < 200; ++frame) {
            // 20 steps have run by now, so the change meets a tween 0.4 seconds in.
            if (frame == 20) c.change(*direct), c.change(*throughSetter);
            StepFrames(1);
            ASSERT_EQ(transform.LocalPosition(), twin) << c.name << " at frame " << frame;
        }
        EXPECT_EQ(direct->IsActive(), throughSetter->IsActive()) << c.name;
        // The setter writes to twin, which ends with this pass, so an endless case must stop
        // first.
        Tweens::KillAll();
    }
}

TEST(Ease, RunsFromNothingToAll) {
    for (const EnumEntry& entry : EnumEntries<Ease>()) {
        const auto ease = static_cast<Ease>(entry.value);
        EXPECT_NEAR(Evaluate(ease, 0, 2), 0, 1e-5) << entry.name;
        EXPECT_NEAR(Evaluate(ease, 2, 2), 1, 1e-5) << entry.name;
    }
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 1, 2), 0.5f, 1e-5);
    // A quarter of the way in, the first half of the curve gives 2 * 0.25 * 0.25 = 0.125.
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f, 2), 0.125f, 1e-5);
    EXPECT_NE(Evaluate(Ease::InOutFlash, 0.5f, 2, 2), Evaluate(Ease::InOutQuad, 0.5f, 2));
}

}  // namespace
}  // namespace gamehost::test

namespace gamehost::test {
namespace {

TEST(VisualSequence, GeneratesOneTweenAndRestartsFromItsStartOrFromHere) {
    VisualSequence sequence;
    EXPECT_EQ(sequence.name, "Tween01");
    EXPECT_EQ(sequence.guid().size(), 36u);
    ASSERT_EQ(sequence.layers.size(), 1u);
    EXPECT_EQ(sequence.layers.front().name, "Layer 1");

    LogCapture log;
    // There are no items yet, so this gives null and logs the first of the two lines expected
    // below.
    EXPECT_EQ(sequence.GenerateTween(), nullptr);
    const auto object = SceneObject::New("slid");
    Transform& transform = object->GetTransform();
    sequence.items->push_back({.target = &transform, .field = "LocalPosition.x", .to = 10, .ease = Ease::Linear});
    ASSERT_NE(sequence.GenerateTween(), nullptr);
    EXPECT_EQ(sequence.GenerateTween(), nullptr) << "a live tween stays";
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("generated no tween"),
                                                testing::HasSubstr("has its tween already")));
    EXPECT_FALSE(sequence.IsTweenPlaying()) << "it does not play by itself";

    sequence.RestartTween();
    StepFrames(25);
    EXPECT_NEAR(transform.LocalPosition().x, 5, 1e-3);
    sequence.RestartTween();
    StepFrames(1);
    EXPECT_NEAR(transform.LocalPosition().x, 0.2f, 1e-3) << "the start that it took when it was built";
    StepFrames(24);
    // The new start is 5 and the end stays 10, so half a second gives 7.5; a plain restart would
    // give 5 again.
    sequence.RestartTweenFromHere();
    StepFrames(25);
    EXPECT_NEAR(transform.LocalPosition().x, 7.5f, 1e-3) << "on from where it stood";

    sequence.autokill = true;
    sequence.KillTween();
    // Completing at once with autokill on leaves no live tween to return, so the result is null
    // although the object did reach its end.
    EXPECT_EQ(sequence.GenerateTween(StartupBehaviour::Complete), nullptr);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 10);
}

}  // namespace
}  // namespace gamehost::test
