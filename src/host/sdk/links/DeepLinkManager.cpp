/*
 * Takes the link from the Android intent that opened the app and hands it to the script's
 * callback. Returning from a pause or gaining focus leads to `CheckForLink`, which passes a link
 * it finds to `OnRecvNotify`; that method is also listed by name.
 */
#include "host/sdk/links/DeepLinkManager.h"

#include "base/Tokens.h"
#include "engine/core/EngineLog.h"
#include "engine/device/Java.h"
#include "engine/scene/Methods.h"
#include "host/sdk/KeptComponent.h"

namespace gamehost {

void DeepLinkManager::Init() {
    s_instance = KeptComponent<DeepLinkManager>(GAMEOBJECT);
}

std::string DeepLinkManager::RecvAndroidDL() {
    const auto intent = JavaObject::Activity().Call<JavaObject>("getIntent");
    if (!intent || intent.Call<OptionalText>("getAction") != "android.intent.action.VIEW") return {};
    const auto link = intent.Call<OptionalText>("getDataString");
    if (!link) return {};
    // Marks the intent as used: the next call fails the test of the action above, so a resume
    // followed by a focus event delivers the link once.
    intent.Call("setAction", "");
    return *link;
}

void DeepLinkManager::OnRecvNotify(const OptionalText& url) {
    EngineLog::Warning("DeepLinkManager OnRecvNotify url:{0}", MaskTokens(ToText(url)));
    if (s_instance) s_callback(url);
}

void DeepLinkManager::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("OnRecvNotify", [this](const OptionalText& url) { OnRecvNotify(url); });
}

void DeepLinkManager::CheckForLink() {
    // Tested before the link is read, because reading uses it up and it would be lost without a
    // callback.
    if (!s_callback) return;
    if (const std::string link = RecvAndroidDL(); !link.empty()) OnRecvNotify(link);
}

}  // namespace gamehost
