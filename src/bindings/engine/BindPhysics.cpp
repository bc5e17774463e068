#include "bindings/Bindings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace gamehost {

void BindBoxCollider(Module& engine) {
    engine.Class<BoxCollider, Collider>("BoxCollider")
        .Field<&BoxCollider::Center>("Center")
        .Field<&BoxCollider::Size>("Size");
}

void BindSphereCollider(Module& engine) {
    engine.Class<SphereCollider, Collider>("SphereCollider")
        .Field<&SphereCollider::Center>("Center")
        .Field<&SphereCollider::Radius>("Radius");
}

void BindCapsuleCollider(Module& engine) {
    engine.Class<CapsuleCollider, Collider>("CapsuleCollider")
        .Field<&CapsuleCollider::Center>("Center")
        .Field<&CapsuleCollider::Radius>("Radius")
        .Field<&CapsuleCollider::Height>("Height")
        .Field<&CapsuleCollider::Direction>("Direction");
}

void BindMeshCollider(Module& engine) {
    engine.Class<MeshCollider, Collider>("MeshCollider").Field<&MeshCollider::Mesh>("Mesh");
}

namespace {

/// Scripts give the layers as a plain number.
template <auto Cast>
auto WithMask(const Ray& ray, float maxDistance, int layerMask, TriggerQuery triggers) {
    return Cast(ray, maxDistance, LayerMask{layerMask}, triggers);
}

}  // namespace

void BindPhysics(Module& globals) {
    const Module engine = globals.Open("Engine");

    engine.Class<Collider, Behaviour>("Collider")
        .Getter<&Collider::GetBounds>("Bounds")
        .Field<&Collider::IsTrigger>("IsTrigger");
    engine.Enum<CapsuleCollider::Axis>("CapsuleAxis");

    engine.Struct<RaycastHit>("RaycastHit")
        .Getter<&RaycastHit::Collider>("Collider")
        .Getter<&RaycastHit::Point>("Point")
        .Getter<&RaycastHit::Normal>("Normal")
        .Getter<&RaycastHit::Distance>("Distance");

    engine.Enum<TriggerQuery>("TriggerQuery");
    const Defaults everything(Physics::kNoLimit, LayerMask().value, TriggerQuery::Default);
    engine.Library("Physics")
        .Method<&WithMask<&Physics::Raycast>>("Raycast", everything)
        .Method<&WithMask<&Physics::RaycastAll>>("RaycastAll", everything)
        .Field<&Physics::QueriesHitTriggers>("QueriesHitTriggers");
}

}  // namespace gamehost
