#include "engine/scene/SceneReader.h"

#include "base/Text.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace gamehost {

Result<Handle<SceneObject>> SceneReader::ReadTemplate(const boost::json::value& document, std::string file,
                                                      AssetResolver findAsset) {
    SceneReader reader(std::move(file), std::move(findAsset));
    if (const Status read = reader.Read(document, false); !read) return Failure{read.Reason()};
    reader.m_tops.front()->MakeCounted();
    return reader.m_tops.front();
}

Result<std::vector<SceneObject*>> SceneReader::ReadScene(const boost::json::value& document, std::string file,
                                                         AssetResolver findAsset) {
    SceneReader reader(std::move(file), std::move(findAsset));
    if (const Status read = reader.Read(document, true); !read) return Failure{read.Reason()};
    return std::move(reader.m_tops);
}

SceneReader::SceneReader(std::string file, AssetResolver findAsset)
    : m_source{std::move(file), std::move(findAsset), std::bind_front(&SceneReader::FindLocal, this)} {}

Status SceneReader::Read(const boost::json::value& document, bool isScene) {
    try {
        const DataNode root(document, m_source);
        for (const DataNode& node : isScene ? root["objects"].Items() : std::vector{root})
            ReadObject(node, nullptr);
        for (const auto& [component, node] : m_unloaded) Fields::Of(*component).Load(node, "class");
        for (const auto& [component, node] : m_unloaded) component->OnFieldsChanged();
        return {};
    } catch (const Error& error) {
        for (SceneObject* top : m_tops) top->DestroyNow();
        return Failure{error.what()};
    }
}

SceneObject& SceneReader::MakeObject(const DataNode& node, const SceneObject* parent) {
    std::string name(node["name"].AsText());
    const auto path = node.Find("template");
    if (!path) return SceneObject::MakeDormant(std::move(name));

    // At the top, a copy lies no deeper than its original.
    if (parent || path->AsText().starts_with('#'))
        path->Reject("only a top object can begin as a copy, and only of an asset");
    SceneObject& copy = path->AsReference(ClassOf<SceneObject>()).As<SceneObject>()->CopyDormant();
    copy.SetName(std::move(name));
    return copy;
}

void SceneReader::ReadObject(const DataNode& node, SceneObject* parent) {
    SceneObject& object = MakeObject(node, parent);
    object.Link(parent, SceneObject::kNoScene);
    if (!parent) m_tops.push_back(&object);
    m_byName.emplace(object.Name(), &object);

    Vector3 position = object.GetTransform().LocalPosition();
    Quaternion rotation = object.GetTransform().LocalRotation();
    Vector3 scale = object.GetTransform().LocalScale();
    std::vector<DataNode> components;
    std::vector<DataNode> children;
    for (const auto& [key, value] : node.Renamed(object.Path()).Members()) {
        if (key == "active") {
            object.m_activeSelf = value.AsBool();
        } else if (key == "tag") {
            object.Tag = value.AsText();
        } else if (key == "layer") {
            object.m_layer = value.IsText() ? Layers::NameToLayer(value.AsText())
                                            : static_cast<int>(value.AsInteger(0, SceneObject::kLayerCount - 1));
        } else if (key == "position") {
            FieldTraits<Vector3>::Load(position, value);
        } else if (key == "rotation") {
            FieldTraits<Quaternion>::Load(rotation, value);
        } else if (key == "scale") {
            FieldTraits<Vector3>::Load(scale, value);
        } else if (key == "components") {
            components = value.Items();
        } else if (key == "children") {
            children = value.Items();
        } else if (key != "name" && key != "template") {
            value.Reject(
                "an object has name, template, active, tag, layer, position, rotation, scale, components, "
                "children");
        }
    }
    object.GetTransform().SetLocalPose(position, rotation, scale);
    for (const DataNode& component : components) ReadComponent(component, object);
    for (const DataNode& child : children) ReadObject(child, &object);
}

void SceneReader::ReadComponent(const DataNode& node, SceneObject& object) {
    const std::string_view name = node["class"].AsText();
    const ObjectClass* type = ClassRegistry::Find(name);
    if (!type) node.Reject("unknown class {0}", Quoted(name));
    try {
        m_unloaded.emplace_back(&object.Attach(*type), node.Renamed(Format("{0}:{1}", object.Path(), name)));
    } catch (const Error& error) {
        node.Reject("{0}", error);
    }
}

Handle<Object> SceneReader::FindLocal(std::string_view name, const ObjectClass& wanted,
                                      std::string& reason) const {
    const std::string_view path = name.substr(0, name.find(':'));
    const std::string ending = Format("{0}{1}", path.starts_with('/') ? "" : "/", path);

    std::vector<SceneObject*> fitting;
    const auto [first, last] = m_byName.equal_range(path.substr(path.rfind('/') + 1));
    for (auto named = first; named != last; ++named) {
        const std::string whole = "/" + named->second->Path();
        if (path.starts_with('/') ? whole == ending : whole.ends_with(ending)) fitting.push_back(named->second);
    }
    if (fitting.size() != 1) {
        reason =
            fitting.empty() ? "no object has that name" : "several objects have that name; give more of the path";
        return {};
    }

    SceneObject& object = *fitting.front();
    if (path == name && wanted.includes(object)) return object;
    const std::string_view className = path == name ? wanted.name : name.substr(path.size() + 1);
    const ObjectClass* type = path == name ? &wanted : ClassRegistry::Find(className);
    reason = Format("the object has no {0}", className);
    return type ? object.GetComponent(*type) : nullptr;
}

}  // namespace gamehost
