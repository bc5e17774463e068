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
    globals
        .Class<Loading, Behaviour>("Loading")
        // Shows the repair button, whose press asks whether to delete all patches and repair; an error while there
        // is no loading screen.
        .Method<&Loading::ShowRepairBtn>("ShowRepairBtn")
        // Hides the repair button; an error while there is no loading screen.
        .Method<&Loading::HideRepairBtn>("HideRepairBtn")
        // Hides the update question and takes the actions off its buttons; an error while there is no loading
        // screen.
        .Method<&Loading::HideUpdateTip>("HideUpdateTip")
        // (active) Shows or hides the loading screen; showing it again starts the bar from 0 and picks another
        // tip. Nothing while there is none.
        .Method<&Loading::SetActive>("SetActive")
        // (text) The line above the bar, translated; nothing while there is no loading screen.
        .Method<&Loading::SetLoadingText>("SetLoadingText")
        // (progress) The bar's value, from 0 to 1; nothing while there is no loading screen.
        .Method<&Loading::SetProgress>("SetProgress")
        // (tip, onConfirm, onCancel) Shows the update question with that text, untranslated; by default confirming
        // deletes the patches and reboots, and cancelling hides it. An error while there is no loading screen.
        .Method<&Loading::ShowUpdateTip>("ShowUpdateTip", Defaults(nullptr, nullptr))
        // (text) The tip, untranslated; nothing while there is no loading screen.
        .Method<[](const std::string& text) { Loading::SetTips(text); }>("SetTips")
        // (text, text2) The tip of the two texts, each translated on its own; nothing while there is no loading
        // screen.
        .Method<[](const std::string& text, const std::string& text2) { Loading::SetTips(text, text2); }>(
            "SetTips")
        // The line above the bar.
        .Field<&Loading::text>("text")
        // Where the tip shows.
        .Field<&Loading::tips>("tips")
        // Shows in place of `text`, with the name of the other server, while the configuration has a
        // "reset_reason".
        .Field<&Loading::remoteText>("remoteText")
        // The progress bar.
        .Field<&Loading::slider>("slider")
        // Objects hidden in the overseas version.
        .Field<&Loading::osHideObjs>("osHideObjs")
        // The panel of the update question.
        .Field<&Loading::updateTipPanel>("updateTipPanel")
        // The text of the update question.
        .Field<&Loading::updateTip>("updateTip")
        // The button that confirms the update question.
        .Field<&Loading::tipConfirmBtn>("tipConfirmBtn")
        // The button that cancels the update question.
        .Field<&Loading::tipCancelBtn>("tipCancelBtn")
        // The repair button.
        .Field<&Loading::repairBtn>("repairBtn")
        // The title before a tip, translated.
        .Field<&Loading::randomTipTitle>("randomTipTitle")
        // The title before a tip on the way to another server, translated.
        .Field<&Loading::remoteRandomTipTitle>("remoteRandomTipTitle")
        // The line before the other server's name, translated.
        .Field<&Loading::remoteLoadingText>("remoteLoadingText")
        // The name shown when the configuration names no other server, translated.
        .Field<&Loading::defaultRemoteName>("defaultRemoteName")
        // The tips, one of which shows at random, translated.
        .Field<&Loading::randomTips>("randomTips")
        // The tips on the way to another server, one of which shows at random, translated.
        .Field<&Loading::remoteRandomTips>("remoteRandomTips")
        // The loading screen of the current scene, which the library functions act on; nil for none.
        .Field<&Loading::_instance>("_instance");
}

}  // namespace

void BindScreens(Module& globals) {
    BindLoading(globals);

    globals.Class<UIManager, Behaviour>("UIManager")
        .HostName("Client.UIManager")
        // (name, canvas) Loads the window "Windows/<name>Wnd.prefab" of the UI folder under the canvas, named
        // "<name>Wnd"; nil, with a warning, when it does not load.
        .Method<&UIManager::CreateUI>("CreateUI")
        // (name, callback) Starts loading the template that `CreateUI` loads under the main canvas, keeping its
        // name; the callback, if any, gets the window, or nil, unless its script state has closed.
        .Method<&UIManager::CreateUIAsync>("CreateUIAsync", Defaults(nullptr))
        // (screenPosition, uiObject) Whether a pointer at that screen position would meet that object or, without
        // one, any UI at all.
        .Method<&UIManager::IsPointerOverUIObject>("IsPointerOverUIObject", Defaults(nullptr))
        // The one created last; nil before there is one.
        .Getter<&UIManager::Instance>("Instance");

    globals
        .Class<GlobalObjects, Behaviour>("Client.GlobalObjects")
        // The one created last; nil before there is one.
        .Field<&GlobalObjects::Instance>("Instance")
        // Where the scripts place the game's entities.
        .Field<&GlobalObjects::EntityRoot>("EntityRoot")
        // The main canvas of the UI, below the other two.
        .Field<&GlobalObjects::Canvas>("Canvas")
        // The canvas above all others, of the game object "UpCanvas".
        .Field<&GlobalObjects::UpCanvas>("UpCanvas")
        // The canvas between the main one and `UpCanvas`, of the game object "PlotCanvas".
        .Field<&GlobalObjects::PlotCanvas>("PlotCanvas")
        // A sprite that shows nothing.
        .Field<&GlobalObjects::TransparentSprite>("TransparentSprite");

    globals
        .Class<SceneObjectFactory, SceneObjectContainer>("Client.SceneObjectFactory")
        // (name) The object template of that name; nil, with a debug line, when the name is absent or names no
        // scene object.
        .Method<&SceneObjectFactory::FindPrefab>("FindPrefab")
        // The one created last; nil before there is one.
        .Field<&SceneObjectFactory::Instance>("Instance");
}

}  // namespace gamehost
