#include "bindings/Bindings.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace gamehost {

void BindAnimationClip(Module& engine) {
    engine
        .Class<AnimationClip, Asset>("AnimationClip")
        // How long it plays, in seconds, above 0; writing 0 or less is an error.
        .Property<[](const AnimationClip& clip) { return clip.length; }, &AnimationClip::SetLength>("Length")
        // Whether it starts again at its end; otherwise it ends on its last values.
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

    // The clips of its states that have one, layer by layer, in the order of the states.
    engine.Class<AnimatorController, Asset>("AnimatorController").Method<&AnimatorController::Clips>("GetClips");

    engine
        .Struct<AnimatorStateInfo>("AnimatorStateInfo")
        // (state) Whether the state is the one of that name.
        .Method<&AnimatorStateInfo::IsName>("IsName")
        // The name of the state; empty without a controller.
        .Field<&AnimatorStateInfo::name>("Name")
        // The time in the state as a part of its clip's length: 1 at the end, and above once a looping clip went
        // round.
        .Field<&AnimatorStateInfo::normalizedTime>("NormalizedTime")
        // The length of the state's clip, in seconds; 0 without one.
        .Field<&AnimatorStateInfo::length>("Length")
        // Whether the state's clip loops.
        .Field<&AnimatorStateInfo::loop>("Loop");

    engine
        .Class<Animator, Behaviour>("Animator")
        // (state, layer, normalizedTime) Enters the state of that name on the layer, or on the first that has it
        // for -1, at that part of its clip's length, or at its start for -Infinity; an unknown state is warned of.
        .Method<&Animator::Play>("Play", Defaults(-1, -INFINITY))
        // (layer) Where the layer stands; empty without a controller or such a layer.
        .Method<&Animator::CurrentStateInfo>("GetCurrentAnimatorStateInfo")
        // (layer) The name of the state the layer is in; empty without a controller or such a layer.
        .Method<&Animator::CurrentStateName>("GetCurrentStateName", Defaults(0))
        // (name, value) Sets the number parameter of that name; nothing when there is none of that name and kind.
        .Method<&Animator::SetFloat>("SetFloat")
        // (name) The number parameter of that name; 0 when there is none of that name and kind.
        .Method<&Animator::GetFloat>("GetFloat")
        // (name, value) Sets the integer parameter of that name; nothing when there is none of that name and kind.
        .Method<&Animator::SetInteger>("SetInteger")
        // (name) The integer parameter of that name; 0 when there is none of that name and kind.
        .Method<&Animator::GetInteger>("GetInteger")
        // (name, value) Sets the boolean parameter of that name; nothing when there is none of that name and kind.
        .Method<&Animator::SetBool>("SetBool")
        // (name) The boolean parameter of that name; false when there is none of that name and kind.
        .Method<&Animator::GetBool>("GetBool")
        // (name) Sets the trigger of that name, which stays set until a transition that asks for it is taken.
        .Method<&Animator::SetTrigger>("SetTrigger")
        // (name) Clears the trigger of that name.
        .Method<&Animator::ResetTrigger>("ResetTrigger")
        // The state machine it plays; nil for none. Setting it binds its tracks anew, and puts each layer at its
        // first state and each parameter at its default.
        .Property<&Animator::Controller, &Animator::SetController>("Controller")
        // Multiplies the speed of every state; 1 by default.
        .Field<&Animator::speed>("Speed");
}

}  // namespace gamehost
