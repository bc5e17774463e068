/*
 * Keeps the tree of scene objects and the activity that follows from it. An object is made
 * dormant, filled, and then placed under a parent or at the top of a scene, which settles its
 * activity and so sets off the steps of its components. Later moves and switches go through the
 * same settling, while destruction marks the whole subtree before it takes it apart. `m_parent`
 * and `m_children` mirror each other, and the Transform stays at the front of `m_components`.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <ranges>

#include "base/NestedLists.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace gamehost {
namespace {

/// Tries every child of a fitting name, since siblings may share one.
SceneObject* FindBelow(const SceneObject& parent, std::string_view path, bool activeOnly);

// Strips the object's name off the path and leaves the rest to the children. For the object "Arm",
// "Arm/Hand" leaves "/Hand" and the search goes on below with "Hand"; "Armor" leaves "or", which
// is no match. Names that contain a slash work too, as the whole name is compared.
SceneObject* MatchPath(SceneObject& object, std::string_view path, bool activeOnly) {
    if (activeOnly && !object.IsActiveInHierarchy()) return nullptr;
    if (!path.starts_with(object.Name())) return nullptr;
    path.remove_prefix(object.Name().size());
    if (path.empty()) return &object;
    return path[0] == '/' ? FindBelow(object, path.substr(1), activeOnly) : nullptr;
}

SceneObject* FindBelow(const SceneObject& parent, std::string_view path, bool activeOnly) {
    for (SceneObject* child : parent.Children())
        if (SceneObject* found = MatchPath(*child, path, activeOnly)) return found;
    return nullptr;
}

// An object without children has height 1.
int HeightOf(const SceneObject& object) {
    int below = 0;
    for (const SceneObject* child : object.Children()) below = std::max(below, HeightOf(*child));
    return below + 1;
}

}  // namespace

// Makes an object that is linked nowhere, so that none of its steps run yet. The class comes first
// because `Class()` dereferences it, and the Transform is the first component because `Attach`
// puts a replacement at the front.
SceneObject& SceneObject::MakeDormant(std::string name) {
    auto& object = *new SceneObject;
    Classify(object, ClassOf<SceneObject>());
    object.m_name = std::move(name);
    object.Attach(ClassOf<Transform>());
    return object;
}

Handle<SceneObject> SceneObject::New(std::string name, SceneObject* parent) {
    SceneObject& object = MakeDormant(std::move(name));
    object.Place(parent, false);
    return object;
}

void SceneObject::Place(SceneObject* parent, bool keepWorldPose) {
    try {
        MoveUnder(parent, Scenes::ActiveId(), keepWorldPose);
    } catch (const Error&) {
        // A refused parent must not leave a half-made object behind, so it is destroyed before the
        // error goes on to the caller.
        DestroyNow();
        throw;
    }
}

// Finds active objects only. "/A/B" is matched from the top objects alone, while "A/B" may start
// at any depth.
Handle<SceneObject> SceneObject::Find(std::string_view path) {
    const bool fromTop = path.starts_with('/');
    std::vector<SceneObject*> candidates = Scenes::TopObjects();
    if (fromTop) path.remove_prefix(1);
    // Breadth first, so that the object nearest to the top wins.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        SceneObject& candidate = *candidates[i];
        if (SceneObject* found = MatchPath(candidate, path, true)) return found;
        // Nothing below an inactive object can be active, so its children are not worth queuing.
        if (!fromTop && candidate.m_activeInHierarchy)
            candidates.insert(candidates.end(), candidate.m_children.begin(), candidate.m_children.end());
    }
    return {};
}

std::vector<Handle<SceneObject>> SceneObject::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> objects;
    for (SceneObject* top : Scenes::TopObjects()) top->CollectHierarchy(objects);
    std::erase_if(objects,
                  [&](SceneObject* object) { return !object->m_activeInHierarchy || object->Tag != tag; });
    return {objects.begin(), objects.end()};
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Error("there is no layer {0}: layers run from 0 to 31", layer);
    m_layer = layer;
}

void SceneObject::ListMethods(Methods& methods) {
    methods("SetActive", [this](bool active) { SetActive(active); });
}

// Activity

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) == active) return;
    if (m_parent) m_parent->NoteChildrenChanged();
    SettleActivity();
}

void SceneObject::SettleActivity() {
    // A step may switch other objects on or off, which nests.
    static NestedLists<Component*> lists;
    const auto affected = lists.Take();
    // All flags first, so that every step sees the hierarchy as it will be.
    SpreadActivity(*affected);
    RunActivitySteps(*affected);
}

// Two passes, so that each component in the list has had its `CreateIfActive` before the first one
// settles. A step may destroy components that are still to come: their memory lasts until between
// frames, so the pointers stay readable.
void SceneObject::RunActivitySteps(std::span<Component* const> affected) {
    for (Component* component : affected) component->CreateIfActive();
    for (Component* component : affected) component->Settle();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // An object without a parent counts as active only in a scene, which keeps a copy dormant
    // until it is placed.
    const bool aboveActive = m_parent ? m_parent->m_activeInHierarchy : m_scene != kNoScene;
    const bool active = m_activeSelf && aboveActive && !IsDying();
    // Activity below depends on this object only through this flag, so an unchanged flag ends the
    // descent. Switching off a parent thus skips the subtree of a child that was already off.
    if (std::exchange(m_activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), m_components.begin(), m_components.end());
    for (SceneObject* child : m_children) child->SpreadActivity(affected);
}

// Hierarchy

void SceneObject::KeepAcrossScenes() {
    // The scene of a hierarchy is that of its root, so the whole hierarchy is kept, not just this
    // object.
    if (!IsTemplate()) Root().m_scene = kKeptScene;
}

SceneObject& SceneObject::Root() const {
    return m_parent ? m_parent->Root() : const_cast<SceneObject&>(*this);
}

Handle<SceneObject> SceneObject::FindChild(std::string_view path) const {
    return FindBelow(*this, path, false);
}

// An object counts as below itself, by which `CheckParent` also refuses an object as its own
// parent.
bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsBelow(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == m_parent) return;
    if (IsTemplate()) throw Error("{0} belongs to an object template: instantiate it first", *this);
    // With a null parent the object becomes a top object of the scene it was already in.
    MoveUnder(parent, Root().m_scene, keepWorldPose);
}

// The order matters. The check comes first, so that a refused move changes nothing; the world pose
// is read while the old parents still apply, and written back once the new ones do. Activity is
// settled last, so that the steps find the object in its new place.
void SceneObject::MoveUnder(SceneObject* parent, int scene, bool keepWorldPose) {
    CheckParent(parent);
    const Matrix4 world = keepWorldPose ? m_transform->LocalToWorld() : Matrix4(1);
    const Quaternion rotation = keepWorldPose ? m_transform->Rotation() : kNoRotation;
    Unlink();
    Link(parent, scene);
    m_transform->Invalidate();
    if (keepWorldPose) m_transform->SetWorldPose(world, rotation);
    NoteAncestryChanged();
    SettleActivity();
}

void SceneObject::CheckParent(const SceneObject* parent) const {
    if (IsDying() || (parent && parent->IsDying()))
        throw Error("{0} cannot change its parent during a destruction", *this);
    if (!parent) return;
    if (parent->IsBelow(*this)) throw Error("{0} cannot become a child of itself", *this);
    if (parent->IsTemplate()) throw Error("{0} cannot become a child of an object template", *this);
    // The height of the moved subtree plus the number of objects from the new parent up to its
    // root: an object with one level of children, moved under a child of a top object, gives 2 + 2
    // = 4.
    int depth = HeightOf(*this);
    for (const SceneObject* above = parent; above; above = above->m_parent) ++depth;
    if (depth > kMaxDepth) throw Error("a hierarchy cannot be deeper than {0} objects", kMaxDepth);
}

void SceneObject::Link(SceneObject* parent, int scene) {
    m_parent = parent;
    // Stored under a parent too, but `SpreadActivity` reads it only for an object without one, and
    // `SetParent` asks the root.
    m_scene = scene;
    if (parent) {
        parent->m_children.push_back(this);
        parent->NoteChildrenChanged();
    } else if (scene != kNoScene) {
        Scenes::AddTop(*this);
    }
}

void SceneObject::Unlink() {
    SceneObject* parent = std::exchange(m_parent, nullptr);
    // A new object also comes through here on its first placing, before it was ever added as a top
    // object.
    if (!parent) return Scenes::RemoveTop(*this);
    // From the back, where a hierarchy is taken apart.
    auto& siblings = parent->m_children;
    // The base of a reverse iterator lies one past the element it refers to, so it is advanced by
    // one first. The search must succeed, which holds as long as `m_parent` is set only together
    // with the parent's list.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    parent->NoteChildrenChanged();
}

int SceneObject::SiblingIndex() const {
    if (!m_parent) return 0;
    return static_cast<int>(std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    // An index out of range, negative ones included, means the last place.
    if (index < 0 || index >= std::ssize(siblings)) index = static_cast<int>(siblings.size()) - 1;
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index counts after the removal, so it is the final place: moving A to 2 in A B C D
    // leaves B C D and then gives B C A D.
    siblings.insert(siblings.begin() + index, this);
    m_parent->NoteChildrenChanged();
    NoteAncestryChanged();
}

// Walks the live lists, so `OnAncestryChanged` must not add or remove components or children here.
void SceneObject::NoteAncestryChanged() {
    for (Component* component : m_components) component->OnAncestryChanged();
    for (SceneObject* child : m_children) child->NoteAncestryChanged();
}

void SceneObject::NoteChildrenChanged() {
    // During a destruction the dying parents hear nothing as their children are unlinked; a
    // surviving parent of the destroyed object is still told.
    if (IsDying()) return;
    for (Component* component : m_components) component->OnChildrenChanged();
}

// Parents come before their children, and `TearDown` relies on that order.
void SceneObject::CollectHierarchy(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (SceneObject* child : m_children) child->CollectHierarchy(objects);
}

// Components

Handle<Component> SceneObject::AddComponent(const ObjectClass& type) {
    if (IsDying()) throw Error("cannot add {0} to {1} during its destruction", type.name, *this);
    Component& component = Attach(type);
    component.CreateIfActive();
    component.Settle();
    return component;
}

Component& SceneObject::Attach(const ObjectClass& type) {
    // An object has one Transform, so asking for a class that the present one already satisfies
    // returns it. `CopyShape` relies on this, since `MakeDormant` has already attached one. A
    // class that cannot be made goes on to the error below, even if it includes the Transform.
    if (m_transform && type.make && type.includes(*m_transform)) return *m_transform;

    // Owned here until the cast has proved it a component, so that an object of another class is
    // deleted when the error is thrown.
    std::unique_ptr<Object> made(type.make ? type.make() : nullptr);
    if (!dynamic_cast<Component*>(made.get())) throw Error("{0} is not a component that can be added", type.name);
    auto& component = *static_cast<Component*>(made.release());
    Classify(component, type);
    component.m_owner = this;

    auto* transform = dynamic_cast<Transform*>(&component);
    if (transform && m_transform) {
        // A Transform of another class takes the front place of the old one, which hands over its
        // state in `TakeOver`. `m_transform` already points to the new one during that call.
        m_components.front() = transform;
        transform->TakeOver(*std::exchange(m_transform, transform));
        NoteAncestryChanged();
    } else {
        m_components.push_back(&component);
        if (transform) m_transform = transform;
    }
    // The new component may hear moves.
    if (m_transform) m_transform->m_movesUnheard = false;
    component.OnAttached();
    return component;
}

// Visits this object first, whatever its activity, and stops as soon as `visit` returns true. The
// search through children goes by `m_activeSelf`, not by the hierarchy, so it also works below an
// object that is itself inactive.
bool SceneObject::VisitComponents(Search search, const auto& visit) const {
    if (std::ranges::any_of(m_components, visit)) return true;
    if (search == Search::Self) return false;
    if (search == Search::Parents) return m_parent && m_parent->VisitComponents(search, visit);
    for (const SceneObject* child : m_children)
        if ((search == Search::AllChildren || child->m_activeSelf) && child->VisitComponents(search, visit))
            return true;
    return false;
}

Handle<Component> SceneObject::GetComponent(const ObjectClass& type, Search search) const {
    Component* found = nullptr;
    VisitComponents(search, [&](Component* component) {
        if (type.includes(*component)) found = component;
        return found != nullptr;
    });
    return found;
}

std::vector<Handle<Component>> SceneObject::GetComponents(const ObjectClass& type, Search search) const {
    std::vector<Handle<Component>> found;
    VisitComponents(search, [&](Component* component) {
        if (type.includes(*component)) found.emplace_back(component);
        return false;
    });
    return found;
}

// Copying and destroying

Handle<SceneObject> SceneObject::Instantiate(SceneObject* parent, bool keepWorldPose) {
    SceneObject& copy = CopyDormant();
    // Set while the copy has no parent, so that `Place` can carry this pose over to the new one.
    // Without `keepWorldPose` the copied local values apply under the new parent.
    if (keepWorldPose) copy.m_transform->SetWorldPose(m_transform->LocalToWorld(), m_transform->Rotation());
    copy.m_name += "(Clone)";
    if (CopyStep) CopyStep(copy, *this);
    copy.Place(parent, keepWorldPose);
    return copy;
}

// Three passes over the pairs of original and copy: the whole shape is built first, so that the
// remap knows every pair before a field is copied, and `OnFieldsChanged` comes only when all the
// copies are filled.
SceneObject& SceneObject::CopyDormant() {
    Copies copies;
    SceneObject& copy = CopyShape(copies);
    const Remap remap(copies.begin(), copies.end());
    for (const auto& [from, to] : copies) Fields::Of(*to).CopyFrom(Fields::Of(*from), remap);
    for (const auto& [from, to] : copies) to->OnFieldsChanged();
    return copy;
}

SceneObject& SceneObject::CopyShape(Copies& copies) {
    SceneObject& copy = MakeDormant(m_name);
    copy.Tag = Tag;
    copy.m_layer = m_layer;
    copy.m_activeSelf = m_activeSelf;
    copies.emplace_back(this, &copy);
    for (Component* component : m_components) copies.emplace_back(component, &copy.Attach(component->Class()));
    // Linked directly and without a scene, so no activity is settled and the copy stays dormant.
    for (SceneObject* child : m_children) child->CopyShape(copies).Link(&copy, kNoScene);
    return copy;
}

void SceneObject::TearDown() {
    std::vector<SceneObject*> objects;
    CollectHierarchy(objects);
    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        object->MarkDying();
        object->m_activeInHierarchy = false;
        components.insert(components.end(), object->m_components.begin(), object->m_components.end());
    }
    // Everything is marked before the first step runs, so that a step can neither add components
    // nor change parents within the dying subtree.
    for (Component* component : components) component->MarkDying();

    // The mirror of creation: what was added last may depend on what came before. All stay readable throughout.
    for (Component* component : std::views::reverse(components)) component->Settle();
    for (Component* component : std::views::reverse(components)) component->RunDestroyStep();

    for (Component* component : components) component->Retire();
    // Children come before their parents and later siblings before earlier ones, so each object is
    // at the back of its parent's list, where `Unlink` starts its search.
    for (SceneObject* object : std::views::reverse(objects)) {
        object->Unlink();
        object->Retire();
    }
}

}  // namespace gamehost
