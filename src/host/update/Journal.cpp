#include "host/update/Journal.h"

#include "base/Files.h"
#include "base/Text.h"

namespace gamehost {

Result<Journal> Journal::Open(const fs::path& path) {
    auto file = File::OpenForAppending(path);
    if (!file) return Failure{file.Reason()};
    const auto bytes = file->ReadAt(0, file->Size());
    if (!bytes) return Failure{bytes.Reason()};

    const std::string_view whole = AsText(*bytes).substr(0, AsText(*bytes).rfind('\n') + 1);
    // The next line must not join on to a torn one.
    const Status cut = whole.size() < bytes->size() ? file->Truncate(whole.size()) : Status();
    if (!cut) return Failure{cut.Reason()};

    Journal journal(std::move(*file));
    for (const std::string_view line : Split(whole, '\n'))
        if (!line.empty()) journal.m_finished.emplace(line);
    return journal;
}

Status Journal::Append(const std::vector<std::string>& items, const fs::path& written) {
    std::string lines;
    for (const std::string& item : items) {
        // It would read back as other items. Left out, it is merely done again.
        if (item.find('\n') == std::string::npos) lines += item + '\n';
    }
    if (lines.empty()) return {};
    // One sync of the file system for all the files, rather than one write to the disk for each.
    if (Status synced = SyncFileSystem(written); !synced) return synced;
    if (Status appended = m_file.Write(AsBytes(lines)); !appended) return appended;
    return m_file.Sync();
}

}  // namespace gamehost
