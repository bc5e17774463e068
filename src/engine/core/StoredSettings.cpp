#include "engine/core/StoredSettings.h"

#include <cmath>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Utf.h"
#include "engine/core/EngineLog.h"

namespace gamehost {
namespace {

fs::path storeFile;
json::value store = json::object();
bool changed = false;

/// JSON holds nothing but UTF-8: one stray byte would cost the whole file at the next start.
std::string_view Checked(std::string_view text) {
    if (DecodeUtf8(text) != text) throw Error("a stored setting must be UTF-8 text");
    return text;
}

/// JSON has no number for infinities and NaN, so those are kept as a record that no other kind reads.
constexpr std::string_view kNonFinite = "float";

json::value FromFloat(float value) {
    if (std::isfinite(value)) return value;
    json::object record;
    record[kNonFinite] = std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    return record;
}

std::optional<float> ToFloat(const json::value& value) {
    if (value.is_number()) return static_cast<float>(value.to_number<double>());
    const json::object* record = value.if_object();
    const json::value* kind = record && record->size() == 1 ? record->if_contains(kNonFinite) : nullptr;
    if (!kind || !kind->is_string()) return std::nullopt;
    if (*kind == "inf") return INFINITY;
    if (*kind == "-inf") return -INFINITY;
    if (*kind == "nan") return NAN;
    return std::nullopt;
}

void Set(std::string_view key, json::value value) {
    json::value& slot = store.get_object()[Checked(key)];
    if (slot == value) return;
    slot = std::move(value);
    changed = true;
}

}  // namespace

void StoredSettings::Open(const fs::path& file) {
    Save();
    storeFile = file;
    store = json::object();
    // What a write cut short by a kill left beside the file.
    RemoveLeftovers(file.parent_path());
    if (!FileExists(file)) return;

    auto read = ReadJson(file);
    if (read && read->is_object()) {
        store = std::move(*read);
        return;
    }
    EngineLog::Error("The stored settings are damaged and start empty: {0}", read ? file.string() : read.Reason());
    std::error_code ignored;
    fs::rename(file, file.string() + ".damaged", ignored);
}

bool StoredSettings::HasKey(std::string_view key) {
    return FindMember(store, key) != nullptr;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    return FindText(store, key).value_or(std::string(fallback));
}

int StoredSettings::GetInt(std::string_view key, int fallback) {
    return static_cast<int>(FindInteger(store, key).value_or(fallback));
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    const json::value* value = FindMember(store, key);
    return (value ? ToFloat(*value) : std::nullopt).value_or(fallback);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Set(key, json::string(Checked(value)));
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Set(key, FromFloat(value));
}

void StoredSettings::DeleteKey(std::string_view key) {
    if (store.get_object().erase(key) > 0) changed = true;
}

void StoredSettings::DeleteAll() {
    store = json::object();
    changed = true;
}

void StoredSettings::Save() {
    // A failure is not tried again every frame: the next change writes everything anyway.
    if (!std::exchange(changed, false) || storeFile.empty()) return;
    if (const Status saved = ReplaceFile(storeFile, ToJson(store, 2)); !saved)
        EngineLog::Error("Cannot save the stored settings: {0}", saved.Reason());
}

}  // namespace gamehost
