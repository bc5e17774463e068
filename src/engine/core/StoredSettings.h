#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gamehost {

/// A small persistent store of texts and numbers. Changes are written by `Save`, which the frame calls at its end,
/// at a pause and at quit, so a kill loses at most the changes of its frame; a failed write is logged. A key that
/// holds another kind of value reads as the fallback. Main thread only.
class StoredSettings {
public:
    /// A damaged file is logged and set aside as "<file>.damaged". Until this is called nothing is written; a file
    /// opened before gets its changes first.
    static void Open(const std::filesystem::path& file);
    /// Replaces the file when anything has changed since the last time.
    static void Save();

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace gamehost
