#include "bindings/Bindings.h"
#include "engine/animation/Animator.h"

namespace gamehost {

namespace {

void BindAnimationClip(Module& engine) {
    engine.Class<AnimationClip, Asset>("AnimationClip")
        .Property<[](const AnimationClip& clip) { return clip.length; }, &AnimationClip::SetLength>("Length")
        .Field<&AnimationClip::loop>("Loop");
}

}  // namespace

void BindAnimation(Module& globals) {
    const Module engine = globals.Open("Engine");
    engine.OnFirstUse<AnimationClip, Asset>("AnimationClip", BindAnimationClip);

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
