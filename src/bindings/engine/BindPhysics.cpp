#include "bindings/Bindings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace gamehost {

void BindBoxCollider(Module& engine) {
    engine
        .Class<BoxCollider, Collider>("BoxCollider")
        // The middle of the box, in the object's own space.
        .Field<&BoxCollider::Center>("Center")
        // How big the box is along each of the object's axes, before the object's scale; 1 by default.
        .Field<&BoxCollider::Size>("Size");
}

void BindSphereCollider(Module& engine) {
    engine
        .Class<SphereCollider, Collider>("SphereCollider")
        // The middle of the sphere, in the object's own space.
        .Field<&SphereCollider::Center>("Center")
        // The radius before the object's scale, which it grows by the largest factor; 0.5 by default.
        .Field<&SphereCollider::Radius>("Radius");
}

void BindCapsuleCollider(Module& engine) {
    engine
        .Class<CapsuleCollider, Collider>("CapsuleCollider")
        // The middle of the capsule, in the object's own space.
        .Field<&CapsuleCollider::Center>("Center")
        // The radius of its round ends and middle, before the object's scale; 0.5 by default.
        .Field<&CapsuleCollider::Radius>("Radius")
        // The length from tip to tip, before the object's scale; one no longer than it is wide is a sphere. 2 by
        // default.
        .Field<&CapsuleCollider::Height>("Height")
        // The axis of the object that it lies along; `Y` by default.
        .Field<&CapsuleCollider::Direction>("Direction");
}

void BindMeshCollider(Module& engine) {
    // The mesh whose triangles, as they are now, rays hit from either side; nil for the mesh of the object's mesh
    // filter.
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

    engine
        .Class<Collider, Behaviour>("Collider")
        // The box along the world's axes that holds its shape.
        .Getter<&Collider::GetBounds>("Bounds")
        // Whether a ray cast may choose to pass through it; false by default.
        .Field<&Collider::IsTrigger>("IsTrigger");
    engine.Enum<CapsuleCollider::Axis>("CapsuleAxis");

    engine
        .Struct<RaycastHit>("RaycastHit")
        // The collider that the ray hit.
        .Getter<&RaycastHit::Collider>("Collider")
        // Where the ray met it, in the world.
        .Getter<&RaycastHit::Point>("Point")
        // The direction out of the surface there, of length 1 and against the ray.
        .Getter<&RaycastHit::Normal>("Normal")
        // How far along the ray it lies, from the ray's origin.
        .Getter<&RaycastHit::Distance>("Distance");

    engine.Enum<TriggerQuery>("TriggerQuery");
    const Defaults everything(Physics::kNoLimit, LayerMask().value, TriggerQuery::Default);
    engine
        .Library("Physics")
        // (ray, maxDistance, layerMask, triggers) The nearest hit of an enabled collider on a layer of the mask
        // within that distance, or nil; a ray that is not finite, or a negative distance, is an error.
        .Method<&WithMask<&Physics::Raycast>>("Raycast", everything)
        // (ray, maxDistance, layerMask, triggers) One hit for each enabled collider that the ray meets, as
        // `Raycast` chooses them, nearest first.
        .Method<&WithMask<&Physics::RaycastAll>>("RaycastAll", everything)
        // Whether ray casts whose `triggers` is `Default` hit colliders that are triggers; true by default.
        .Field<&Physics::QueriesHitTriggers>("QueriesHitTriggers");
}

}  // namespace gamehost
