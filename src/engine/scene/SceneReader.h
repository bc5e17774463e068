#pragma once

#include <map>

#include "base/Result.h"
#include "engine/scene/DataNode.h"
#include "engine/scene/SceneObject.h"

namespace gamehost {

/// Turns the JSON of scenes and object templates into objects; docs/content.md describes the form. No life-cycle
/// step runs, and a failure, which names the file and the place, leaves nothing behind.
class SceneReader {
public:
    /// The template is counted, like an asset.
    static Result<Handle<SceneObject>> ReadTemplate(const boost::json::value& document, std::string file,
                                                    AssetResolver findAsset = {});

    /// The top objects, for the caller to place in a scene.
    static Result<std::vector<SceneObject*>> ReadScene(const boost::json::value& document, std::string file,
                                                       AssetResolver findAsset = {});

private:
    SceneReader(std::string file, AssetResolver findAsset);

    Status Read(const boost::json::value& document, bool isScene);
    SceneObject& MakeObject(const DataNode& node, const SceneObject* parent);
    void ReadObject(const DataNode& node, SceneObject* parent);
    void ReadComponent(const DataNode& node, SceneObject& object);
    Handle<Object> FindLocal(std::string_view name, const ObjectClass& wanted, std::string& reason) const;

    DataSource m_source;
    std::vector<SceneObject*> m_tops;
    std::multimap<std::string_view, SceneObject*> m_byName;
    /// Fields are loaded once every object exists, so that a reference may point ahead.
    std::vector<std::pair<Component*, DataNode>> m_unloaded;
};

}  // namespace gamehost
