#include "base/Error.h"
#include "bindings/Bindings.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathMoves.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "lua/Reference.h"

namespace gamehost {
namespace {

template <class T>
Tweens::TweenerOf<T> ValueTween(TweenGetter<T> get, TweenSetter<T> set, T to, float seconds) {
    return Tweens::To<T>([get] { return get(); }, [set](const T& value) { set(value); }, std::move(to), seconds,
                         [set] { return static_cast<bool>(set); });
}

/// For plain script functions, which no typed form takes.
template <class T>
Tweens::TweenerOf<T> FunctionTween(lua::Function get, lua::Function set, T to, float seconds) {
    // A setter that reads as released later belongs to a closed state, whose tweens end quietly.
    if (!set) throw Error("a tween of a value needs a setter");
    return Tweens::To<T>([get] { return get.Call<T>(); }, [set](const T& value) { set.Call(value); },
                         std::move(to), seconds, [set] { return static_cast<bool>(set); });
}

/// A scene object stands for its transform, which its tweens move.
int KillOf(Object* target, bool complete) {
    const auto* object = dynamic_cast<SceneObject*>(target);
    return Tweens::Kill(target, complete) + (object ? Tweens::Kill(&object->GetTransform(), complete) : 0);
}

std::shared_ptr<Sequence> Self(Sequence& sequence) {
    return std::static_pointer_cast<Sequence>(sequence.shared_from_this());
}

template <class T>
void BindTweener(const Module& core, std::string_view name) {
    core.Class<Tweener<T>, Tween>(name)
        .template Method<&Tweener<T>::ChangeStartValue>("ChangeStartValue")
        .template Method<&Tweener<T>::ChangeEndValue>("ChangeEndValue")
        .template Getter<&Tweener<T>::StartValue>("StartValue")
        .template Getter<&Tweener<T>::EndValue>("EndValue")
        .template Property<&Tweener<T>::IsRelative, &Tweener<T>::SetRelative>("IsRelative");
}

/// One class of tweens for each kind of value.
void BindTweeners(const Module& core) {
    BindTweener<float>(core, "TweenerCore_float");
    BindTweener<double>(core, "TweenerCore_double");
    BindTweener<int>(core, "TweenerCore_int");
    BindTweener<unsigned>(core, "TweenerCore_uint");
    BindTweener<std::int64_t>(core, "TweenerCore_long");
    BindTweener<std::uint64_t>(core, "TweenerCore_ulong");
    BindTweener<OptionalText>(core, "TweenerCore_string");
    BindTweener<Vector2>(core, "TweenerCore_Engine_Vector2");
    BindTweener<Vector3>(core, "TweenerCore_Engine_Vector3");
    BindTweener<Vector4>(core, "TweenerCore_Engine_Vector4");
    BindTweener<Quaternion>(core, "TweenerCore_Engine_Quaternion");
    BindTweener<Color>(core, "TweenerCore_Engine_Color");
    BindTweener<Rect>(core, "TweenerCore_Engine_Rect");
    BindTweener<std::shared_ptr<RectOffset>>(core, "TweenerCore_Engine_RectOffset");
}

void BindTweenClasses(const Module& kit) {
    kit.Enum<Ease>("Ease");
    kit.Enum<LoopType>("LoopType");
    kit.Enum<TweenAnimationType>("TweenAnimationType");

    kit.Class<Tween>("Tween")
        .Method<&Tween::Play>("Play")
        .Method<&Tween::Pause>("Pause")
        .Method<&Tween::TogglePause>("TogglePause")
        .Method<&Tween::PlayBackwards>("PlayBackwards")
        .Method<&Tween::PlayForward>("PlayForward")
        .Method<&Tween::Restart>("Restart", Defaults(true, -1))
        .Method<&Tween::Rewind>("Rewind", Defaults(true))
        .Method<&Tween::Complete>("Complete", Defaults(false))
        .Method<&Tween::Kill>("Kill", Defaults(false))
        .Method<&Tween::Goto>("Goto", Defaults(false))
        .Method<&Tween::IsActive>("IsActive")
        .Method<&Tween::IsPlaying>("IsPlaying")
        .Method<&Tween::IsComplete>("IsComplete")
        .Method<&Tween::IsBackwards>("IsBackwards")
        .Method<&Tween::Duration>("Duration", Defaults(true))
        .Method<&Tween::Elapsed>("Elapsed", Defaults(true))
        .Method<&Tween::CompletedLoops>("CompletedLoops")
        .Property<&Tween::Target, &Tween::SetTarget>("Target")
        .Field<&Tween::ease>("Ease")
        .Field<&Tween::customEase>("EaseFunction")
        .Field<&Tween::delay>("Delay")
        .Field<&Tween::loops>("Loops")
        .Field<&Tween::loopType>("LoopType")
        .Field<&Tween::timeScale>("TimeScale")
        .Field<&Tween::unscaled>("IgnoreTimeScale")
        .Field<&Tween::autoKill>("AutoKill")
        .Field<&Tween::id>("Id")
        .Field<&Tween::onPlay>("OnPlay")
        .Field<&Tween::onPause>("OnPause")
        .Field<&Tween::onUpdate>("OnUpdate")
        .Field<&Tween::onStepComplete>("OnStepCompletion")
        .Field<&Tween::onComplete>("OnCompletion")
        .Field<&Tween::onKill>("OnKill");

    kit.Class<Sequence, Tween>("Sequence")
        .Method<[](Sequence& sequence, std::shared_ptr<Tween> tween) { return Self(sequence.Append(tween)); }>(
            "Append")
        .Method<[](Sequence& sequence, std::shared_ptr<Tween> tween) { return Self(sequence.Join(tween)); }>(
            "Join")
        .Method<[](Sequence& sequence, float at, std::shared_ptr<Tween> tween) {
            return Self(sequence.Insert(at, tween));
        }>("Insert")
        .Method<[](Sequence& sequence, float seconds) { return Self(sequence.AppendInterval(seconds)); }>(
            "AppendInterval")
        .Method<[](Sequence& sequence, TweenCallback<> callback) {
            return Self(sequence.AppendCallback(callback));
        }>("AppendCallback")
        .Method<[](Sequence& sequence, float at, TweenCallback<> callback) {
            return Self(sequence.InsertCallback(at, callback));
        }>("InsertCallback");

    kit.Class<TweenComponent, Behaviour>("TweenComponent")
        .Method<&TweenComponent::CreateTween>("CreateTween")
        .Method<&TweenComponent::Play>("DOPlay")
        .Method<&TweenComponent::Pause>("DOPause")
        .Method<&TweenComponent::PlayBackwards>("DOPlayBackwards")
        .Method<&TweenComponent::PlayForward>("DOPlayForward")
        .Method<&TweenComponent::Restart>("DORestart")
        .Method<&TweenComponent::Rewind>("DORewind")
        .Method<&TweenComponent::Complete>("DOComplete")
        .Method<&TweenComponent::Kill>("DOKill")
        .Getter<&TweenComponent::GetTween>("Tween")
        .Field<&TweenComponent::duration>("duration")
        .Field<&TweenComponent::delay>("delay")
        .Field<&TweenComponent::easeType>("easeType")
        .Field<&TweenComponent::loops>("loops")
        .Field<&TweenComponent::loopType>("loopType")
        .Field<&TweenComponent::id>("id")
        .Field<&TweenComponent::autoPlay>("autoPlay")
        .Field<&TweenComponent::autoKill>("autoKill");

    kit.Class<TweenAnimation, TweenComponent>("TweenAnimation")
        .Field<&TweenAnimation::animationType>("animationType")
        .Field<&TweenAnimation::isRelative>("isRelative")
        .Field<&TweenAnimation::isFrom>("isFrom")
        .Field<&TweenAnimation::endValueV3>("endValueV3")
        .Field<&TweenAnimation::endValueV2>("endValueV2")
        .Field<&TweenAnimation::endValueFloat>("endValueFloat")
        .Field<&TweenAnimation::endValueColor>("endValueColor");

    kit.Class<TweenPath, TweenComponent>("TweenPath")
        .Field<&TweenPath::wps>("wps")
        .Field<&TweenPath::isRelative>("isRelative")
        .Field<&TweenPath::orientToPath>("orientToPath");
}

void BindTweenService(const Module& kit) {
    // Plain functions tween a single-precision number or a value of the engine; the other kinds of numbers and
    // the texts take made callbacks.
    kit.Library("Tweens")
        .Method<&FunctionTween<float>>("Value")
        .Method<&FunctionTween<Vector2>>("Value")
        .Method<&FunctionTween<Vector3>>("Value")
        .Method<&FunctionTween<Vector4>>("Value")
        .Method<&FunctionTween<Quaternion>>("Value")
        .Method<&FunctionTween<Color>>("Value")
        .Method<&ValueTween<float>>("Value")
        .Method<&ValueTween<double>>("Value")
        .Method<&ValueTween<int>>("Value")
        .Method<&ValueTween<unsigned>>("Value")
        .Method<&ValueTween<std::int64_t>>("Value")
        .Method<&ValueTween<std::uint64_t>>("Value")
        .Method<&ValueTween<OptionalText>>("Value")
        .Method<&ValueTween<Vector2>>("Value")
        .Method<&ValueTween<Vector3>>("Value")
        .Method<&ValueTween<Vector4>>("Value")
        .Method<&ValueTween<Quaternion>>("Value")
        .Method<&ValueTween<Color>>("Value")
        .Method<&ValueTween<Rect>>("Value")
        .Method<&ValueTween<std::shared_ptr<RectOffset>>>("Value")
        .Method<&Tweens::NewSequence>("Sequence")
        .Method<&Tweens::Move>("Move")
        .Method<&Tweens::LocalMove>("LocalMove")
        .Method<&Tweens::Rotate>("Rotate")
        .Method<&Tweens::LocalRotate>("LocalRotate")
        .Method<&Tweens::Scale>("Scale")
        .Method<&Tweens::AnchorPos>("AnchorPos")
        .Method<&Tweens::Field>("Field")
        .Method<&Tweens::MaterialFloat>("MaterialFloat")
        .Method<&Tweens::MaterialColor>("MaterialColor")
        .Method<&Tweens::MaterialVector>("MaterialVector")
        .Method<&Tweens::GlobalFloat>("GlobalFloat")
        .Method<&KillOf>("Kill", Defaults(false))
        .Method<&Tweens::KillById>("KillById", Defaults(false))
        .Method<&Tweens::KillAll>("KillAll", Defaults(false))
        .Method<&Tweens::IsTweening>("IsTweening")
        .Method<&Tweens::PlayingCount>("PlayingCount");
}

}  // namespace

void BindTweens(Module& globals) {
    globals.Open("Engine")
        .Class<RectOffset>("RectOffset")
        .Constructor<>()
        .Constructor<int, int, int, int>()
        .Getter<&RectOffset::Horizontal>("Horizontal")
        .Getter<&RectOffset::Vertical>("Vertical")
        .Field<&RectOffset::left>("Left")
        .Field<&RectOffset::right>("Right")
        .Field<&RectOffset::top>("Top")
        .Field<&RectOffset::bottom>("Bottom");

    const Module kit = globals.Open("TweenKit");
    BindTweenClasses(kit);
    BindTweeners(kit.Open("Core"));
    BindTweenService(kit);

    globals.Library("PathTweenKit")
        .Method<[](SceneObject& object, std::vector<Vector3> points, float seconds, PathLoop loop) {
            PathMoves::Move(object, points, seconds, loop);
        }>("Move", Defaults(PathLoop::None))
        .Method<&PathMoves::Stop>("Stop");
    globals.Open("PathTweenKit").Enum<PathLoop>("LoopType");
}

}  // namespace gamehost
