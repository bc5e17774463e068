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

/// Asks after the same tweens that `KillOf` would stop.
bool IsTweeningOf(const Object* target) {
    const auto* object = dynamic_cast<const SceneObject*>(target);
    return Tweens::IsTweening(target) || (object && Tweens::IsTweening(&object->GetTransform()));
}

std::shared_ptr<Sequence> Self(Sequence& sequence) {
    return std::static_pointer_cast<Sequence>(sequence.shared_from_this());
}

template <class T>
void BindTweener(const Module& core, std::string_view name) {
    core.Class<Tweener<T>, Tween>(name)
        // (start) Makes it start from that value, from its next step on.
        .template Method<&Tweener<T>::ChangeStartValue>("ChangeStartValue")
        // (end) Makes it end at that value, from its next step on.
        .template Method<&Tweener<T>::ChangeEndValue>("ChangeEndValue")
        // Where it starts from: the value read when it was made, unless changed.
        .template Getter<&Tweener<T>::StartValue>("StartValue")
        // Where it ends, or how far it goes from the start when relative.
        .template Getter<&Tweener<T>::EndValue>("EndValue")
        // Whether the end is an offset from the start, false by default; a text or a rotation ends at its end all
        // the same.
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
        // Plays it on from where it is, telling `OnPlay`; nothing for a killed tween, one that plays, or a
        // complete one that would play forwards.
        .Method<&Tween::Play>("Play")
        // Stops it where it is, telling `OnPause` if it played.
        .Method<&Tween::Pause>("Pause")
        // Pauses it when it plays, or plays it.
        .Method<&Tween::TogglePause>("TogglePause")
        // Plays it towards its start, where it stops.
        .Method<&Tween::PlayBackwards>("PlayBackwards")
        // Plays it towards its end.
        .Method<&Tween::PlayForward>("PlayForward")
        // (includeDelay, changeDelayTo) Plays it forwards from its start, after its delay again unless
        // includeDelay is false; a changeDelayTo of 0 or more becomes the delay first.
        .Method<&Tween::Restart>("Restart", Defaults(true, -1))
        // (includeDelay) Moves it back to its start, paused, without its callbacks; with includeDelay it waits its
        // delay again once played.
        .Method<&Tween::Rewind>("Rewind", Defaults(true))
        // (withCallbacks) Moves it to its end at once, telling its callbacks if asked, and kills it when
        // `AutoKill` is set; an endless tween does not complete.
        .Method<&Tween::Complete>("Complete", Defaults(false))
        // (complete) Stops it for good, first completing it with its callbacks if asked, and tells `OnKill`.
        .Method<&Tween::Kill>("Kill", Defaults(false))
        // (position, andPlay) Moves it to a position in seconds after its delay, without its callbacks; paused
        // unless andPlay.
        .Method<&Tween::Goto>("Goto", Defaults(false))
        // Whether it has not been killed yet.
        .Method<&Tween::IsActive>("IsActive")
        // Whether it plays now.
        .Method<&Tween::IsPlaying>("IsPlaying")
        // Whether it stands at its end, not killed.
        .Method<&Tween::IsComplete>("IsComplete")
        // Whether it plays, or would play, towards its start.
        .Method<&Tween::IsBackwards>("IsBackwards")
        // (includeLoops) Its length in seconds without the delay: of all its loops (infinite when endless), or of
        // one.
        .Method<&Tween::Duration>("Duration", Defaults(true))
        // (includeLoops) Where it stands, in seconds after its delay: in all, or within the loop under way.
        .Method<&Tween::Elapsed>("Elapsed", Defaults(true))
        // How many of its loops it has finished.
        .Method<&Tween::CompletedLoops>("CompletedLoops")
        // The object it belongs to, nil for none: it is killed without a word once that is destroyed, and
        // `Tweens.Kill` of that object finds it.
        .Property<&Tween::Target, &Tween::SetTarget>("Target")
        // The shape of its progress within each loop; `OutQuad` by default.
        .Field<&Tween::ease>("Ease")
        // A function of (time, duration, overshoot, period) to progress that takes the place of `Ease`; nil for
        // none.
        .Field<&Tween::customEase>("EaseFunction")
        // Seconds it waits before its first loop.
        .Field<&Tween::delay>("Delay")
        // How many times it plays, 1 by default; -1 for endless.
        .Field<&Tween::loops>("Loops")
        // How its loops go round: from the start, there and back, or on from the last end.
        .Field<&Tween::loopType>("LoopType")
        // How fast it plays, by what its time is multiplied; 1 by default.
        .Field<&Tween::timeScale>("TimeScale")
        // Whether it runs on real time, whatever the game's time scale.
        .Field<&Tween::unscaled>("IgnoreTimeScale")
        // Whether it is killed once it completes, true by default; otherwise it stays, complete, while it is held.
        .Field<&Tween::autoKill>("AutoKill")
        // What `Tweens.KillById` finds it by; empty for none.
        .Field<&Tween::id>("Id")
        // Called each time it begins to play.
        .Field<&Tween::onPlay>("OnPlay")
        // Called each time it is paused while playing.
        .Field<&Tween::onPause>("OnPause")
        // Called after each step that it plays.
        .Field<&Tween::onUpdate>("OnUpdate")
        // Called at the end of each loop.
        .Field<&Tween::onStepComplete>("OnStepCompletion")
        // Called once it reaches its end.
        .Field<&Tween::onComplete>("OnCompletion")
        // Called when it is killed; not when it ends quietly with its target.
        .Field<&Tween::onKill>("OnKill");

    kit.Class<Sequence, Tween>("Sequence")
        // (tween) Puts the tween after all that is there, and gives the sequence back; a nil, killed, endless or
        // nested tween is an error.
        .Method<[](Sequence& sequence, std::shared_ptr<Tween> tween) { return Self(sequence.Append(tween)); }>(
            "Append")
        // (tween) Puts the tween at the start of the one put in last, and gives the sequence back; it takes what
        // `Append` takes.
        .Method<[](Sequence& sequence, std::shared_ptr<Tween> tween) { return Self(sequence.Join(tween)); }>(
            "Join")
        // (at, tween) Puts the tween at a time in seconds from the start, and gives the sequence back; it takes
        // what `Append` takes.
        .Method<[](Sequence& sequence, float at, std::shared_ptr<Tween> tween) {
            return Self(sequence.Insert(at, tween));
        }>("Insert")
        // (seconds) Adds a wait of that many seconds at the end, and gives the sequence back.
        .Method<[](Sequence& sequence, float seconds) { return Self(sequence.AppendInterval(seconds)); }>(
            "AppendInterval")
        // (callback) Calls the function each time the sequence passes what is now its end, and gives the sequence
        // back.
        .Method<[](Sequence& sequence, TweenCallback<> callback) {
            return Self(sequence.AppendCallback(callback));
        }>("AppendCallback")
        // (at, callback) Calls the function each time the sequence passes a time in seconds from its start, and
        // gives the sequence back.
        .Method<[](Sequence& sequence, float at, TweenCallback<> callback) {
            return Self(sequence.InsertCallback(at, callback));
        }>("InsertCallback");

    kit.Class<TweenComponent, Behaviour>("TweenComponent")
        // Kills its tween and builds it anew, paused, from its fields.
        .Method<&TweenComponent::CreateTween>("CreateTween")
        // Plays its tween, if it has a live one.
        .Method<&TweenComponent::Play>("DOPlay")
        // Pauses its tween, if it has a live one.
        .Method<&TweenComponent::Pause>("DOPause")
        // Plays its tween towards its start, if it has a live one.
        .Method<&TweenComponent::PlayBackwards>("DOPlayBackwards")
        // Plays its tween towards its end, if it has a live one.
        .Method<&TweenComponent::PlayForward>("DOPlayForward")
        // Plays its tween again from its start, after its delay, if it has a live one.
        .Method<&TweenComponent::Restart>("DORestart")
        // Moves its tween back to its start, paused, if it has a live one.
        .Method<&TweenComponent::Rewind>("DORewind")
        // Moves its tween to its end at once with its callbacks, if it has a live one.
        .Method<&TweenComponent::Complete>("DOComplete")
        // Kills its tween and lets go of it.
        .Method<&TweenComponent::Kill>("DOKill")
        // The tween it built; nil before then, after `DOKill`, or when its object lacks what it moves.
        .Getter<&TweenComponent::GetTween>("Tween")
        // Seconds of one loop. Like each field, it is read when the tween is built: as the component is made, or
        // by `CreateTween`.
        .Field<&TweenComponent::duration>("duration")
        // Seconds the tween waits before its first loop.
        .Field<&TweenComponent::delay>("delay")
        // The shape of the progress; `OutQuad` by default, `Linear` for a path.
        .Field<&TweenComponent::easeType>("easeType")
        // How many times the tween plays; -1 for endless.
        .Field<&TweenComponent::loops>("loops")
        // How the loops go round.
        .Field<&TweenComponent::loopType>("loopType")
        // What `Tweens.KillById` finds the tween by; empty for none.
        .Field<&TweenComponent::id>("id")
        // Whether the tween plays once the component is made; true by default.
        .Field<&TweenComponent::autoPlay>("autoPlay")
        // Whether the tween is killed once it completes; true by default.
        .Field<&TweenComponent::autoKill>("autoKill");

    kit.Class<TweenAnimation, TweenComponent>("TweenAnimation")
        // What it moves: the position, the local position, the rotation, the local rotation, the scale or the
        // anchored position of its object, or the opacity or colour of its object's graphic.
        .Field<&TweenAnimation::animationType>("animationType")
        // Whether the end is added to where the object is.
        .Field<&TweenAnimation::isRelative>("isRelative")
        // Whether it goes from the end to where the object is, rather than from there to the end.
        .Field<&TweenAnimation::isFrom>("isFrom")
        // The end of a move, a scale, or a rotation in degrees about each axis.
        .Field<&TweenAnimation::endValueV3>("endValueV3")
        // The end of a move of the anchored position.
        .Field<&TweenAnimation::endValueV2>("endValueV2")
        // The opacity that a fade ends at, from 0 to 1.
        .Field<&TweenAnimation::endValueFloat>("endValueFloat")
        // The colour that a change of colour ends at; white by default.
        .Field<&TweenAnimation::endValueColor>("endValueColor");

    kit.Class<TweenPath, TweenComponent>("TweenPath")
        // The points of the world it goes through in turn, from where the object is.
        .Field<&TweenPath::wps>("wps")
        // Whether the points are offsets from where the object starts.
        .Field<&TweenPath::isRelative>("isRelative")
        // Whether the object turns to look along its way.
        .Field<&TweenPath::orientToPath>("orientToPath");
}

void BindTweenService(const Module& kit) {
    // Plain functions tween a single-precision number or a value of the engine; the other kinds of numbers and
    // the texts take made callbacks.
    kit.Library("Tweens")
        // (get, set, to, seconds) A playing tween of a number from what get gives now to `to` in that many
        // seconds, written through set; a nil set is an error.
        .Method<&FunctionTween<float>>("Value")
        // (get, set, to, seconds) A playing tween of a vector from what get gives now to `to` in that many
        // seconds, written through set; a nil set is an error.
        .Method<&FunctionTween<Vector2>>("Value")
        // (get, set, to, seconds) A playing tween of a vector from what get gives now to `to` in that many
        // seconds, written through set; a nil set is an error.
        .Method<&FunctionTween<Vector3>>("Value")
        // (get, set, to, seconds) A playing tween of a vector from what get gives now to `to` in that many
        // seconds, written through set; a nil set is an error.
        .Method<&FunctionTween<Vector4>>("Value")
        // (get, set, to, seconds) A playing tween of a rotation, along the shortest arc, from what get gives now
        // to `to` in that many seconds, written through set; a nil set is an error.
        .Method<&FunctionTween<Quaternion>>("Value")
        // (get, set, to, seconds) A playing tween of a colour from what get gives now to `to` in that many
        // seconds, written through set; a nil set is an error.
        .Method<&FunctionTween<Color>>("Value")
        // (get, set, to, seconds) A playing tween of a number from what get gives now to `to` in that many
        // seconds, written through set.
        .Method<&ValueTween<float>>("Value")
        // (get, set, to, seconds) A playing tween of a number in double precision from what get gives now to `to`
        // in that many seconds, written through set.
        .Method<&ValueTween<double>>("Value")
        // (get, set, to, seconds) A playing tween of an integer, rounded to the nearest from what get gives now to
        // `to` in that many seconds, written through set.
        .Method<&ValueTween<int>>("Value")
        // (get, set, to, seconds) A playing tween of an integer of 0 or more, rounded to the nearest from what get
        // gives now to `to` in that many seconds, written through set.
        .Method<&ValueTween<unsigned>>("Value")
        // (get, set, to, seconds) A playing tween of a 64-bit integer, rounded to the nearest from what get gives
        // now to `to` in that many seconds, written through set.
        .Method<&ValueTween<std::int64_t>>("Value")
        // (get, set, to, seconds) A playing tween of an unsigned 64-bit integer, rounded to the nearest from what
        // get gives now to `to` in that many seconds, written through set.
        .Method<&ValueTween<std::uint64_t>>("Value")
        // (get, set, to, seconds) A playing tween of a text, which grows character by character to the end's text,
        // from what get gives now to `to` in that many seconds, written through set.
        .Method<&ValueTween<OptionalText>>("Value")
        // (get, set, to, seconds) A playing tween of a vector from what get gives now to `to` in that many
        // seconds, written through set.
        .Method<&ValueTween<Vector2>>("Value")
        // (get, set, to, seconds) A playing tween of a vector from what get gives now to `to` in that many
        // seconds, written through set.
        .Method<&ValueTween<Vector3>>("Value")
        // (get, set, to, seconds) A playing tween of a vector from what get gives now to `to` in that many
        // seconds, written through set.
        .Method<&ValueTween<Vector4>>("Value")
        // (get, set, to, seconds) A playing tween of a rotation, along the shortest arc, from what get gives now
        // to `to` in that many seconds, written through set.
        .Method<&ValueTween<Quaternion>>("Value")
        // (get, set, to, seconds) A playing tween of a colour from what get gives now to `to` in that many
        // seconds, written through set.
        .Method<&ValueTween<Color>>("Value")
        // (get, set, to, seconds) A playing tween of a rectangle from what get gives now to `to` in that many
        // seconds, written through set.
        .Method<&ValueTween<Rect>>("Value")
        // (get, set, to, seconds) A playing tween of four distances, each rounded to the nearest, from what get
        // gives now to `to` in that many seconds, written through set.
        .Method<&ValueTween<std::shared_ptr<RectOffset>>>("Value")
        // An empty playing sequence, which begins to move at the next frame.
        .Method<&Tweens::NewSequence>("Sequence")
        // (transform, to, seconds) A playing tween of the position in the world to `to`, whose target is the
        // transform.
        .Method<&Tweens::Move>("Move")
        // (transform, to, seconds) A playing tween of the local position to `to`, whose target is the transform.
        .Method<&Tweens::LocalMove>("LocalMove")
        // (transform, to, seconds) A playing tween of the rotation in the world to those angles in degrees, whose
        // target is the transform.
        .Method<&Tweens::Rotate>("Rotate")
        // (transform, to, seconds) A playing tween of the local rotation to those angles in degrees, whose target
        // is the transform.
        .Method<&Tweens::LocalRotate>("LocalRotate")
        // (transform, to, seconds) A playing tween of the local scale to `to`, whose target is the transform.
        .Method<&Tweens::Scale>("Scale")
        // (transform, to, seconds) A playing tween of the anchored position to `to`, whose target is the
        // transform.
        .Method<&Tweens::AnchorPos>("AnchorPos")
        // (object, path, to, seconds) A playing tween of a number of the object by the path that templates use,
        // such as "AnchoredPosition.y", whose target is the object; a path that names no number is an error.
        .Method<&Tweens::Field>("Field")
        // (material, name, to, seconds) A playing tween of the number of that name in the material, its target.
        .Method<&Tweens::MaterialFloat>("MaterialFloat")
        // (material, name, to, seconds) A playing tween of the colour of that name in the material, its target.
        .Method<&Tweens::MaterialColor>("MaterialColor")
        // (material, name, to, seconds) A playing tween of the vector of that name in the material, its target.
        .Method<&Tweens::MaterialVector>("MaterialVector")
        // (name, to, seconds) A playing tween of the number of that name that every shader sees.
        .Method<&Tweens::GlobalFloat>("GlobalFloat")
        // (target, complete) Kills the tweens of the target, and of its transform when it is a scene object,
        // playing or not, completing them first with their callbacks if asked; how many. Nil kills none.
        .Method<&KillOf>("Kill", Defaults(false))
        // (id, complete) Kills the tweens of that id, playing or not, completing them first if asked; how many. An
        // empty id kills none.
        .Method<&Tweens::KillById>("KillById", Defaults(false))
        // (complete) Kills every tween, playing or not, completing them first if asked; how many.
        .Method<&Tweens::KillAll>("KillAll", Defaults(false))
        // (target) Whether a tween of the target plays, or of its transform when it is a scene object; false for
        // nil.
        .Method<&IsTweeningOf>("IsTweening")
        // How many tweens play now, not counting those inside sequences.
        .Method<&Tweens::PlayingCount>("PlayingCount");
}

}  // namespace

void BindTweens(Module& globals) {
    globals.Open("Engine")
        .Class<RectOffset>("RectOffset")
        // Four distances of 0.
        .Constructor<>()
        // (left, right, top, bottom) The distances inwards from each edge, in pixels.
        .Constructor<int, int, int, int>()
        // Left and right together, held within what an integer holds.
        .Getter<&RectOffset::Horizontal>("Horizontal")
        // Top and bottom together, held within what an integer holds.
        .Getter<&RectOffset::Vertical>("Vertical")
        // The distance inwards from the left edge, in pixels.
        .Field<&RectOffset::left>("Left")
        // The distance inwards from the right edge, in pixels.
        .Field<&RectOffset::right>("Right")
        // The distance inwards from the top edge, in pixels.
        .Field<&RectOffset::top>("Top")
        // The distance inwards from the bottom edge, in pixels.
        .Field<&RectOffset::bottom>("Bottom");

    const Module kit = globals.Open("TweenKit");
    BindTweenClasses(kit);
    BindTweeners(kit.Open("Core"));
    BindTweenService(kit);

    globals
        .Library("PathTweenKit")
        // (object, points, seconds, loop) Moves the object from where it is through points of the world in turn,
        // at an even speed, in place of its last move: once, again and again from the start, or back and forth for
        // ever.
        .Method<[](SceneObject& object, std::vector<Vector3> points, float seconds, PathLoop loop) {
            PathMoves::Move(object, points, seconds, loop);
        }>("Move", Defaults(PathLoop::None))
        // (object) Ends the object's move where it is; nil does nothing.
        .Method<&PathMoves::Stop>("Stop");
    globals.Open("PathTweenKit").Enum<PathLoop>("LoopType");
}

}  // namespace gamehost
