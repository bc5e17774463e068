/*
 * Turns keys into template paths, loads the templates and ties each load request to a Loaded
 * object. That object releases its request when destroyed, while every copy it makes is registered
 * with the request first.
 */
#include "host/tools/preview/ResourcesFolder.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/SceneObject.h"
#include "host/resources/PResourceManager.h"
#include "host/resources/requests/AssetRequest.h"

namespace gamehost {

std::string ResourcesFolder::PathOf(std::string_view key) {
    return std::string(kFolder) + std::string(key) + ".prefab";
}

ResourcesFolder::Loaded ResourcesFolder::LoadTemplate(std::string_view key) {
    const std::string path = PathOf(key);
    auto request = PResourceManager::IsAssetExist(path)
                       ? PResourceManager::LoadAsset(path, &ClassOf<SceneObject>())
                       : nullptr;
    const auto original = request ? request->asset.As<SceneObject>() : nullptr;
    if (!original) {
        EngineLog::Error("{0} is no object template", path);
        // No Loaded takes this request over, so it has to be released here.
        if (request) request->Release();
        return {};
    }
    return {std::move(request), original};
}

ResourcesFolder::Loaded::Loaded(std::shared_ptr<AssetRequest> request, Handle<SceneObject> original)
    : m_request(std::move(request)), m_original(std::move(original)) {}

ResourcesFolder::Loaded::~Loaded() {
    // Moving a Loaded empties its request pointer, so only the last owner releases it.
    if (m_request) m_request->Release();
}

// Call it only on a Loaded that tests true; an empty one has neither template nor request.
Handle<SceneObject> ResourcesFolder::Loaded::Copy(SceneObject& parent) const {
    Handle<SceneObject> copy = m_original->Instantiate(&parent);
    m_request->Require(copy);
    return copy;
}

}  // namespace gamehost
