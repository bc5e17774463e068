#include "app/pack/Staging.h"
#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundCategories.h"

namespace gamehost {
namespace {

bool IsSound(const std::string& path) {
    const std::string ending = ToLower(fs::path(path).extension().native());
    return ending == ".wav" || ending == ".ogg";
}

BundleFile::Files CollectSounds(const ContentFolder& content, const std::string& sheet) {
    BundleFile::Files sounds;
    for (const auto& [name, cue] : *CueSheet::ParseCues(AsText(content.Read(sheet)), sheet)) {
        const std::string path = (fs::path(sheet).parent_path() / cue.wave).lexically_normal();
        if (!content.Contains(path))
            throw Error("{0}: the cue {1} names {2}, which is missing", sheet, name, path);
        sounds[cue.wave].content = content.Read(path);
    }
    return sounds;
}

void StageBank(const ContentFolder& content, const std::string& sheet, const fs::path& file) {
    StageFile(file, BundleFile::Write(CollectSounds(content, sheet)));
    const BundleFile bank = *BundleFile::Open(*FileRange::Open(file));
    for (const std::string& name : bank.Paths())
        if (const auto wave = WaveReader::Open(*bank.Locate(name)); !wave)
            throw Error("{0}: {1}: {2}", sheet, name, wave.Reason());
}

}  // namespace

void StageAudio(const ContentFolder& content, const fs::path& folder) {
    for (const std::string& path : content.List("Audio/")) {
        // Sounds ship in the wave banks of the sheets that name them.
        if (IsSound(path)) continue;
        const fs::path staged = folder / fs::path(path).lexically_relative("Audio");
        const Bytes file = content.Read(path);
        StageFile(staged, file);
        if (path.ends_with(".settings")) SoundCategories::CheckSettings(AsText(file), path).OrThrow();
        if (path.ends_with(CueSheet::kEnding)) StageBank(content, path, CueSheet::BankPathOf(staged.native()));
    }
}

}  // namespace gamehost
