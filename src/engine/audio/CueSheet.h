#pragma once

#include "engine/assets/BundleFile.h"
#include "engine/audio/ControlCurves.h"
#include "engine/audio/WaveReader.h"

namespace gamehost {

/// A named moment of a cue, in seconds from its start.
struct CueMark {
    float time = 0;
    std::string name;

    void Describe(Fields& fields);
};

/// A sound that can be played by name.
struct Cue {
    /// The sound file, relative to the sheet's folder; also its name in the wave bank.
    std::string wave;
    std::string category = "Sound";
    float volume = 1;
    bool loop = false;
    /// For the control parameters of the source that plays it.
    ControlCurves controls;
    /// In the order of their times.
    std::vector<CueMark> marks;
    /// Beats a minute; none when 0.
    float bpm = 0;

    void Describe(Fields& fields);
};

/// Cues and the wave bank that holds their sounds; docs/sound.md describes both files.
class CueSheet {
public:
    static constexpr std::string_view kEnding = ".sheet";
    using Cues = std::map<std::string, Cue, std::less<>>;

    static Result<Cues> ParseCues(std::string_view text, const std::string& file);
    /// Where the packer puts the wave bank of a sheet.
    static std::string BankPathOf(std::string_view sheetPath);

    /// Without a bank's path, the bank is the one beside the sheet.
    static Result<std::shared_ptr<CueSheet>> Load(std::string name, const std::string& path,
                                                  const OptionalText& bankPath);

    const std::string& Name() const { return m_name; }
    std::vector<std::string> CueNames() const;
    const Cue* Find(std::string_view cueName) const;
    Result<std::unique_ptr<WaveReader>> OpenWave(const Cue& cue) const;

private:
    std::string m_name;
    Cues m_cues;
    BundleFile m_bank;
};

}  // namespace gamehost
