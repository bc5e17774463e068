#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Fields.h"

namespace gamehost {

/// A state of the shared settings, by name.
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

}  // namespace gamehost
