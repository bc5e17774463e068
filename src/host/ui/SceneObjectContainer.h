#pragma once

#include "host/ui/ObjectRegistry.h"

namespace gamehost {

/// Gives names to objects that are chosen at design time.
class SceneObjectContainer : public ObjectRegistry {
public:
    struct SceneObjectInfo {
        std::string name;
        Handle<Object> entryObject;

        void Describe(Fields& fields);
    };

    std::vector<SceneObjectInfo> allObjects;

    void Describe(Fields& fields) override;

private:
    void AddEntries() override;
};

}  // namespace gamehost
