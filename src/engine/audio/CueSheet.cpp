/*
 * Builds a cue sheet from two files: the JSON text that describes the cues and the wave bank that
 * holds their sounds. Load parses the text first and opens the bank second, and hands out a sheet
 * only when both succeed. OpenWave later looks a cue's sound up in the bank and gives each caller
 * a reader of its own.
 */
#include "engine/audio/CueSheet.h"

#include <algorithm>

#include "engine/audio/AudioFile.h"

namespace gamehost {
namespace {

/// A shorter sound is checked as a whole before it plays. A longer one is streamed, and only its decoder notices
/// damage.
constexpr std::uint64_t kMaxCheckedSize = 256 << 10;

}  // namespace

void CueMark::Describe(Fields& fields) {
    fields("Time", time);
    fields("Name", name);
}

void Cue::Describe(Fields& fields) {
    fields("Wave", wave);
    fields("Category", category);
    fields("Volume", volume);
    fields("Loop", loop);
    fields("Controls", controls);
    fields("Marks", marks);
    fields("Bpm", bpm);
}

Result<CueSheet::Cues> CueSheet::ParseCues(std::string_view text, const std::string& file) {
    // Stays empty when the text has no "Cues", which tells a missing table from one without cues.
    std::optional<Cues> cues;
    Fields fields;
    fields("Cues", cues);
    if (const Status loaded = LoadAudioRecord(fields, text, file); !loaded) return Failure{loaded.Reason()};
    if (!cues) return Fail("{0}: \"Cues\" is missing", file);
    // The text may list marks in any order; the stable sort keeps marks of equal time as they were
    // written.
    for (auto& [name, cue] : *cues) std::ranges::stable_sort(cue.marks, {}, &CueMark::time);
    return std::move(*cues);
}

std::string CueSheet::BankPathOf(std::string_view sheetPath) {
    // "music/theme.sheet" gives "music/theme.bank".
    return fs::path(sheetPath).replace_extension(".bank");
}

Result<std::shared_ptr<CueSheet>> CueSheet::Load(std::string name, const std::string& path,
                                                 const OptionalText& bankPath) {
    const auto text = ReadAudioText(path);
    auto cues = text ? ParseCues(*text, path) : Failure{text.Reason()};
    if (!cues) return Failure{cues.Reason()};

    const auto bankFile = OpenAudioFile(bankPath.value_or(BankPathOf(path)));
    auto bank = bankFile ? BundleFile::Open(*bankFile) : Failure{bankFile.Reason()};
    if (!bank) return Failure{bank.Reason()};

    auto sheet = std::make_shared<CueSheet>();
    sheet->m_name = std::move(name);
    sheet->m_cues = std::move(*cues);
    sheet->m_bank = std::move(*bank);
    return sheet;
}

std::vector<std::string> CueSheet::CueNames() const {
    std::vector<std::string> names;
    names.reserve(m_cues.size());
    for (const auto& [name, cue] : m_cues) names.push_back(name);
    return names;
}

// The pointer leads into the sheet's own map, so it is good only while the sheet lives.
const Cue* CueSheet::Find(std::string_view cueName) const {
    const auto cue = m_cues.find(cueName);
    return cue == m_cues.end() ? nullptr : &cue->second;
}

Result<std::unique_ptr<WaveReader>> CueSheet::OpenWave(const Cue& cue) const {
    const auto wave = m_bank.Locate(cue.wave);
    if (!wave) return Fail("{0} is not in the wave bank", cue.wave);
    if (wave->size <= kMaxCheckedSize) {
        // The bytes are read just for the check and then dropped, as the reader opens the range
        // itself. A sound of exactly 262,144 bytes is still checked.
        if (const auto whole = m_bank.Read(cue.wave); !whole) return Fail("{0}: {1}", cue.wave, whole.Reason());
    }
    return WaveReader::Open(*wave);
}

}  // namespace gamehost
