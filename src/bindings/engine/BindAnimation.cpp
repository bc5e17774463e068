#include "bindings/Bindings.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace gamehost {

void BindAnimationClip(Module& engine) {
    engine.Class<AnimationClip, Asset>("AnimationClip")
        .Property<[](const AnimationClip& clip) { return clip.length; }, &AnimationClip::SetLength>("Length")
        .Field<&AnimationClip::loop>("Loop");
}

void BindAnimationComponent(Module& engine) {
    engine
        .Class<Animation, Behaviour>("Animation")
        // (name) Plays the clip of that name alone at full weight, from its start unless it was playing; false
        // when there is no such clip.
        .Method<&Animation::Play>("Play")
        // Plays the state of Clip; false without one.
        .Method<&Animation::PlayDefault>("Play")
        // (name, fadeLength) Fades the clip of that name in and every other playing clip out, which stop then.
        .Method<&Animation::CrossFade>("CrossFade", Defaults(0.3))
        // (name, targetWeight, fadeLength) Fades the clip of that name to a weight, leaving the others.
        .Method<&Animation::Blend>("Blend", Defaults(1, 0.3))
        // (name) Stops the clip of that name and rewinds it; the numbers stay where it left them.
        .Method<&Animation::Stop>("Stop")
        // Stops and rewinds every clip.
        .Method<&Animation::StopAll>("Stop")
        // (name) Whether the clip of that name plays.
        .Method<&Animation::IsPlaying>("IsPlaying")
        // Whether any clip plays.
        .Method<&Animation::IsPlayingAny>("IsPlaying")
        // Writes the numbers of the playing clips as they stand, without moving on.
        .Method<&Animation::Sample>("Sample")
        // (clip, name) Adds the clip under that name, in place of one of that name.
        .Method<&Animation::AddClip>("AddClip")
        // (name) Removes the clip of that name.
        .Method<&Animation::RemoveClip>("RemoveClip")
        // The number of its clips.
        .Method<&Animation::ClipCount>("GetClipCount")
        // (name) The state of the clip of that name, or nil.
        .Method<&Animation::State>("GetState")
        // The clip that Play() plays and that plays by itself at the start; among the clips under its own name.
        .Property<&Animation::Clip, &Animation::SetClip>("Clip")
        // Whether Clip plays once the component starts.
        .Field<&Animation::playAutomatically>("PlayAutomatically")
        // For the clips whose state says Default.
        .Field<&Animation::wrapMode>("WrapMode");
}

void BindAnimationState(Module& engine) {
    engine
        .Class<ClipState>("AnimationState")
        // The name under which the component plays it.
        .Getter<&ClipState::Name>("Name")
        // The clip that it plays.
        .Getter<&ClipState::Clip>("Clip")
        // Of the clip, in seconds; 0 once the clip is gone.
        .Getter<&ClipState::Length>("Length")
        // Seconds since its start; past the length, the wrap mode places them within the clip.
        .Field<&ClipState::time>("Time")
        // The time as a part of the length: 1 at the end.
        .Property<&ClipState::NormalizedTime, &ClipState::SetNormalizedTime>("NormalizedTime")
        // Multiplies the game time; below 0 it plays backwards.
        .Field<&ClipState::speed>("Speed")
        // Its share of the numbers that it writes; where the shares add up to less than 1, the rest keeps the
        // number's value.
        .Field<&ClipState::weight>("Weight")
        // How it goes on past the end of its clip.
        .Field<&ClipState::wrapMode>("WrapMode")
        // Whether it plays.
        .Field<&ClipState::enabled>("Enabled");
}

void BindAnimation(Module& globals) {
    const Module engine = globals.Open("Engine");

    engine.Enum<AnimationWrapMode>("AnimationWrapMode");

    engine.Class<AnimatorController, Asset>("AnimatorController").Method<&AnimatorController::Clips>("GetClips");

    engine.Struct<AnimatorStateInfo>("AnimatorStateInfo")
        .Method<&AnimatorStateInfo::IsName>("IsName")
        .Field<&AnimatorStateInfo::name>("Name")
        .Field<&AnimatorStateInfo::normalizedTime>("NormalizedTime")
        .Field<&AnimatorStateInfo::length>("Length")
        .Field<&AnimatorStateInfo::loop>("Loop");

    engine.Class<Animator, Behaviour>("Animator")
        .Method<&Animator::Play>("Play", Defaults(-1, -INFINITY))
        .Method<&Animator::CurrentStateInfo>("GetCurrentAnimatorStateInfo")
        .Method<&Animator::CurrentStateName>("GetCurrentStateName", Defaults(0))
        .Method<&Animator::SetFloat>("SetFloat")
        .Method<&Animator::GetFloat>("GetFloat")
        .Method<&Animator::SetInteger>("SetInteger")
        .Method<&Animator::GetInteger>("GetInteger")
        .Method<&Animator::SetBool>("SetBool")
        .Method<&Animator::GetBool>("GetBool")
        .Method<&Animator::SetTrigger>("SetTrigger")
        .Method<&Animator::ResetTrigger>("ResetTrigger")
        .Property<&Animator::Controller, &Animator::SetController>("Controller")
        .Field<&Animator::speed>("Speed");
}

}  // namespace gamehost
