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
        return builder.template Method<&One<Search::Self>>("GetComponent")
            .template Method<&All<Search::Self>>("GetComponents")
            .template Method<&One<Search::Parents>>("GetComponentInParent")
            .template Method<&All<Search::Parents>>("GetComponentsInParent")
            .template Method<&OneBelow>("GetComponentInChildren", Defaults(false))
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
    engine.Class<Object>("Object")
        .Method<&Instantiate>("Instantiate", Defaults(nullptr, false))
        .Method<&InstantiateAt>("Instantiate", Defaults(nullptr))
        .Method<[](Object* object, float delay) { object ? object->Destroy(delay) : void(); }>("Destroy",
                                                                                               Defaults(0))
        .Method<[](Object* object) { object ? object->DestroyNow() : void(); }>("DestroyNow")
        .Method<[](Object* object) { return object != nullptr; }>("IsAlive")
        .Method<[](Object* a, Object* b) { return a == b; }>("Equals")
        .Method<&KeepAcrossScenes>("KeepAcrossScenes")
        .Method<&Scenes::FindComponents>("FindComponents")
        .Method<&Object::Class>("GetType")
        .Method<[](Object& object, const ObjectClass& type) { return type.includes(object); }>("IsA")
        .Method<&Object::ToString>("ToString")
        .Getter<&Object::InstanceId>("InstanceId")
        .Property<&Object::Name, &Object::SetName>("Name");

    engine.Class<Asset, Object>("Asset");
}

void BindSceneObject(const Module& engine) {
    Lookups<SceneObject>::AddTo(engine.Class<SceneObject, Object>("SceneObject"))
        .Method<[](std::string name, Transform* parent) {
            return SceneObject::New(std::move(name), OwnerOf(parent));
        }>("New", Defaults("New Scene Object", nullptr))
        .Method<&SceneObject::Find>("Find")
        .Method<&SceneObject::FindWithTag>("FindWithTag")
        .Method<[](SceneObject& object, const ObjectClass& type) { return object.AddComponent(type); }>(
            "AddComponent")
        .Method<&SceneObject::SetActive>("SetActive")
        .Method<&SceneObject::SetActive>("SetActiveEx")
        .Getter<&SceneObject::GetTransform>("Transform")
        .Getter<&SceneObject::Path>("Path")
        .Getter<&SceneObject::IsActiveSelf>("ActiveSelf")
        .Getter<&SceneObject::IsActiveInHierarchy>("ActiveInHierarchy")
        .Property<&SceneObject::Layer, &SceneObject::SetLayer>("Layer")
        .Field<&SceneObject::Tag>("Tag");
}

void BindComponents(const Module& engine) {
    Lookups<Component>::AddTo(engine.Class<Component, Object>("Component"))
        .Method<&Component::StartRoutine>("StartRoutine")
        .Method<&Component::StopAllRoutines>("StopAllRoutines")
        .Getter<&Component::Owner>("SceneObject")
        .Getter<&Component::GetTransform>("Transform");

    engine.Class<Behaviour, Component>("Behaviour")
        .Getter<&Behaviour::IsActiveAndEnabled>("IsActiveAndEnabled")
        .Property<&Behaviour::IsEnabled, &Behaviour::SetEnabled>("Enabled");
}

void BindTransform(const Module& engine) {
    engine.Class<Transform, Component>("Transform")
        .Method<&SetParent>("SetParent", Defaults(true))
        .Method<&FindChild>("Find")
        .Method<&ChildAt>("GetChild")
        .Method<[](Transform& self, Transform& ancestor) { return self.Owner().IsBelow(ancestor.Owner()); }>(
            "IsChildOf")
        .Method<[](Transform& self) { return self.Owner().SiblingIndex(); }>("GetSiblingIndex")
        .Method<[](Transform& self, int index) { self.Owner().SetSiblingIndex(index); }>("SetSiblingIndex")
        .Method<[](Transform& self) { self.Owner().SetSiblingIndex(0); }>("SetAsFirstSibling")
        .Method<[](Transform& self) { self.Owner().SetSiblingIndex(-1); }>("SetAsLastSibling")
        .Method<[](Transform& self, Vector3 by) { self.SetPosition(self.Position() + self.Rotation() * by); }>(
            "Translate")
        .Method<[](Transform& self, Vector3 by) {
            self.SetLocalRotation(self.LocalRotation() * FromEulerAngles(by));
        }>("Rotate")
        .Method<[](Transform& self, Vector3 at) { self.SetRotation(LookRotation(at - self.Position())); }>(
            "LookAt")
        .Method<&Transform::TransformPoint>("TransformPoint")
        .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
        .Getter<[](Transform& self) { return static_cast<int>(self.Owner().Children().size()); }>("ChildCount")
        .Getter<[](Transform& self) { return &self.Owner().Root().GetTransform(); }>("Root")
        .Getter<&Transform::WorldScale>("WorldScale")
        .Getter<&Transform::Right>("Right")
        .Getter<&Transform::Up>("Up")
        .Getter<&Transform::Forward>("Forward")
        .Property<&Transform::Parent, [](Transform& self, Transform* parent) { SetParent(self, parent, true); }>(
            "Parent")
        .Property<&Transform::Position, &Transform::SetPosition>("Position")
        .Property<&Transform::Rotation, &Transform::SetRotation>("Rotation")
        .Property<&Transform::EulerAngles, &Transform::SetEulerAngles>("EulerAngles")
        .Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("LocalPosition")
        .Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("LocalRotation")
        .Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("LocalEulerAngles")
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
