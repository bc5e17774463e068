#pragma once

#include "engine/render/SortingGroup.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"

// How a game's own tools split a costume into layers. The client loads these and reads none of them. The engine
// has no skeletal renderer and no sprite mask, so any component may stand for one.

namespace gamehost {

struct SkeletonLayer {
    std::string slot;
    std::string layerName;

    void Describe(Fields& fields) {
        fields("slot", slot);
        fields("layerName", layerName);
    }
};

struct GroupLayer {
    Handle<SortingGroup> sortingGroup;
    std::string layerName;

    void Describe(Fields& fields) {
        fields("sortingGroup", sortingGroup);
        fields("layerName", layerName);
    }
};

struct SpriteMaskLayer {
    Handle<Component> spriteMask;
    std::string frontLayerName;
    std::string backLayerName;

    void Describe(Fields& fields) {
        fields("spriteMask", spriteMask);
        fields("frontLayerName", frontLayerName);
        fields("backLayerName", backLayerName);
    }
};

struct DressLayerSeparator : Behaviour {
    Handle<Component> skeletonRenderer;
    std::string baseLayer;
    std::vector<SkeletonLayer> skeletonLayers;
    std::vector<GroupLayer> groupLayers;
    std::vector<SpriteMaskLayer> spriteMaskLayers;

    // The tools do the separating; in the client it has been done.
    void DoSeparate() {}
    void SeparateSlotAndOrder(std::span<const std::string> /*slotNames*/, std::span<const int> /*orders*/) {}
    bool IsLayerRight() const { return true; }

    void Describe(Fields& fields) override {
        Behaviour::Describe(fields);
        fields("skeletonRenderer", skeletonRenderer);
        fields("baseLayer", baseLayer);
        fields("skeletonLayers", skeletonLayers);
        fields("groupLayers", groupLayers);
        fields("spriteMaskLayers", spriteMaskLayers);
    }
};

struct SkeletonLayerType {
    std::string name;
    int order = 0;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("order", order);
    }
};

struct DressLayerSetting : Asset {
    static inline std::string s_path = "Assets/Editor/DressLayerSetting.asset";

    std::vector<SkeletonLayerType> dressLayerTypes;
    /// The folder of the costumes' object templates.
    std::string dressDir = "Assets/Prefabs/Skeletons";

    void Describe(Fields& fields) override {
        fields("dressLayerTypes", dressLayerTypes);
        fields("dressDir", dressDir);
    }
};

}  // namespace gamehost
