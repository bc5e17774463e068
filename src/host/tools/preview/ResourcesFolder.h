#pragma once

#include <memory>
#include <string>

#include "engine/scene/Handle.h"

namespace gamehost {

class AssetRequest;
class SceneObject;

/// The folder "Assets/Resources/", whose object templates are named by keys without the folder or the extension:
/// "Effects/Spark" is "Assets/Resources/Effects/Spark.prefab". The game's own files lie over the built-in ones.
class ResourcesFolder {
public:
    static constexpr std::string_view kFolder = "Assets/Resources/";

    static std::string PathOf(std::string_view key);

    /// A loaded template, held until the last of its copies and this are gone.
    class Loaded {
    public:
        Loaded() = default;
        Loaded(std::shared_ptr<AssetRequest> request, Handle<SceneObject> original);
        Loaded(const Loaded&) = delete;
        Loaded(Loaded&&) = default;
        ~Loaded();

        const Handle<SceneObject>& Original() const { return m_original; }
        explicit operator bool() const { return static_cast<bool>(m_original); }
        /// Placed under `parent`, and holding the template.
        Handle<SceneObject> Copy(SceneObject& parent) const;

    private:
        std::shared_ptr<AssetRequest> m_request;
        Handle<SceneObject> m_original;
    };

    /// Empty, with a log line, when the key names no template.
    static Loaded LoadTemplate(std::string_view key);
};

}  // namespace gamehost
