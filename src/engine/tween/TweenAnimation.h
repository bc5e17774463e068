#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/EngineEvent.h"
#include "engine/tween/Tweens.h"

namespace gamehost {

/// A tween that a template sets up on its object: built when the component is created, and played then unless
/// `autoPlay` is off. It is killed with the component.
class TweenComponent : public Behaviour {
public:
    float duration = 1;
    float delay = 0;
    Ease easeType = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool autoPlay = true;
    bool autoKill = true;
    EngineEvent<> onComplete;

    /// Empty until it is built, and again once killed.
    const std::shared_ptr<Tween>& GetTween() const { return m_tween; }
    /// Builds the tween anew, paused.
    void CreateTween();

    void Play();
    void Pause();
    void PlayBackwards();
    void PlayForward();
    void Restart();
    void Rewind();
    void Complete();
    void Kill();

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

protected:
    TweenComponent() = default;

    /// A playing tween with a target, or empty when the object lacks what it needs.
    virtual std::shared_ptr<Tween> Build() = 0;

    void OnCreate() override;
    void OnDestroy() override { Kill(); }

private:
    /// Runs `step` on a live tween.
    void WithTween(void (*step)(Tween&));

    std::shared_ptr<Tween> m_tween;
};

/// What a `TweenAnimation` moves.
enum class TweenAnimationType { Move, LocalMove, Rotate, LocalRotate, Scale, AnchorPos, Fade, Color };

/// Moves, turns, scales or colours its object. Vector ends are `endValueV3` (or `endValueV2` for the anchored
/// position), the fade's end is `endValueFloat`, the colour's `endValueColor`; the last two act on the object's
/// graphic.
class TweenAnimation : public TweenComponent {
public:
    TweenAnimationType animationType = TweenAnimationType::LocalMove;
    /// The end is added to the start.
    bool isRelative = false;
    /// Goes from the end to where the object is.
    bool isFrom = false;
    Vector3 endValueV3{};
    Vector2 endValueV2{};
    float endValueFloat = 0;
    Color endValueColor{1, 1, 1, 1};

    void Describe(Fields& fields) override;

protected:
    std::shared_ptr<Tween> Build() override;
};

/// Moves its object through points in the world at an even speed.
class TweenPath : public TweenComponent {
public:
    TweenPath() { easeType = Ease::Linear; }

    std::vector<Vector3> wps;
    /// The points are offsets from where the object starts.
    bool isRelative = false;
    /// Turns the object to look along the way.
    bool orientToPath = false;

    void Describe(Fields& fields) override;

protected:
    std::shared_ptr<Tween> Build() override;
};

}  // namespace gamehost
