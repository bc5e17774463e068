#pragma once

#include <map>

#include "engine/scene/Behaviour.h"

namespace gamehost {

class AssetBundle;

/// Dresses the loading screen with the backgrounds and bar handles of a bundle of their own, which it can read
/// before the resource system stands, and fits them to the screen.
class LoadingSkinManager : public Behaviour {
public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "loading_bg_resources";

    /// The name of a bundle that holds only this asset.
    static std::string GetABName(std::string_view path);

    std::string LoadingBgPath = "Assets/AssetBundles/loading_bg_resources/LoadingBg.prefab";
    std::string LoadingSliderHandlePath = "Assets/AssetBundles/loading_bg_resources/LoadingSliderHandle.prefab";
    /// Loads through the resource manager instead.
    bool useSingleABUtil = false;
    std::vector<Handle<Transform>> bgParents;
    std::vector<Handle<Transform>> sliderHandleParents;
    Handle<Transform> loadingParent;

    /// Whether an instance now lies under `parent`. A game without skins is no error.
    bool LoadTemplate(const std::string& path, Transform& parent);
    /// Centres the background and the panel on a very tall screen, and otherwise stands them on its bottom.
    void LoadingBgFit(Transform& parent) const;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Handle<AssetBundle> OpenBundle();

    std::map<std::string, Handle<AssetBundle>> templateBundles;
};

}  // namespace gamehost
