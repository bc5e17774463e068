#pragma once

#include "base/Result.h"

namespace gamehost {

/// The categories that cues belong to, as the global settings file defines them. Until one is registered, there
/// are "Music" and "Sound", with the control parameters "MusicVolume" and "SoundVolume". Ids count from 0 in the
/// order of the file. What was set outlasts a change of the settings. Main thread only.
class SoundCategories {
public:
    static Status CheckSettings(std::string_view text, const std::string& file);
    /// A missing or damaged file is logged and changes nothing.
    static void RegisterSettings(const std::string& path);

    // An unknown category or parameter is logged.
    static void SetVolume(std::string_view category, float volume);
    static void SetControl(std::string_view category, const std::string& control, float value);
    static void SetControlById(int categoryId, int controlId, float value);

    /// The factor for the cues of a category; 1 for one that is not defined.
    static float Gain(std::string_view category);
};

}  // namespace gamehost
