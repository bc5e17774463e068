#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gamehost {

/// A small persistent store of texts and numbers. Every change is written at once, so it survives a kill; a
/// failed write is logged. A key that holds another kind of value reads as the fallback. Main thread only.
class StoredSettings {
public:
    /// A damaged file is logged and set aside as "<file>.damaged". Until this is called nothing is written.
    static void Open(const std::filesystem::path& file);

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
