#pragma once

#include "host/ui/ObjectRegistry.h"

namespace gamehost {

/// Gives names to children and assets that are chosen by path. The assets stay loaded for as long as it exists.
class SceneObjectContainerByPath final : public ObjectRegistry {
public:
    struct SceneObjectInfo {
        std::string name;
        /// Of a child below the container, or else of an asset.
        std::string path;
        /// Takes the place of the path when it is set.
        Handle<Object> m_object;

        void Describe(Fields& fields);
    };

    std::vector<SceneObjectInfo> allObjects;

    void Describe(Fields& fields) override;

private:
    void AddEntries() override;
    Handle<Object> Resolve(const std::string& path);
};

}  // namespace gamehost
