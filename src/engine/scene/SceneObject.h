#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace gamehost {

class Component;
class Transform;

/// A node of a scene. It owns its components and its children, and always has a transform.
class SceneObject final : public Object {
public:
    static constexpr int kLayerCount = 32;
    /// Bounds the recursion of everything that walks a hierarchy.
    static constexpr int kMaxDepth = 256;

    /// An active object at the top of the current scene, or the last child of `parent`.
    static Handle<SceneObject> New(std::string name, SceneObject* parent = nullptr);

    /// The first active object that the path ("Name", "Parent/Child") fits. A leading "/" ties the path to the
    /// top of a scene.
    static Handle<SceneObject> Find(std::string_view path);
    /// The active objects with that tag.
    static std::vector<Handle<SceneObject>> FindWithTag(std::string_view tag);

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    /// The names from the top down, joined by "/".
    std::string Path() const;

    std::string Tag = "Untagged";
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    /// Whether it and all above it are active. Never true in an object template.
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// Whether it belongs to an object template, which lies in no scene and exists to be instantiated.
    bool IsTemplate() const { return Root().m_scene == kNoScene; }
    /// Keeps the hierarchy that this object belongs to when a scene is loaded in place of the others.
    void KeepAcrossScenes();

    Transform& GetTransform() const { return *m_transform; }
    SceneObject* Parent() const { return m_parent; }
    SceneObject& Root() const;
    /// A view that any change of the hierarchy spoils: copy it before calling out.
    std::span<SceneObject* const> Children() const { return m_children; }
    /// The object at a path below this one, active or not.
    Handle<SceneObject> FindChild(std::string_view path) const;
    /// True for the object itself, too.
    bool IsBelow(const SceneObject& ancestor) const;

    /// Makes it the last child of `parent`, or a top object. Throws for a cycle or a dying object.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index out of range means the last place.
    void SetSiblingIndex(int index);

    /// A class derived from `Transform` takes the place of the present transform and keeps its pose.
    /// The result is empty when the creation step destroyed the component.
    Handle<Component> AddComponent(const ObjectClass& type);
    template <class T>
    Handle<T> AddComponent() {
        return Handle<T>::Unchecked(AddComponent(ClassOf<T>()));
    }

    /// In order of addition, the transform first. A view, like `Children`.
    std::span<Component* const> Components() const { return m_components; }

    enum class Search {
        Self,
        Parents,         ///< This object, then upwards, active or not.
        ActiveChildren,  ///< This object, then depth first through those below it that are switched on.
        AllChildren,
    };

    Handle<Component> GetComponent(const ObjectClass& type, Search search = Search::Self) const;
    std::vector<Handle<Component>> GetComponents(const ObjectClass& type, Search search = Search::Self) const;

    template <class T>
    Handle<T> GetComponent(Search search = Search::Self) const {
        return Handle<T>::Unchecked(GetComponent(ClassOf<T>(), search));
    }
    template <class T>
    std::vector<Handle<T>> GetComponents(Search search = Search::Self) const {
        std::vector<Handle<T>> found;
        for (auto& component : GetComponents(ClassOf<T>(), search))
            found.push_back(Handle<T>::Unchecked(std::move(component)));
        return found;
    }
    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    /// A copy of the hierarchy with its design-time fields; references into the hierarchy point into the copy.
    /// It has its parent before any creation step runs, and keeps its local pose unless `keepWorldPose` is set.
    /// The result is empty when a creation step destroyed the copy.
    Handle<SceneObject> Instantiate(SceneObject* parent = nullptr, bool keepWorldPose = false);
    /// Called with each copy that `Instantiate` makes, and its source, before the copy's creation steps run.
    static inline std::function<void(SceneObject& copy, const SceneObject& source)> CopyStep;

    void ListMethods(Methods& methods) override;

private:
    friend Component;
    friend class SceneReader;
    friend class Scenes;

    static constexpr int kNoScene = -1;
    static constexpr int kKeptScene = 0;

    /// Lies in no scene, so no life-cycle step runs until it is placed in one.
    static SceneObject& MakeDormant(std::string name);
    SceneObject() = default;

    Component& Attach(const ObjectClass& type);
    /// Pairs of original and copy.
    using Copies = std::vector<std::pair<Object*, Object*>>;
    SceneObject& CopyShape(Copies& copies);
    SceneObject& CopyDormant();

    /// Brings a dormant object to life, or destroys it when the parent is refused.
    void Place(SceneObject* parent, bool keepWorldPose);
    void MoveUnder(SceneObject* parent, int scene, bool keepWorldPose);
    void CheckParent(const SceneObject* parent) const;
    /// Both change the hierarchy without running any step.
    void Link(SceneObject* parent, int scene);
    void Unlink();
    void NoteAncestryChanged();
    void NoteChildrenChanged();

    /// Runs the steps that follow from a change of `m_activeSelf` or of the place in the hierarchy.
    void SettleActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void RunActivitySteps(std::span<Component* const> affected);

    void CollectHierarchy(std::vector<SceneObject*>& objects);
    /// Stops, and answers true, as soon as `visit` does.
    bool VisitComponents(Search search, const auto& visit) const;
    void TearDown() override;

    std::string m_name;
    SceneObject* m_parent = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<Component*> m_components;
    Transform* m_transform = nullptr;
    /// Only that of a top object counts.
    int m_scene = kNoScene;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
};

}  // namespace gamehost
