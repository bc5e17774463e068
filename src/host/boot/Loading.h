#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/EngineEvent.h"

namespace gamehost {

class Button;
class Slider;
class Text;

/// What the player sees from the boot scene until the scripts hide it. Each scene carries one, and the static
/// functions act on the current one. Its own texts, the default server name and the repair button's question
/// among them, are shown in the current language; what scripts pass is translated only where it says so.
class Loading : public Behaviour {
public:
    static inline Handle<Loading> _instance;

    // These do nothing while there is no screen.
    /// Showing it again starts the bar from 0 and picks another tip.
    static void SetActive(bool active);
    static void SetLoadingText(const std::string& text);
    static void SetProgress(float progress);
    /// Not translated.
    static void SetTips(const std::string& text);
    /// Each is translated on its own.
    static void SetTips(const std::string& text, const std::string& text2);

    // These throw while there is no screen.
    /// `tip` is not translated. By default, confirming deletes the patches and reboots, and cancelling hides it.
    static void ShowUpdateTip(const std::string& tip, const EngineAction<>& onConfirm = {},
                              const EngineAction<>& onCancel = {});
    static void HideUpdateTip();
    static void ShowRepairBtn();
    static void HideRepairBtn();

    /// While the screen stands over everything, whether no canvas has changed since it was last asked and said
    /// no: the window's picture of the screen then holds, and is not drawn again.
    static bool StandsUnchanged();

    Handle<Text> text;
    Handle<Text> tips;
    /// Takes the place of `text` while the configuration has a "reset_reason".
    Handle<Text> remoteText;
    Handle<Slider> slider;
    std::vector<Handle<SceneObject>> osHideObjs;
    Handle<SceneObject> updateTipPanel;
    Handle<Text> updateTip;
    Handle<Button> tipConfirmBtn;
    Handle<Button> tipCancelBtn;
    Handle<Button> repairBtn;
    std::string randomTipTitle = "修行经验: ";
    std::string remoteRandomTipTitle = "异界经验: ";
    std::string remoteLoadingText = "正在跨界前往";
    std::string defaultRemoteName = "异界";
    std::vector<std::string> randomTips;
    std::vector<std::string> remoteRandomTips;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void ShowTip(const std::string& title, const std::vector<std::string>& choices) const;
    std::string RemoteName() const;
};

}  // namespace gamehost
