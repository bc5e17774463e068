#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace gamehost {

class AssetBundle;

/// Dresses the loading screen, at start, with a background and a slider handle from a bundle of their own, which
/// can be read before the resource system is up. A game without that bundle keeps the plain screen.
class LoadingSkinManager final : public Behaviour {
public:
    static constexpr std::string_view ASSET_BUNDLE_NAME = "loading_bg_resources";
    /// Height over width above which the background is centred instead of standing on the bottom edge.
    static constexpr float LOAD_BG_MAX_ASPECT_RATIO = 2.1625f;

    std::string LoadingBgPath = "Assets/Loading/LoadingBg.prefab";
    std::string LoadingSliderHandlePath = "Assets/Loading/LoadingSliderHandle.prefab";
    /// Loads through the resource manager instead.
    bool useSingleABUtil = false;
    std::vector<Handle<Transform>> bgParents;
    std::vector<Handle<Transform>> sliderHandleParents;
    /// Aligned together with the background.
    Handle<Transform> loadingParent;

    /// "single_assets_ui_a" for "Assets/UI/A.prefab".
    static std::string GetABName(std::string_view path);

    /// Whether an instance now lies under the parent. Logs nothing.
    bool LoadTemplate(const std::string& path, Transform& parent);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void LoadingBgFit(const Handle<Transform>& parent) const;

    Handle<AssetBundle> m_bundle;
};

}  // namespace gamehost
