/*
 * Holds the preferences as a text map in memory, fills it from the JSON file at first use, and
 * writes it back whole. Reads and changes go through `TryInitStoredPrefs` first. `SetStoredPref`
 * and `DelStoredPref` only stamp the time, and `UpdateStoredPrefs`, which has to be called
 * repeatedly, writes the file later.
 */
#include "host/sdk/cloud/CirrixStoredPrefs.h"

#include "engine/core/Time.h"
#include "host/sdk/cloud/CirrixAccount.h"
#include "host/sdk/cloud/CirrixChannel.h"
#include "host/sdk/cloud/CirrixFiles.h"
#include "host/sdk/cloud/TextMap.h"

namespace gamehost {
namespace {

constexpr const char* kPath = "StoredPrefs.json";
constexpr double kSaveDelay = 5;

/// Nothing until they are loaded.
std::optional<TextMap> storedPrefs;
/// Of the last change that is not saved yet.
std::optional<double> modifyTime;

}  // namespace

void CirrixStoredPrefs::TryInitStoredPrefs() {
    if (storedPrefs) return;
    // `storedPrefs` is set only after this call, so when it throws, the next use starts over.
    const OptionalText text = *CirrixFiles::GetFile(kPath);
    const auto members = ParseTextMap(text);
    storedPrefs = members.value_or(TextMap());
    if (text && !members)
        EngineLog::Error("cxsdk TryInitStoredPrefs exception, message:{0}\nstack={1}",
                         "the file is not a JSON object", CallStack());
}

std::string CirrixStoredPrefs::GetStoredPref(const std::string& key) {
    TryInitStoredPrefs();
    const auto entry = storedPrefs->find(key);
    return entry == storedPrefs->end() ? "" : entry->second;
}

void CirrixStoredPrefs::SetStoredPref(const std::string& key, std::string value) {
    TryInitStoredPrefs();
    (*storedPrefs)[key] = std::move(value);
    // Each change restarts the delay: with changes at 0 s and 4 s, both are saved together at 9 s
    // at the earliest.
    modifyTime = Time::UnscaledNow();
}

void CirrixStoredPrefs::DelStoredPref(const std::string& key) {
    TryInitStoredPrefs();
    storedPrefs->erase(key);
    modifyTime = Time::UnscaledNow();
}

void CirrixStoredPrefs::DelAllStoredPrefs() {
    CirrixFiles::DeleteFile(kPath);
    storedPrefs.emplace();
}

void CirrixStoredPrefs::UpdateStoredPrefs() {
    if (!modifyTime || Time::UnscaledNow() - *modifyTime < kSaveDelay || CirrixAccount::IsLogining()) return;
    modifyTime.reset();
    // The map can be read unchecked here, since each place that stamps `modifyTime` loads the
    // preferences first.
    CirrixFiles::SaveFile(kPath, CirrixChannel::ToJsonText({storedPrefs->begin(), storedPrefs->end()}));
}

}  // namespace gamehost
