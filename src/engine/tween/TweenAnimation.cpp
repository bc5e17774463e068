/*
 * Components that build a tween from their fields and steer it through methods that can also be
 * called by name. CreateTween replaces the current tween with what the subclass's Build returns,
 * paused, and copies the shared settings onto it; the controls then act on that tween for as long
 * as it is active. TweenAnimation changes one property of the object or its graphic, and TweenPath
 * leads the object through points.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/tween/PathMoves.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace gamehost {

void TweenComponent::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    // Build reads the duration, while CreateTween copies most of the other settings. Changing such
    // a field later has no effect on the tween already made.
    fields("duration", duration);
    fields("delay", delay);
    fields("easeType", easeType);
    fields("loops", loops);
    fields("loopType", loopType);
    fields("id", id);
    fields("autoPlay", autoPlay);
    fields("autoKill", autoKill);
    fields("onComplete", onComplete);
}

void TweenComponent::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("DOPlay", [this] { Play(); });
    methods("DOPause", [this] { Pause(); });
    methods("DOPlayBackwards", [this] { PlayBackwards(); });
    methods("DOPlayForward", [this] { PlayForward(); });
    methods("DORestart", [this] { Restart(); });
    methods("DORewind", [this] { Rewind(); });
    methods("DOComplete", [this] { Complete(); });
    methods("DOKill", [this] { Kill(); });
}

void TweenComponent::OnCreate() {
    // The tween takes its start values here, so they are those of the object at creation, even if
    // it is played much later.
    CreateTween();
    if (autoPlay) Play();
}

void TweenComponent::CreateTween() {
    // The old tween must go first, or two would write the same property.
    Kill();
    m_tween = Build();
    // Build gives nothing when the object lacks what the animation changes; the controls then do
    // nothing.
    if (!m_tween) return;
    // Tweens are made playing. Pausing at once leaves the start to autoPlay or a later call, and
    // nobody is told, as onPause is not set yet.
    m_tween->Pause();
    m_tween->delay = delay;
    m_tween->ease = easeType;
    m_tween->loops = loops;
    m_tween->loopType = loopType;
    m_tween->id = id;
    m_tween->autoKill = autoKill;
    // The tween is shared and may outlive the component, so the callback holds a handle and checks
    // it.
    const Handle<TweenComponent> self = this;
    m_tween->onComplete = [self] {
        if (self) self->onComplete.Invoke();
    };
}

void TweenComponent::WithTween(void (*step)(Tween&)) {
    // A tween that killed itself on completion is still held here but no longer active. Restart
    // therefore works after the end only with autoKill off.
    if (m_tween && m_tween->IsActive()) step(*m_tween);
}

void TweenComponent::Play() {
    WithTween([](Tween& tween) { tween.Play(); });
}
void TweenComponent::Pause() {
    WithTween([](Tween& tween) { tween.Pause(); });
}
void TweenComponent::PlayBackwards() {
    WithTween([](Tween& tween) { tween.PlayBackwards(); });
}
void TweenComponent::PlayForward() {
    WithTween([](Tween& tween) { tween.PlayForward(); });
}
void TweenComponent::Restart() {
    WithTween([](Tween& tween) { tween.Restart(); });
}
void TweenComponent::Rewind() {
    WithTween([](Tween& tween) { tween.Rewind(); });
}
void TweenComponent::Complete() {
    // Completes with callbacks, unlike the tween's own default, so that onComplete is invoked here
    // too.
    WithTween([](Tween& tween) { tween.Complete(true); });
}

void TweenComponent::Kill() {
    // The member is emptied before the kill, so a callback that comes back to this component finds
    // no tween. A later Play does nothing until CreateTween runs again.
    if (const auto tween = std::exchange(m_tween, nullptr)) tween->Kill();
}

void TweenAnimation::Describe(Fields& fields) {
    TweenComponent::Describe(fields);
    fields("animationType", animationType);
    fields("isRelative", isRelative);
    fields("isFrom", isFrom);
    fields("endValueV3", endValueV3);
    fields("endValueV2", endValueV2);
    fields("endValueFloat", endValueFloat);
    fields("endValueColor", endValueColor);
}

std::shared_ptr<Tween> TweenAnimation::Build() {
    Transform& transform = GetTransform();
    // Generic because the tweens differ in their value type; `end` must be of the type that the
    // tween's start value has.
    const auto ended = [this](auto tween, auto end) {
        if (isRelative) tween->SetRelative(true);
        if (isFrom) {
            const auto here = tween->StartValue();
            // Runs the tween from the given value to the present one. From a present 2 with an end
            // of 5, it goes from 5 to 2, or from 7 to 2 when relative.
            tween->ChangeStartValue(isRelative ? TweenValues::Sum(here, end) : end);
            tween->ChangeEndValue(here);
            // The end is now the object's own value and no longer an offset.
            tween->SetRelative(false);
        }
        return std::shared_ptr<Tween>(tween);
    };
    switch (animationType) {
        case TweenAnimationType::Move: return ended(Tweens::Move(transform, endValueV3, duration), endValueV3);
        case TweenAnimationType::LocalMove:
            return ended(Tweens::LocalMove(transform, endValueV3, duration), endValueV3);
        case TweenAnimationType::Rotate:
            // The tween is asked for in angles, but its values are rotations, so the end is
            // converted before it is summed or swapped.
            return ended(Tweens::Rotate(transform, endValueV3, duration), FromEulerAngles(endValueV3));
        case TweenAnimationType::LocalRotate:
            return ended(Tweens::LocalRotate(transform, endValueV3, duration), FromEulerAngles(endValueV3));
        case TweenAnimationType::Scale: return ended(Tweens::Scale(transform, endValueV3, duration), endValueV3);
        case TweenAnimationType::AnchorPos: {
            // Only a RectTransform has an anchored position; with another transform there is no
            // tween.
            auto* rect = dynamic_cast<RectTransform*>(&transform);
            return rect ? ended(Tweens::AnchorPos(*rect, endValueV2, duration), endValueV2) : nullptr;
        }
        // Both need a Graphic and share the code after the switch.
        case TweenAnimationType::Fade:
        case TweenAnimationType::Color: break;
    }
    const Handle<Graphic> graphic = GetComponent<Graphic>();
    if (!graphic) return nullptr;
    Color end = endValueColor;
    // A fade is a colour tween whose red, green and blue end as they are now. It writes whole
    // colours, so other changes to the graphic's colour are overwritten while it runs.
    if (animationType == TweenAnimationType::Fade)
        end = {graphic->GetColor().r, graphic->GetColor().g, graphic->GetColor().b, endValueFloat};
    auto tween = Tweens::To<Color>([graphic] { return graphic->GetColor(); },
                                   [graphic](const Color& color) {
                                       if (graphic) graphic->SetColor(color);
                                   },
                                   end, duration);
    // Ties the tween to the graphic, whose destruction then ends it without a callback.
    tween->SetTarget(graphic);
    return ended(tween, end);
}

void TweenPath::Describe(Fields& fields) {
    TweenComponent::Describe(fields);
    fields("wps", wps);
    fields("isRelative", isRelative);
    fields("orientToPath", orientToPath);
}

std::shared_ptr<Tween> TweenPath::Build() {
    Transform& transform = GetTransform();
    std::vector<Vector3> points = {transform.Position()};
    // Relative points are offsets from the start, not from the point before: from 1, offsets of 2
    // and 3 give 3 and 4.
    for (const Vector3& point : wps) points.push_back(isRelative ? points.front() + point : point);
    const Handle<Transform> held = &transform;
    const bool orient = orientToPath;
    // Tweening the share of the length, not each piece, lets one ease span the whole path.
    auto tween = Tweens::To<float>([] { return 0.0f; },
                                   [held, points, orient](const float& share) {
                                       if (!held) return;
                                       const Vector3 next = PointAlong(points, share);
                                       // Measured before the object is moved, so it points the way
                                       // it is about to go, also when playing backwards.
                                       const Vector3 way = next - held->Position();
                                       // The first step may not move the object at all, and a
                                       // direction of no length gives no rotation to look along.
                                       if (orient && glm::length(way) > 1e-5f)
                                           held->SetRotation(LookRotation(way));
                                       held->SetPosition(next);
                                   },
                                   1.0f, duration);
    tween->SetTarget(held);
    return tween;
}

}  // namespace gamehost
