/*
 * Keeps one table of cue sheets for the whole process and hands them out as shared pointers, so a
 * sheet dropped from the table lives on for those who still hold it.
 */
#include "engine/audio/AudioRoot.h"

#include <ranges>

#include "engine/audio/AudioErrorHandler.h"

namespace gamehost {
namespace {

std::map<std::string, std::shared_ptr<CueSheet>> sheets;
int rootCount = 0;

}  // namespace

Result<std::shared_ptr<CueSheet>> AudioRoot::AddCueSheet(const std::string& name, const std::string& path,
                                                         const OptionalText& bankPath) {
    const auto sheet = CueSheet::Load(name, path, bankPath);
    if (sheet) return sheets[name] = *sheet;
    const Failure failure = Fail("Cannot load the cue sheet {0}: {1}", name, sheet.Reason());
    AudioErrorHandler::Report(failure.reason);
    return failure;
}

void AudioRoot::RemoveCueSheet(const std::string& name) {
    sheets.erase(name);
}

std::shared_ptr<CueSheet> AudioRoot::GetCueSheet(const std::string& name) {
    const auto sheet = sheets.find(name);
    return sheet == sheets.end() ? nullptr : sheet->second;
}

std::vector<std::string> AudioRoot::CueSheetNames() {
    // The map's keys come sorted, which gives the promised order.
    const auto names = std::views::keys(sheets);
    return {names.begin(), names.end()};
}

void AudioRoot::OnCreate() {
    ++rootCount;
}

void AudioRoot::OnDestroy() {
    // With two roots, destroying the first takes the count to 1 and keeps the sheets; destroying
    // the second clears them.
    if (--rootCount == 0) sheets.clear();
}

}  // namespace gamehost
