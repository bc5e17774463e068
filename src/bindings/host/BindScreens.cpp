#include "bindings/Bindings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "host/boot/Loading.h"
#include "host/core/GlobalObjects.h"
#include "host/ui/SceneObjectFactory.h"
#include "host/ui/UIManager.h"

namespace gamehost {
namespace {

void BindLoading(Module& globals) {
    globals.Class<Loading, Behaviour>("Loading")
        .Method<&Loading::ShowRepairBtn>("ShowRepairBtn")
        .Method<&Loading::HideRepairBtn>("HideRepairBtn")
        .Method<&Loading::HideUpdateTip>("HideUpdateTip")
        .Method<&Loading::SetActive>("SetActive")
        .Method<&Loading::SetLoadingText>("SetLoadingText")
        .Method<&Loading::SetProgress>("SetProgress")
        .Method<&Loading::ShowUpdateTip>("ShowUpdateTip", Defaults(nullptr, nullptr))
        .Method<[](const std::string& text) { Loading::SetTips(text); }>("SetTips")
        .Method<[](const std::string& text, const std::string& text2) { Loading::SetTips(text, text2); }>(
            "SetTips")
        .Field<&Loading::text>("text")
        .Field<&Loading::tips>("tips")
        .Field<&Loading::remoteText>("remoteText")
        .Field<&Loading::slider>("slider")
        .Field<&Loading::osHideObjs>("osHideObjs")
        .Field<&Loading::updateTipPanel>("updateTipPanel")
        .Field<&Loading::updateTip>("updateTip")
        .Field<&Loading::tipConfirmBtn>("tipConfirmBtn")
        .Field<&Loading::tipCancelBtn>("tipCancelBtn")
        .Field<&Loading::repairBtn>("repairBtn")
        .Field<&Loading::randomTipTitle>("randomTipTitle")
        .Field<&Loading::remoteRandomTipTitle>("remoteRandomTipTitle")
        .Field<&Loading::remoteLoadingText>("remoteLoadingText")
        .Field<&Loading::defaultRemoteName>("defaultRemoteName")
        .Field<&Loading::randomTips>("randomTips")
        .Field<&Loading::remoteRandomTips>("remoteRandomTips")
        .Field<&Loading::_instance>("_instance");
}

}  // namespace

void BindScreens(Module& globals) {
    BindLoading(globals);

    globals.Class<UIManager, Behaviour>("UIManager")
        .HostName("Client.UIManager")
        .Method<&UIManager::CreateUI>("CreateUI")
        .Method<&UIManager::CreateUIAsync>("CreateUIAsync", Defaults(nullptr))
        .Method<&UIManager::IsPointerOverUIObject>("IsPointerOverUIObject", Defaults(nullptr))
        .Getter<&UIManager::Instance>("Instance");

    globals.Class<GlobalObjects, Behaviour>("Client.GlobalObjects")
        .Field<&GlobalObjects::Instance>("Instance")
        .Field<&GlobalObjects::EntityRoot>("EntityRoot")
        .Field<&GlobalObjects::Canvas>("Canvas")
        .Field<&GlobalObjects::UpCanvas>("UpCanvas")
        .Field<&GlobalObjects::PlotCanvas>("PlotCanvas")
        .Field<&GlobalObjects::TransparentSprite>("TransparentSprite");

    globals.Class<SceneObjectFactory, SceneObjectContainer>("Client.SceneObjectFactory")
        .Method<&SceneObjectFactory::FindPrefab>("FindPrefab")
        .Field<&SceneObjectFactory::Instance>("Instance");
}

}  // namespace gamehost
