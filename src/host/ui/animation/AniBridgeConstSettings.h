#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"

namespace gamehost {

struct AnimIDTipOptions {
    AnimIDTipOptions() = default;
    explicit AnimIDTipOptions(std::string name) : name(std::move(name)) {}

    std::string name;

    void Describe(Fields& fields) { fields("name", name); }
};

/// The settings that the animation bridges share: the first entry of `AnimID` names the state that a bridge
/// resets its object to.
class AniBridgeConstSettings final : public Asset {
public:
    /// For the design-time tools.
    std::string AniAssetFolderPath;
    /// The states that loop.
    std::vector<AnimIDTipOptions> AnimLoop;
    std::vector<AnimIDTipOptions> AnimID;

    bool AnimLoopContains(std::string_view name) const;
    bool AnimIDContains(std::string_view name) const;

    void Describe(Fields& fields) override {
        fields("AniAssetFolderPath", AniAssetFolderPath);
        fields("AnimLoop", AnimLoop);
        fields("AnimID", AnimID);
    }
};

/// Loads the shared settings from the built-in assets, which a game's own file replaces.
class AniBridgeConstSettingsMgr {
public:
    static constexpr std::string_view settingPath =
        "Assets/Plugins/PLOV_tools/AnimBridge/Runtime/AniBridgeConstSettings.asset";

    static AniBridgeConstSettingsMgr& Instance();

    /// Empty while the asset cannot be read; each call tries again then.
    Handle<AniBridgeConstSettings> settings();

private:
    Handle<AniBridgeConstSettings> m_assetsProcessorConstSetting;
};

}  // namespace gamehost
