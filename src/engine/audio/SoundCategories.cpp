/*
 * Works out the gain of a sound category from two layers: definitions parsed from a settings text,
 * and the values that scripts set on top. The definitions start from built-in content and are
 * replaced as a whole by RegisterSettings. The script values sit in a separate map keyed by
 * category name, so they apply again wherever a new file uses the same name. The setters check
 * names against the current definitions before they store a value, and Gain combines both layers
 * at every call.
 */
#include "engine/audio/SoundCategories.h"

#include <algorithm>

#include "engine/audio/AudioErrorHandler.h"
#include "engine/audio/AudioFile.h"
#include "engine/audio/ControlCurves.h"
#include "engine/core/BuiltinContent.h"

namespace gamehost {
namespace {

struct Category {
    std::string name;
    float volume = 1;
    ControlCurves controls;

    void Describe(Fields& fields) {
        fields("Name", name);
        fields("Volume", volume);
        fields("Controls", controls);
    }
};

struct Definitions {
    std::vector<std::string> controls;
    std::vector<Category> categories;

    static Result<Definitions> Parse(std::string_view text, const std::string& file) {
        Definitions definitions;
        Fields fields;
        fields("Controls", definitions.controls);
        fields("Categories", definitions.categories);
        if (const Status loaded = LoadAudioRecord(fields, text, file); !loaded) return Failure{loaded.Reason()};
        return definitions;
    }
};

/// What scripts have set for one category.
struct Setting {
    std::optional<float> volume;
    ControlValues controls;
};

std::map<std::string, Setting, std::less<>> settings;

Definitions& Defined() {
    static const std::string file = "Runtime/Sound.settings";
    // Parsed at the first call, even if that call is about to replace it. The built-in text must
    // exist and parse, as there is no fallback behind it.
    static Definitions definitions = *Definitions::Parse(*BuiltinContent::Find(file), file);
    return definitions;
}

// The pointer leads into the current definitions, so it must not be kept across a
// RegisterSettings.
const Category* FindCategory(std::string_view name) {
    const auto category = std::ranges::find(Defined().categories, name, &Category::name);
    return category == Defined().categories.end() ? nullptr : &*category;
}

}  // namespace

Status SoundCategories::CheckSettings(std::string_view text, const std::string& file) {
    const auto definitions = Definitions::Parse(text, file);
    return definitions ? Status() : Failure{definitions.Reason()};
}

void SoundCategories::RegisterSettings(const std::string& path) {
    const auto text = ReadAudioText(path);
    auto definitions = text ? Definitions::Parse(*text, path) : Failure{text.Reason()};
    if (!definitions)
        return AudioErrorHandler::Report("Cannot register the sound settings: {0}", definitions.Reason());
    // Reached only after a complete parse, so a failed one leaves the former definitions whole.
    Defined() = std::move(*definitions);
}

void SoundCategories::SetVolume(std::string_view category, float volume) {
    if (!FindCategory(category)) return AudioErrorHandler::Report("There is no sound category {0}", category);
    settings[std::string(category)].volume = volume;
}

void SoundCategories::SetControl(std::string_view category, const std::string& control, float value) {
    if (!FindCategory(category) || std::ranges::count(Defined().controls, control) == 0)
        return AudioErrorHandler::Report("There is no control parameter {0} of a sound category {1}", control,
                                         category);
    settings[std::string(category)].controls[control] = value;
}

void SoundCategories::SetControlById(int categoryId, int controlId, float value) {
    const auto& [controls, categories] = Defined();
    // With two categories, the ids 0 and 1 pass, while -1 and 2 are reported.
    if (categoryId < 0 || categoryId >= std::ssize(categories) || controlId < 0 ||
        controlId >= std::ssize(controls))
        return AudioErrorHandler::Report("There is no control parameter {0} of a sound category {1}", controlId,
                                         categoryId);
    SetControl(categories[categoryId].name, controls[controlId], value);
}

float SoundCategories::Gain(std::string_view name) {
    const Category* category = FindCategory(name);
    if (!category) return 1;
    // The lookup adds an empty setting for a category that no script has touched, which then falls
    // back to the defined volume.
    const Setting& setting = settings[category->name];
    // A volume that was set replaces the defined one and does not scale it: defined 0.5, set 0.8
    // and a control factor of 0.5 give 0.4.
    return setting.volume.value_or(category->volume) * ControlFactor(category->controls, setting.controls);
}

}  // namespace gamehost
