/*
 * Keeps local notifications in a map by id while the app is in front, gives those still ahead to
 * the back end at each pause, and clears the display on resume. Remote-push calls go straight to
 * the push service and never touch the map. The map outlives `ShutDown`, so its entries are handed
 * over again after a new `Init`.
 */
#include "host/sdk/push/PushManager.h"

#include "base/DateTime.h"
#include "base/Text.h"
#include "engine/device/Permissions.h"
#include "engine/device/RemotePush.h"
#include "host/sdk/push/AndroidPush.h"

namespace gamehost {

void PushManager::Init() {
    if (s_inited) return;
    const auto handler = m_LocalPush = std::make_shared<AndroidPush>();
    handler->Init();
    // Set last, so that an exception from the handler leaves the manager off and a later call can
    // try again.
    s_inited = true;
}

void PushManager::ShutDown() {
    if (m_LocalPush) m_LocalPush->Dispose();
    s_inited = false;
}

void PushManager::Notify(int id, const OptionalText& title, const OptionalText& message, std::int64_t timeStamp,
                         const OptionalText& smallIcon, const OptionalText& largeIcon) {
    if (s_inited) s_localMap[id] = {id, title, message, timeStamp, ToText(smallIcon), ToText(largeIcon)};
}

void PushManager::NotifyDelay(int id, const OptionalText& title, const OptionalText& message, int delay,
                              const OptionalText& smallIcon, const OptionalText& largeIcon) {
    // With a delay of 0 or less the time has already come at the next pause, which drops the entry
    // unsent.
    Notify(id, title, message, DateTime{DateTime::Now().seconds + delay}.Ticks(), smallIcon, largeIcon);
}

void PushManager::Clear(int id) {
    if (s_inited) s_localMap.erase(id);
}

void PushManager::ClearAll() {
    if (s_inited) s_localMap.clear();
}

bool PushManager::GetNotificationPermission() {
    return s_inited && Permissions::IsGranted("android.permission.ACCESS_NOTIFICATION_POLICY");
}

bool PushManager::IsNotificationEnable() {
    return s_inited && m_LocalPush && m_LocalPush->IsNotificationEnable();
}

bool PushManager::SetTag(const OptionalText& tag) {
    return s_inited && RemotePush::SetTag(tag);
}

bool PushManager::SetTags(const std::vector<std::string>& tags) {
    // The service gets one text: the tags "a" and "b" arrive as "a,b".
    return SetTag(Join(tags, ","));
}

void PushManager::BindPushAlias(const OptionalText& alias) {
    if (s_inited) RemotePush::BindAlias(alias);
}

void PushManager::UnbindPushAlias(const OptionalText& alias) {
    if (s_inited) RemotePush::UnbindAlias(alias);
}

std::string PushManager::GetPushClientId() {
    return s_inited ? RemotePush::ClientId() : "";
}

void PushManager::OnApplicationPause(bool pause) {
    if (!s_inited) return;
    if (!pause) return m_LocalPush ? m_LocalPush->CancelAll() : void();

    // What is still ahead stays here, so that each pause hands it over again.
    std::erase_if(s_localMap, [](const auto& entry) {
        // Without a back end every entry is dropped, which also keeps the loop below from using a
        // null pointer. An entry due exactly now counts as past.
        return !m_LocalPush || entry.second.TimeStamp <= DateTime::Now().Ticks();
    });
    // Entries handed over at an earlier pause go out again under the same id, which relies on the
    // back end replacing them instead of adding a second one.
    for (const auto& [id, data] : s_localMap) m_LocalPush->Notify(data);
}

void PushManager::OnApplicationQuit() {
    if (s_inited && !IsTurnOn()) TurnOn();
}

}  // namespace gamehost
