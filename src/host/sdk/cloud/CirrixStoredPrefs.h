#pragma once

#include <string>

namespace gamehost {

/// The game's preferences, in one file on the cloud client's side. They are loaded at first use, which throws, and
/// is tried again next time, when the client cannot be asked. Main thread only.
class CirrixStoredPrefs {
public:
    static void TryInitStoredPrefs();

    /// The empty text for a missing key.
    static std::string GetStoredPref(const std::string& key);
    static void SetStoredPref(const std::string& key, std::string value);
    static void DelStoredPref(const std::string& key);
    /// Also deletes the file, at once.
    static void DelAllStoredPrefs();

    /// Saves them 5 s after the last change, but not during a log-in.
    static void UpdateStoredPrefs();
};

}  // namespace gamehost
