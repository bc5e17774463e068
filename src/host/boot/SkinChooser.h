#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Shows the one child that the stored setting "loading_skin" names, or else the child "default", and follows the
/// setting from frame to frame.
class SkinChooser : public Behaviour {
public:
    /// The skin that was last chosen, whether or not a child has its name.
    std::string loadingTheme = "default";

    void OnFrame() override;

protected:
    SkinChooser() = default;

    void Switch();

private:
    void OnStart() override { Switch(); }
};

/// For the loading screen's background.
class LoadingBg final : public SkinChooser {
public:
    void SwitchLoadingBg() { Switch(); }
};

/// For the handle of its progress bar.
class LoadingSilderHandle final : public SkinChooser {
public:
    void SwitchHandle() { Switch(); }
};

}  // namespace gamehost
