/*
 * Builds tweens for transforms, number fields, materials and shader globals, reading the start
 * value at the call and handing the tween back already playing. Transform values go through `Of`,
 * which gives the tween plain function pointers, so the service can step it in its lane. Fields
 * and materials go through `Held`, whose closures are called from the tween's own `Render`.
 */
#include "base/Error.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

// The tweens that know what they move.

namespace gamehost {
namespace {

/// Reads and writes by `get(owner)` and `set(owner, value)` while the owner lives.
template <class T, class Owner>
Tweens::TweenerOf<T> Held(Owner& owner, auto get, auto set, T to, float seconds) {
    // The closures keep a handle, as the tween may outlive its owner. Only the setter checks it:
    // `get` runs just once, while `To` builds the tween and the owner is still there.
    const Handle<Owner> held = &owner;
    auto tween = Tweens::To<T>([held, get] { return get(*held); },
                               [held, set](const T& value) {
                                   if (held) set(*held, value);
                               },
                               to, seconds);
    // `To` sets no target, and without one `Tweens::Kill` and `IsTweening` could not find the
    // tween by its owner.
    tween->SetTarget(held);
    return tween;
}

/// Without a closure of its own, as there may be thousands of them.
template <class T, class Owner, T (Owner::*Get)() const, void (Owner::*Set)(T)>
Tweens::TweenerOf<T> Of(Owner& owner, T to, float seconds) {
    // Static and constexpr because it also serves as the template argument of `WriteInLane`. The
    // unchecked cast holds since the tween writes only to the object it was built with, which is
    // `owner`.
    static constexpr typename Tweener<T>::TargetSetter write = [](Object& target, const T& value) {
        (static_cast<Owner&>(target).*Set)(value);
    };
    // This constructor makes `owner` the target as well, so no `SetTarget` follows.
    auto tween = std::make_shared<Tweener<T>>(owner, (owner.*Get)(), write,
                                              &Tweener<T>::template WriteInLane<write>, to, seconds);
    tween->Play();
    return tween;
}

template <class T>
Tweens::TweenerOf<T> OfMaterial(Material& material, std::string name, T (Material::*get)(std::string_view) const,
                                void (Material::*set)(std::string_view, T), T to, float seconds) {
    // Each closure owns a copy of the name, which the material's accessors see only as a view.
    return Held<T>(
        material, [name, get](Material& held) { return (held.*get)(name); },
        [name, set](Material& held, const T& value) { (held.*set)(name, value); }, to, seconds);
}

}  // namespace

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    sequence->Play();
    return sequence;
}

Tweens::TweenerOf<Vector3> Tweens::Move(Transform& transform, Vector3 to, float seconds) {
    return Of<Vector3, Transform, &Transform::Position, &Transform::SetPosition>(transform, to, seconds);
}

Tweens::TweenerOf<Vector3> Tweens::LocalMove(Transform& transform, Vector3 to, float seconds) {
    return Of<Vector3, Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>(transform, to, seconds);
}

Tweens::TweenerOf<Quaternion> Tweens::Rotate(Transform& transform, Vector3 to, float seconds) {
    // The angles become an orientation before the tween starts, so whole turns are lost: from 0,
    // an end of 360 degrees moves nothing, and 270 goes 90 degrees the other way.
    return Of<Quaternion, Transform, &Transform::Rotation, &Transform::SetRotation>(transform, FromEulerAngles(to),
                                                                                    seconds);
}

Tweens::TweenerOf<Quaternion> Tweens::LocalRotate(Transform& transform, Vector3 to, float seconds) {
    return Of<Quaternion, Transform, &Transform::LocalRotation, &Transform::SetLocalRotation>(
        transform, FromEulerAngles(to), seconds);
}

Tweens::TweenerOf<Vector3> Tweens::Scale(Transform& transform, Vector3 to, float seconds) {
    return Of<Vector3, Transform, &Transform::LocalScale, &Transform::SetLocalScale>(transform, to, seconds);
}

Tweens::TweenerOf<Vector2> Tweens::AnchorPos(RectTransform& transform, Vector2 to, float seconds) {
    return Of<Vector2, RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(
        transform, to, seconds);
}

Tweens::TweenerOf<float> Tweens::Field(Object& object, std::string_view path, float to, float seconds) {
    // The path is looked up once, here, so a wrong one throws before a tween exists and the steps
    // do no search.
    const auto slot = Fields::Of(object).FindNumber(path);
    if (!slot) throw Error("{0} has no number {1}", object.Class().name, path);
    // A slot that gives no value starts the tween from 0. `Held` checks the object before each
    // write, so the slot is set only while the object lives.
    return Held<float>(
        object, [slot](Object&) { return slot->Get().value_or(0); },
        [slot](Object& held, const float& value) {
            slot->Set(value);
            held.OnFieldsChanged();
        },
        to, seconds);
}

Tweens::TweenerOf<float> Tweens::MaterialFloat(Material& material, std::string name, float to, float seconds) {
    return OfMaterial(material, std::move(name), &Material::GetFloat, &Material::SetFloat, to, seconds);
}

Tweens::TweenerOf<Color> Tweens::MaterialColor(Material& material, std::string name, Color to, float seconds) {
    return OfMaterial(material, std::move(name), &Material::GetColor, &Material::SetColor, to, seconds);
}

Tweens::TweenerOf<Vector4> Tweens::MaterialVector(Material& material, std::string name, Vector4 to,
                                                  float seconds) {
    return OfMaterial(material, std::move(name), &Material::GetVector, &Material::SetVector, to, seconds);
}

Tweens::TweenerOf<float> Tweens::GlobalFloat(std::string name, float to, float seconds) {
    // With no target, this tween is found by `KillById` or `KillAll`, not by `Kill`.
    return To<float>([name] { return Shader::Globals().GetFloat(name); },
                     [name](const float& value) { Shader::Globals().SetFloat(name, value); }, to, seconds);
}

}  // namespace gamehost
