/*
 * Measures what running tweens and animators cost in a frame. Each speed row pairs an engine
 * benchmark with a bare Behaviour that computes and writes the same positions, so the ratio shows
 * what the engine adds. Both sides clear the scenes, build their objects, step two frames untimed
 * and then time batches of ten frames. The last row counts allocations once nothing moves any
 * more. The constants at the end register the rows.
 */
#include "Bench.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

constexpr int kTweens = 2000;
constexpr int kAnimators = 1000;
/// Long enough that nothing ends while it is measured.
constexpr float kForever = 1e6f;

Vector3 EndOf(int i) {
    return {static_cast<float>(i), 100, 0};
}

/// Each tween has a length of its own, as the tweens of a game do.
float DurationOf(int i) {
    // Up to 1,001,999 a float still holds every whole number, so the 2,000 lengths stay distinct.
    return kForever + static_cast<float>(i);
}

/// Eases and writes the positions that the tweens would, in one loop.
struct BareMover : Behaviour {
    std::vector<Handle<Transform>> transforms;
    float elapsed = 0;

    void OnFrame() override {
        elapsed += Time::Delta();
        for (int i = 0; i < kTweens; ++i) {
            const float t = Evaluate(Ease::OutQuad, elapsed, DurationOf(i));
            transforms[i]->SetLocalPosition(glm::mix(Vector3(), EndOf(i), t));
        }
    }
};

void RunningTweens(benchmark::State& state) {
    // The library calls this function again with more iterations until the time is enough, and the
    // other side runs in the same process, so the objects of earlier calls must go or they would
    // be stepped too.
    Scenes::DestroyAll();
    for (int i = 0; i < kTweens; ++i)
        Tweens::LocalMove(SceneObject::New("moved")->GetTransform(), EndOf(i), DurationOf(i));
    test::StepFrames(2);
    for (auto _ : state) test::StepFrames(10);
}

void BareLoop(benchmark::State& state) {
    Scenes::DestroyAll();
    const auto mover = SceneObject::New("mover")->AddComponent<BareMover>();
    for (int i = 0; i < kTweens; ++i) mover->transforms.emplace_back(&SceneObject::New("moved")->GetTransform());
    test::StepFrames(2);
    for (auto _ : state) test::StepFrames(10);
}

// A null clip, when `withClip` is false, gives an animator a state to be in but nothing to write.
// Both tracks share one curve, which rises from 0 to `kForever`, so a playing animator has a new
// value on every frame.
Handle<AnimatorController> TwoTracks(bool withClip) {
    const auto clip = Asset::New<AnimationClip>();
    clip->length = kForever;
    for (const char* field : {"LocalPosition.x", "LocalPosition.y"})
        clip->tracks.push_back({"", "Transform", field, Curve({{0, 0, 1, 1}, {kForever, kForever, 1, 1}})});
    const auto controller = Asset::New<AnimatorController>();
    controller->layers = {{"Base", {{"Play", withClip ? clip : nullptr}}, {}}};
    controller->OnFieldsChanged();
    return controller;
}

/// Writes what a two-track clip writes, through the setters.
struct BareClip : Behaviour {
    Curve x = Curve({{0, 0, 1, 1}, {kForever, kForever, 1, 1}});
    float elapsed = 0;

    void OnFrame() override {
        elapsed += Time::Delta();
        Transform& transform = GetTransform();
        Vector3 position = transform.LocalPosition();
        position.x = x.Evaluate(elapsed);
        // Set after x and again after y: two tracks count as two writes.
        transform.SetLocalPosition(position);
        position.y = x.Evaluate(elapsed);
        transform.SetLocalPosition(position);
    }
};

void PlayingAnimators(benchmark::State& state) {
    Scenes::DestroyAll();
    const auto controller = TwoTracks(true);
    for (int i = 0; i < kAnimators; ++i)
        SceneObject::New("animated")->AddComponent<Animator>()->SetController(controller);
    test::StepFrames(2);
    for (auto _ : state) test::StepFrames(10);
}

void SetterWrites(benchmark::State& state) {
    Scenes::DestroyAll();
    for (int i = 0; i < kAnimators; ++i) SceneObject::New("animated")->AddComponent<BareClip>();
    test::StepFrames(2);
    for (auto _ : state) test::StepFrames(10);
}

double IdleAllocations() {
    Scenes::DestroyAll();
    const auto idle = TwoTracks(false);
    for (int i = 0; i < kAnimators; ++i) {
        SceneObject::New("idle")->AddComponent<Animator>()->SetController(idle);
        Tweens::LocalMove(SceneObject::New("arrived")->GetTransform(), EndOf(i), 0.01f);
    }
    // Steps past the set-up and the short tweens before the first reading: at 2 ms a frame or
    // more, five frames cover their 0.01 seconds.
    test::StepFrames(5);
    const std::size_t before = Allocations();
    test::StepFrames(100);
    return static_cast<double>(Allocations() - before);
}

const Ratio tweens("Tweens: 2,000 running position tweens / a bare loop that eases and writes them", 1.5,
                   RunningTweens, BareLoop);
const Ratio animators("Animators: 1,000 playing a two-track clip / the same writes through the setters", 2,
                      PlayingAnimators, SetterWrites);
const Count idle("Animation: allocations in 100 frames of 1,000 idle animators and finished tweens", 0,
                 IdleAllocations);

}  // namespace
}  // namespace gamehost::bench
