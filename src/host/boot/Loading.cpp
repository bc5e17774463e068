/*
 * Runs the loading screen through `_instance`, which the static functions use to reach the current
 * scene's component. Each time the screen is enabled, the bar is reset and the configuration
 * decides between the local and the remote texts. One panel serves every question: ShowUpdateTip
 * swaps the listeners of its two buttons, and HideUpdateTip takes them off again. StandsUnchanged
 * compares counters between calls, so its answer depends on the call before.
 */
#include "host/boot/Loading.h"

#include "base/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "host/core/Game.h"
#include "host/core/GameConst.h"
#include "host/i18n/I18N_Mgr.h"
#include "host/resources/VersionManager.h"

namespace gamehost {
namespace {

std::string Translate(const std::string& text) {
    return *I18N_Mgr::Instance().DoTextTranslate(text);
}

void Repair() {
    for (const std::string_view name : {"UpdateWnd", "BootAnnouncementWnd"})
        if (const auto window = SceneObject::Find(name)) window->DestroyNow();
    // The patches go before the reset, so that the boot it begins no longer finds them.
    VersionManager::ClearPatchFiles();
    Game::ResetGame();
}

void SetAction(Button& button, const EngineAction<>& action) {
    // Without this, a click would also run the answer to an earlier question.
    button.OnClick.RemoveAllListeners();
    button.OnClick.AddListener(action);
}

}  // namespace

void Loading::SetActive(bool active) {
    if (_instance) _instance->Owner().SetActive(active);
}

void Loading::SetLoadingText(const std::string& text) {
    if (const auto screen = _instance) screen->text->SetText(Translate(text));
}

void Loading::SetProgress(float progress) {
    if (_instance) _instance->slider->SetValue(progress);
}

void Loading::SetTips(const std::string& text) {
    if (_instance) _instance->tips->SetText(text);
}

void Loading::SetTips(const std::string& text, const std::string& text2) {
    // The joined text goes to the other overload, which shows it as it is, so nothing is
    // translated twice.
    if (_instance) SetTips(Translate(text) + Translate(text2));
}

void Loading::ShowUpdateTip(const std::string& tip, const EngineAction<>& onConfirm,
                            const EngineAction<>& onCancel) {
    _instance->updateTip->SetText(tip);
    // An empty action selects the default. A caller that passes its own must hide the panel
    // itself, as a click does not.
    SetAction(*_instance->tipConfirmBtn, onConfirm ? onConfirm : Repair);
    SetAction(*_instance->tipCancelBtn, onCancel ? onCancel : HideUpdateTip);
    _instance->updateTipPanel->SetActive(true);
}

void Loading::HideUpdateTip() {
    _instance->updateTip->SetText("");
    SetAction(*_instance->tipConfirmBtn, {});
    SetAction(*_instance->tipCancelBtn, {});
    _instance->updateTipPanel->SetActive(false);
}

void Loading::ShowRepairBtn() {
    _instance->repairBtn->Owner().SetActive(true);
}

void Loading::HideRepairBtn() {
    _instance->repairBtn->Owner().SetActive(false);
}

bool Loading::StandsUnchanged() {
    // What the screen and the canvases in front of it show changes only with a rebuild, or with the canvases
    // themselves; the cameras lie under it.
    static std::optional<std::tuple<int, int, int, int>> shown;
    if (!_instance || !_instance->IsActiveAndEnabled()) {
        // Forgetting the last state makes the first call after the screen returns answer false.
        shown.reset();
        return false;
    }
    // Comes before the counters are read, so that any rebuild it causes is already counted.
    Rendering::Prepare();
    const std::tuple now(CanvasContent::RebuildCount(), Canvas::HierarchyVersion(), Screen::Width(),
                         Screen::Height());
    // Stores the new state and compares the old one. With a rebuild count of 5, the first call
    // gives false and the next true; a count of 6 gives false once more.
    return std::exchange(shown, now) == now;
}

void Loading::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("text", text);
    fields("tips", tips);
    fields("remoteText", remoteText);
    fields("slider", slider);
    fields("osHideObjs", osHideObjs);
    fields("updateTipPanel", updateTipPanel);
    fields("updateTip", updateTip);
    fields("tipConfirmBtn", tipConfirmBtn);
    fields("tipCancelBtn", tipCancelBtn);
    fields("repairBtn", repairBtn);
    fields("randomTipTitle", randomTipTitle);
    fields("remoteRandomTipTitle", remoteRandomTipTitle);
    fields("remoteLoadingText", remoteLoadingText);
    fields("defaultRemoteName", defaultRemoteName);
    fields("randomTips", randomTips);
    fields("remoteRandomTips", remoteRandomTips);
}

void Loading::OnCreate() {
    _instance = this;
    Game::ApplyOverseaVersion(osHideObjs);
    ShowTip(randomTipTitle, randomTips);
    // The question is translated at the click, so it follows the language of that moment.
    repairBtn->OnClick.AddListener([] { ShowUpdateTip(Translate("是否确定删除所有补丁包，\n进行修复？")); });
    text->SetText(Translate(std::string(text->GetText())));
    if (GameConst::OverseaVersion) {
        tips->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
        tips->SetVerticalOverflow(VerticalWrapMode::Overflow);
    }
}

void Loading::OnEnable() {
    slider->SetValue(0);
    // Only the presence of the key counts, so an empty reason also selects the remote texts.
    const bool remote = Game::GetConfig("reset_reason").has_value();
    remote ? ShowTip(remoteRandomTipTitle, remoteRandomTips) : ShowTip(randomTipTitle, randomTips);
    if (remote) remoteText->SetText(Translate(remoteLoadingText) + RemoteName());
    remoteText->Owner().SetActive(remote);
    text->Owner().SetActive(!remote);
}

void Loading::OnStart() {
    // Taken again here, so that among several screens the last to start is the current one.
    _instance = this;
    slider->SetValue(0);
}

void Loading::ShowTip(const std::string& title, const std::vector<std::string>& choices) const {
    // An empty list leaves the title alone. The index relies on RangeInt leaving out its upper
    // bound: three choices give 0 to 2.
    const std::string tip = choices.empty() ? "" : choices[Random::RangeInt(0, static_cast<int>(choices.size()))];
    tips->SetText(Translate(title) + Translate(tip));
}

std::string Loading::RemoteName() const {
    // A missing or unreadable login becomes a null value and ends in the default name. A name that
    // is the number 12 is shown as "12".
    const json::value login = ParseJson(Game::GetConfig("remote_login_info").value_or("")).ValueOr(nullptr);
    const json::value* server = FindMember(login, "server_info");
    const json::value* name = server ? FindMember(*server, "name") : nullptr;
    if (!name || name->is_null()) return Translate(defaultRemoteName);
    return name->is_string() ? std::string(name->get_string()) : ToJson(*name);
}

}  // namespace gamehost
