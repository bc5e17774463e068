/*
 * Behaviours write each life-cycle step they receive into one shared string, and the tests compare
 * that string with the exact order expected. A test builds objects, advances the loop with
 * StepFrames, then reads the record through TakeTrace, which also empties it for the next
 * comparison. The meddle hook lets a test act from inside a step, for example to destroy the
 * object being stepped. Routines, timed calls and assets write into the same string, so their
 * order relative to the steps can be checked too.
 */
#include <gmock/gmock.h>

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"
#include "support/Frames.h"

namespace gamehost::test {
namespace {

// Each entry ends in a space, which is why the expected strings end in one as well.
std::string trace;
/// Runs inside every step of every probe.
std::function<void(Behaviour&, std::string_view step)> meddle;

void Note(std::string_view what) {
    trace += Format("{0} ", what);
}

std::string TakeTrace() {
    return std::exchange(trace, {});
}

struct Probe : Behaviour {
    // The note is written before meddle runs, so the step is on record even if the hook throws or
    // destroys this probe, and Name() is read while the object still exists.
    void Step(std::string_view step) {
        Note(Format("{0}.{1}", Name(), step));
        if (meddle) meddle(*this, step);
    }
    void OnCreate() override { Step("create"); }
    void OnEnable() override { Step("enable"); }
    void OnStart() override { Step("start"); }
    void OnPhysicsStep() override { Step("physics"); }
    void OnFrame() override { Step("frame"); }
    void OnLateFrame() override { Step("late"); }
    void OnQuit() override { Step("quit"); }
    void OnDisable() override { Step("disable"); }
    void OnDestroy() override { Step("destroy"); }
};

struct Louder : Probe {
    void OnFrame() override { Step("louder"); }
};
// With no override of its own it should run Louder's step, which shows up as "c.louder" and not
// "c.frame".
struct Inheriting : Louder {};
/// Its override is out of reach of the frame's own calls.
class Hidden : public Behaviour {
    // The override is private, but access is checked against the static type, so a virtual call
    // through Behaviour still reaches it.
    void OnFrame() override { Note(Format("{0}.hidden", Name())); }
};

struct Runner : Behaviour {
    Routine Forever() {
        // The loop never ends by itself, so "unwound" can only come from the coroutine's frame
        // being destroyed while it is suspended.
        const ScopeExit ended([] { Note("unwound"); });
        while (true) co_await NextFrame{};
    }
};

template <class T>
Handle<T> Make(std::string name = "runner") {
    return SceneObject::New(std::move(name))->AddComponent<T>();
}

// Both parameters are taken by value because they live in the coroutine's frame; a reference to a
// caller's temporary would dangle after the first suspension. Wait may itself be a Routine, which
// gives a nested wait.
template <class Wait>
Routine NoteAfter(Wait wait, std::string what) {
    co_await std::move(wait);
    Note(what);
}

TEST(LifeCycle, StepsComeInOrder) {
    const auto hidden = SceneObject::New("a");
    hidden->SetActive(false);
    // Nothing is noted while the owner is inactive: a.create appears only after SetActive(true),
    // and so after b's steps.
    hidden->AddComponent<Probe>();
    Make<Probe>("b");
    hidden->SetActive(true);
    EXPECT_EQ(TakeTrace(), "b.create b.enable a.create a.enable ");

    StepFrames();
    // Steps go phase by phase across all probes, not probe by probe. Here a comes first although
    // it was enabled last.
    EXPECT_EQ(TakeTrace(), "a.start b.start a.physics b.physics a.frame b.frame a.late b.late ");
    MainLoop::Shutdown();
    // Both probes hear of the quit before either is disabled, and each one's disable is followed
    // directly by its destroy.
    EXPECT_EQ(TakeTrace(), "a.quit b.quit b.disable b.destroy a.disable a.destroy ");
}

TEST(LifeCycle, EachBehaviourRunsTheStepsOfItsOwnClass) {
    Make<Louder>("a");
    Make<Hidden>("b");
    Make<Inheriting>("c");
    Make<Probe>("d");
    StepFrames();
    EXPECT_EQ(TakeTrace(),
              "a.create a.enable c.create c.enable d.create d.enable a.start c.start d.start "
              "a.physics c.physics d.physics a.louder b.hidden c.louder d.frame a.late c.late d.late ");
}

TEST(LifeCycle, WhatIsAddedDuringAFrameStartsAtTheNextEvenAfterAnError) {
    meddle = [](Behaviour& probe, std::string_view step) {
        // The comma makes b before the error leaves a's start step. So b is created and enabled
        // within that step, but has no start, physics or frame step until the next frame.
        if (probe.Name() == "a" && step == "start") Make<Probe>("b"), throw Error("broken start");
    };
    Make<Probe>("a");
    LogCapture log;
    StepFrames();
    EXPECT_EQ(TakeTrace(), "a.create a.enable a.start b.create b.enable a.physics a.frame a.late ");
    // The error ends only the step that threw it: it is logged once, and a still gets its physics,
    // frame and late steps.
    EXPECT_THAT(log.lines, testing::ElementsAre("broken start"));
    StepFrames();
    EXPECT_THAT(TakeTrace(), testing::StartsWith("b.start "));
}

TEST(LifeCycle, AComponentMayDestroyOrDeactivateAnythingInAnyStep) {
    const std::function<void(Behaviour&)> actions[] = {
        [](Behaviour& probe) { probe.DestroyNow(); },
        [](Behaviour& probe) { probe.Owner().DestroyNow(); },
        [](Behaviour& probe) { probe.Owner().Root().DestroyNow(); },
        [](Behaviour& probe) { probe.Owner().SetActive(false); },
    };
    for (const auto& action : actions) {
        for (const std::string_view when : {"create", "enable", "start", "frame", "disable", "destroy"}) {
            // The conditional needs void on both sides, since action returns nothing.
            meddle = [&](Behaviour& probe, std::string_view step) { step == when ? action(probe) : void(); };
            const auto parent = SceneObject::New("parent");
            const auto child = SceneObject::New("p", parent.Get());
            child->AddComponent<Probe>();
            StepFrames(2);
            // Deactivating leaves the child alive, so it is destroyed here to complete its trace.
            // After the other actions the handle is usually empty by now.
            if (child) child->Destroy();
            StepFrames(2);

            const std::string steps = TakeTrace();
            // Whatever the action, create comes first, destroy comes once and last, and a disable
            // appears exactly when an enable did. Destroying in "create" gives just "p.create
            // p.destroy ".
            EXPECT_THAT(steps, testing::MatchesRegex(
                                   "p.create (p.enable (p.(start|physics|frame|late) )*p.disable )?p.destroy "))
                << when;
        }
    }
}

TEST(LifeCycle, DestructionComesBeforeDrawingAndEndOfFrameWaitersAfterIt) {
    MainLoop::On(MainLoop::Phase::Draw, [] { Note("draw"); });
    const auto runner = Make<Runner>();
    const auto doomed = Make<Probe>("a");
    runner->StartRoutine(NoteAfter(NoteAfter(NextFrame{}, "frame"), "nested"));
    runner->StartRoutine(NoteAfter(EndOfFrame{}, "first"));
    runner->StartRoutine(NoteAfter(EndOfFrame{}, "second"));
    // Disabling now puts a.disable into the part of the trace dropped below, so only a.destroy
    // remains for the frame.
    doomed->SetEnabled(false);
    doomed->Owner().Destroy();
    TakeTrace();

    StepFrames();
    // The outer routine goes on in the same frame in which its inner one finishes, and the two
    // end-of-frame waiters resume in the order they were started.
    EXPECT_EQ(TakeTrace(), "frame nested a.destroy draw first second ");
    // A handle turns false once its object is destroyed, and using it then throws.
    EXPECT_FALSE(doomed);
    EXPECT_THROW(doomed->Name(), Error);
}

Routine Failing() {
    // Waiting first makes the error arise when the loop resumes the routine, not inside the
    // StartRoutine call.
    co_await NextFrame{};
    throw Error("nested failure");
}

TEST(Routines, AWaiterGoesOnAfterItsNestedRoutineFailsOrLosesItsObject) {
    const auto runner = Make<Runner>();
    const auto other = Make<Runner>();
    LogCapture log;
    runner->StartRoutine(NoteAfter(Failing(), "survived"));
    // Forever belongs to other though runner awaits it, so destroying other unwinds it and lets
    // the waiter go on.
    runner->StartRoutine(NoteAfter(other->Forever(), "outlived"));
    other->Owner().Destroy();
    StepFrames(2);
    EXPECT_EQ(TakeTrace(), "survived unwound outlived ");
    // Only the thrown error is logged; losing the object is not reported as a failure.
    EXPECT_THAT(log.lines, testing::ElementsAre("nested failure"));
}

TEST(Routines, EndWithTheirHandleOrObjectWhileTimedCallsGoOn) {
    const auto runner = Make<Runner>();
    runner->StartRoutine(runner->Forever()).Stop();
    // The guard must already exist for this note, so StartRoutine runs the body up to its first
    // wait before it returns.
    EXPECT_EQ(TakeTrace(), "unwound ");

    const RoutineHandle routine = runner->StartRoutine(runner->Forever());
    runner->CallAfter(0.1f, [] { Note("timed"); });
    runner->Owner().Destroy(0.2f);
    runner->CallAfter(0.3f, [] { Note("too late"); });
    // Deactivation ends the routine at once, but the timed calls and the delayed destruction keep
    // counting.
    runner->Owner().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    StepFrames(4);
    EXPECT_EQ(TakeTrace(), "unwound ");
    StepFrames();
    // Four frames fall short of 0.1 s and the fifth reaches it, while the object still has time
    // left before 0.2 s.
    EXPECT_TRUE(runner && TakeTrace() == "timed ");
    StepFrames(20);
    // The object went at 0.2 s, so the call due at 0.3 s was dropped with it.
    EXPECT_TRUE(!runner && trace.empty());
}

TEST(Assets, LiveWhileAHandleRefersToThem) {
    struct Link : Asset {
        void OnDestroy() override { Note("freed"); }
        Handle<Asset> next;
    };
    auto first = Asset::New<Link>();
    // The second asset is held by nothing but this field, so it must survive as long as the first
    // does.
    first->next = Asset::New<Link>();
    StepFrames();
    EXPECT_EQ(TakeTrace(), "");
    first = nullptr;
    StepFrames();
    // Freeing the first drops its handle to the second, and both go within a single frame.
    EXPECT_EQ(TakeTrace(), "freed freed ");
}

}  // namespace
}  // namespace gamehost::test
