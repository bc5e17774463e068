#include "bindings/Bindings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "host/i18n/I18N_Mgr.h"

namespace gamehost {
namespace {

using Search = SceneObject::Search;

SceneObject* OwnerOf(const Transform* transform) {
    return transform ? &transform->Owner() : nullptr;
}

/// The scene object itself, or that of a component; null for an asset.
SceneObject* SceneObjectOf(Object& object) {
    const auto* component = dynamic_cast<Component*>(&object);
    return component ? &component->Owner() : dynamic_cast<SceneObject*>(&object);
}

/// The copy of a component is the same component on a copy of its scene object.
Handle<Object> Copy(Object& source, Transform* parent, bool keepWorldPose) {
    SceneObject* original = SceneObjectOf(source);
    if (!original) return dynamic_cast<Asset&>(source).Duplicate();

    const Handle<SceneObject> copy = original->Instantiate(OwnerOf(parent), keepWorldPose);
    if (!copy || original == &source) return copy;
    return copy->GetComponent(source.Class());
}

/// Lets scripts localise the scene objects that they instantiate.
Handle<Object> Announced(Handle<Object> copy, Object& source) {
    const auto made = copy.As<SceneObject>(), original = Handle<Object>(source).As<SceneObject>();
    if (made && original) I18N_Mgr::Instance().OnSceneObjectInstantiate(made, original);
    return copy;
}

Handle<Object> Instantiate(Object& source, Transform* parent, bool keepWorldPose) {
    return Announced(Copy(source, parent, keepWorldPose), source);
}

Handle<Object> InstantiateAt(Object& source, Vector3 position, Quaternion rotation, Transform* parent) {
    Handle<Object> copy = Copy(source, parent, false);
    if (const SceneObject* placed = copy ? SceneObjectOf(*copy) : nullptr) {
        placed->GetTransform().SetPosition(position);
        placed->GetTransform().SetRotation(rotation);
    }
    return Announced(copy, source);
}

void KeepAcrossScenes(Object& object) {
    if (SceneObject* owner = SceneObjectOf(object)) owner->KeepAcrossScenes();
}

/// The component lookups that scene objects and components share.
template <class T>
struct Lookups {
    static Search Below(bool includeInactive) {
        return includeInactive ? Search::AllChildren : Search::ActiveChildren;
    }

    template <Search Where>
    static auto One(T& self, const ObjectClass& type) {
        return SceneObjectOf(self)->GetComponent(type, Where);
    }
    template <Search Where>
    static auto All(T& self, const ObjectClass& type) {
        return SceneObjectOf(self)->GetComponents(type, Where);
    }
    static auto OneBelow(T& self, const ObjectClass& type, bool includeInactive) {
        return SceneObjectOf(self)->GetComponent(type, Below(includeInactive));
    }
    static auto AllBelow(T& self, const ObjectClass& type, bool includeInactive) {
        return SceneObjectOf(self)->GetComponents(type, Below(includeInactive));
    }

    static lua::ClassBuilder<T> AddTo(lua::ClassBuilder<T> builder) {
        return builder
            // (type) The first component of that class, or of one derived from it, on the object; nil for none.
            .template Method<&One<Search::Self>>("GetComponent")
            // (type) The components of that class, or of those derived from it, on the object, in the order they
            // were added.
            .template Method<&All<Search::Self>>("GetComponents")
            // (type) The first component of that class on the object or, nearest first, above it, active or not;
            // nil for none.
            .template Method<&One<Search::Parents>>("GetComponentInParent")
            // (type) The components of that class on the object and above it, nearest first, active or not.
            .template Method<&All<Search::Parents>>("GetComponentsInParent")
            // (type, includeInactive) The first component of that class on the object or, depth first, below it,
            // passing over the objects switched off unless includeInactive; nil for none.
            .template Method<&OneBelow>("GetComponentInChildren", Defaults(false))
            // (type, includeInactive) The components of that class on the object and, depth first, below it,
            // passing over the objects switched off unless includeInactive.
            .template Method<&AllBelow>("GetComponentsInChildren", Defaults(false));
    }
};

Transform& ChildAt(const Transform& parent, int index) {
    const auto children = parent.Owner().Children();
    if (index < 0 || index >= std::ssize(children)) throw Error("{0} has no child {1}", parent.Owner(), index);
    return children[index]->GetTransform();
}

Transform* FindChild(const Transform& parent, std::string_view path) {
    const auto child = parent.Owner().FindChild(path);
    return child ? &child->GetTransform() : nullptr;
}

void SetParent(Transform& child, Transform* parent, bool keepWorldPose) {
    child.Owner().SetParent(OwnerOf(parent), keepWorldPose);
}

void BindObject(const Module& engine) {
    engine
        .Class<Object>("Object")
        // (parent, keepWorldPose) A copy of the object's hierarchy, named with "(Clone)", its references into
        // itself remapped, under the parent or at the top; for a component, the same component on such a copy, and
        // for an asset a duplicate. The local pose stays unless keepWorldPose; nil when a creation step destroyed
        // it.
        .Method<&Instantiate>("Instantiate", Defaults(nullptr, false))
        // (position, rotation, parent) A copy made as the other form makes it, placed at that position and
        // rotation in the world.
        .Method<&InstantiateAt>("Instantiate", Defaults(nullptr))
        // (object, delay) Destroys a scene object, component or asset before this frame is drawn, or that many
        // seconds of game time later; nil is let be, and a transform is an error.
        .Method<[](Object* object, float delay) { object ? object->Destroy(delay) : void(); }>("Destroy",
                                                                                               Defaults(0))
        // (object) Destroys it at once, running its destruction steps; nil is let be, and a transform is an error.
        .Method<[](Object* object) { object ? object->DestroyNow() : void(); }>("DestroyNow")
        // (object) Whether it is an object that has not been destroyed; false for nil.
        .Method<[](Object* object) { return object != nullptr; }>("IsAlive")
        // (a, b) Whether both are the same object; nil and destroyed objects count as equal to each other.
        .Method<[](Object* a, Object* b) { return a == b; }>("Equals")
        // Keeps the hierarchy of the scene object, or of the component's object, when a scene is loaded in place
        // of the others; nothing happens for an asset or an object template.
        .Method<&KeepAcrossScenes>("KeepAcrossScenes")
        // (type) The components of that class, or of those derived from it, on all active objects.
        .Method<&Scenes::FindComponents>("FindComponents")
        // Its class table.
        .Method<&Object::Class>("GetType")
        // (type) Whether it is of that class or of one derived from it.
        .Method<[](Object& object, const ObjectClass& type) { return type.includes(object); }>("IsA")
        // Its name and the name of its class: "Door (SceneObject)".
        .Method<&Object::ToString>("ToString")
        // A positive number, never used twice, rising in the order of creation.
        .Getter<&Object::InstanceId>("InstanceId")
        // Its name; a component's is that of its scene object, which writing it renames.
        .Property<&Object::Name, &Object::SetName>("Name");

    engine.Class<Asset, Object>("Asset");
}

void BindSceneObject(const Module& engine) {
    Lookups<SceneObject>::AddTo(engine.Class<SceneObject, Object>("SceneObject"))
        // (name, parent) An active object, the last child of the parent's object or at the top of the current
        // scene.
        .Method<[](std::string name, Transform* parent) {
            return SceneObject::New(std::move(name), OwnerOf(parent));
        }>("New", Defaults("New Scene Object", nullptr))
        // (path) The first active object that the path fits, "Name" or "Parent/Child", where a leading "/" ties
        // it to the top of a scene; nil for none.
        .Method<&SceneObject::Find>("Find")
        // (tag) The active objects with that tag.
        .Method<&SceneObject::FindWithTag>("FindWithTag")
        // (type) Adds a component of that class and creates it if the object is active; a transform class takes
        // the place of the transform, keeping its pose. Nil when its creation step destroyed it.
        .Method<[](SceneObject& object, const ObjectClass& type) { return object.AddComponent(type); }>(
            "AddComponent")
        // (active) Switches it on or off, running the enable or disable steps below it that follow.
        .Method<&SceneObject::SetActive>("SetActive")
        // (active) Switches it on or off, as `SetActive` does.
        .Method<&SceneObject::SetActive>("SetActiveEx")
        // Its transform, which a UI component replaces by a rectangle: read it again after adding one.
        .Getter<&SceneObject::GetTransform>("Transform")
        // The names from the top of its hierarchy down to it, joined by "/".
        .Getter<&SceneObject::Path>("Path")
        // Whether it is switched on itself, whatever the objects above it are.
        .Getter<&SceneObject::IsActiveSelf>("ActiveSelf")
        // Whether it and every object above it are switched on; never in an object template.
        .Getter<&SceneObject::IsActiveInHierarchy>("ActiveInHierarchy")
        // The layer, from 0 to 31, by which cameras choose what they draw; another number is an error.
        .Property<&SceneObject::Layer, &SceneObject::SetLayer>("Layer")
        // A word that `FindWithTag` looks for; "Untagged" by default, and "MainCamera" marks the main camera.
        .Field<&SceneObject::Tag>("Tag");
}

void BindComponents(const Module& engine) {
    Lookups<Component>::AddTo(engine.Class<Component, Object>("Component"))
        // (routine) Runs the routine up to its first wait, and gives its handle; it ends when the component is
        // destroyed or its object deactivated. On an inactive object it is refused with a logged error.
        .Method<&Component::StartRoutine>("StartRoutine")
        // Stops the routines that it started.
        .Method<&Component::StopAllRoutines>("StopAllRoutines")
        // The scene object that it belongs to.
        .Getter<&Component::Owner>("SceneObject")
        // The transform of its scene object.
        .Getter<&Component::GetTransform>("Transform");

    engine
        .Class<Behaviour, Component>("Behaviour")
        // Whether it runs: enabled, on an object active in the hierarchy, and past its enable step.
        .Getter<&Behaviour::IsActiveAndEnabled>("IsActiveAndEnabled")
        // Its own switch; it runs only while its object is active as well. Writing it runs the enable or disable
        // step that follows.
        .Property<&Behaviour::IsEnabled, &Behaviour::SetEnabled>("Enabled");
}

void BindTransform(const Module& engine) {
    engine
        .Class<Transform, Component>("Transform")
        // (parent, keepWorldPose) Makes its object the last child of the parent's, or a top object for nil,
        // keeping its pose in the world unless keepWorldPose is false; a cycle or an object template is an error.
        .Method<&SetParent>("SetParent", Defaults(true))
        // (path) The transform at a path below this one, "Child" or "Child/Grandchild", active or not; nil for
        // none.
        .Method<&FindChild>("Find")
        // (index) The transform of the child at that index from 0; an index outside the children is an error.
        .Method<&ChildAt>("GetChild")
        // (ancestor) Whether its object is that one's or lies below it.
        .Method<[](Transform& self, Transform& ancestor) { return self.Owner().IsBelow(ancestor.Owner()); }>(
            "IsChildOf")
        // Its object's place among its siblings, from 0; 0 for a top object.
        .Method<[](Transform& self) { return self.Owner().SiblingIndex(); }>("GetSiblingIndex")
        // (index) Moves its object to that place among its siblings, from 0, or to the last for an index out of
        // range; a top object stays where it is.
        .Method<[](Transform& self, int index) { self.Owner().SetSiblingIndex(index); }>("SetSiblingIndex")
        // Moves its object before its siblings, which a canvas draws after it.
        .Method<[](Transform& self) { self.Owner().SetSiblingIndex(0); }>("SetAsFirstSibling")
        // Moves its object after its siblings, which a canvas draws before it.
        .Method<[](Transform& self) { self.Owner().SetSiblingIndex(-1); }>("SetAsLastSibling")
        // (by) Moves it by that offset along its own axes, in units of the world.
        .Method<[](Transform& self, Vector3 by) { self.SetPosition(self.Position() + self.Rotation() * by); }>(
            "Translate")
        // (by) Turns it about its own axes by those angles in degrees, about z, then x, then y.
        .Method<[](Transform& self, Vector3 by) {
            self.SetLocalRotation(self.LocalRotation() * FromEulerAngles(by));
        }>("Rotate")
        // (at) Turns it so that its z axis points at that point of the world, and its y axis as near to up as it
        // can.
        .Method<[](Transform& self, Vector3 at) { self.SetRotation(LookRotation(at - self.Position())); }>(
            "LookAt")
        // (local) A point of its local space in the world.
        .Method<&Transform::TransformPoint>("TransformPoint")
        // (world) A point of the world in its local space; an axis scaled to nothing maps to 0.
        .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
        // How many children its object has.
        .Getter<[](Transform& self) { return static_cast<int>(self.Owner().Children().size()); }>("ChildCount")
        // The transform of the top object of its hierarchy; itself for a top object.
        .Getter<[](Transform& self) { return &self.Owner().Root().GetTransform(); }>("Root")
        // Its scale in the world, exact unless a rotation lies below an uneven scale.
        .Getter<&Transform::WorldScale>("WorldScale")
        // Its x axis in the world, of length 1.
        .Getter<&Transform::Right>("Right")
        // Its y axis in the world, of length 1.
        .Getter<&Transform::Up>("Up")
        // Its z axis in the world, of length 1.
        .Getter<&Transform::Forward>("Forward")
        // The transform of its object's parent; nil for a top object. Writing it keeps the pose in the world.
        .Property<&Transform::Parent, [](Transform& self, Transform* parent) { SetParent(self, parent, true); }>(
            "Parent")
        // Where it is in the world.
        .Property<&Transform::Position, &Transform::SetPosition>("Position")
        // How it is turned in the world.
        .Property<&Transform::Rotation, &Transform::SetRotation>("Rotation")
        // `Rotation` as angles in degrees, about z, then x, then y.
        .Property<&Transform::EulerAngles, &Transform::SetEulerAngles>("EulerAngles")
        // Where it is in its parent's space.
        .Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("LocalPosition")
        // How it is turned in its parent's space.
        .Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("LocalRotation")
        // `LocalRotation` as angles in degrees, about z, then x, then y.
        .Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("LocalEulerAngles")
        // Its scale along its own axes, in its parent's space; (1, 1, 1) by default.
        .Property<&Transform::LocalScale, &Transform::SetLocalScale>("LocalScale");
}

}  // namespace

void BindSceneObjects(Module& globals) {
    const Module engine = globals.Open("Engine");
    BindObject(engine);
    BindSceneObject(engine);
    BindComponents(engine);
    BindTransform(engine);
}

}  // namespace gamehost
