#include "host/update/Unpacker.h"

#include <unordered_set>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "host/update/zip/ZipFile.h"

namespace gamehost {
namespace {

/// By index, since a lookup by name would take one of two names that differ only in case for the other.
Status Export(const ZipFile& archive, const ZipEntryInfo& entry, const fs::path& saveDir) {
    const auto target = ContainedPath(saveDir, entry.Name);
    if (!target) return Fail("the name {0} leads out of {1}", Quoted(entry.Name), saveDir);
    const auto write = [&](File& file) { return archive.ExportFile(entry.Index, file); };
    if (FileExists(*target)) return ReplaceFile(*target, write);

    // A new file has no readers, and written in place it leaves no litter after a kill.
    auto file = File::Create(*target);
    if (!file) return Failure{file.Reason()};
    Status written = write(*file);
    if (std::error_code ignored; !written) fs::remove(*target, ignored);
    return written;
}

/// The entries that are files. Which of two entries of one file would win depends on where an unpacking was
/// broken off and resumed, so such an archive is refused; that is told from the names alone, before anything asks
/// the disk.
Result<std::vector<ZipEntryInfo>> ListFiles(const ZipFile& archive) {
    std::vector<ZipEntryInfo> files;
    std::unordered_set<std::string> names;
    Status once;
    archive.ListFile("", [&](const ZipEntryInfo& entry) {
        if (!entry.IsFile()) return;
        const auto name = ContainedName(entry.Name);
        if (name && !names.insert(*name).second && once) once = Fail("the archive names {0} twice", entry.Name);
        files.push_back(entry);
    });
    if (!once) return Failure{once.Reason()};
    return files;
}

Result<FileBatch> ListEntries(const fs::path& path, const fs::path& saveDir) {
    auto opened = ZipFile::Open(path);
    if (!opened) return Failure{opened.Reason()};
    auto files = ListFiles(*opened);
    if (!files) return Failure{files.Reason()};

    const auto archive = std::make_shared<ZipFile>(std::move(*opened));
    FileBatch batch{.folder = saveDir};
    for (const ZipEntryInfo& entry : *files) batch.items.push_back(entry.Name);
    batch.write = [archive, files = std::move(*files), saveDir](std::size_t index) {
        return Export(*archive, files[index], saveDir);
    };
    return batch;
}

void Undo(const ZipFile& archive, const fs::path& saveDir) {
    archive.ListFile("", [&](const ZipEntryInfo& entry) {
        EngineLog::Warning("解压失败,删除文件:{0}", entry.Name);
        const auto target = ContainedPath(saveDir, entry.Name);
        if (std::error_code ignored; entry.IsFile() && target && FileExists(*target)) fs::remove(*target, ignored);
    });
}

}  // namespace

std::string Unpacker::JournalOf(const std::string& path) {
    const std::string journal = Replace(path, ".zip", ".tmp");
    return journal == path ? path + ".tmp" : journal;
}

Routine Unpacker::InSlices(std::string path, fs::path saveDir, Action<bool> complete, Action<float> progress,
                           std::string* lastError) {
    co_await FileBatch::RunInSlices(ListEntries(path, saveDir), progress, [&](const Status& status) {
        if (!status) EngineLog::Error(*lastError = Format("DecompressInCo{0} error:{1}", path, status.Reason()));
        complete(static_cast<bool>(status));
    });
}

Routine Unpacker::InThread(std::string path, fs::path saveDir, Action<bool> complete, Action<float> progress) {
    const auto prepare = [path, saveDir] { return ListEntries(path, saveDir); };
    co_await FileBatch::RunOnWorker(prepare, JournalOf(path), progress, [&](const Status& status) {
        if (!status)
            EngineLog::Error("DecompressInThread error : DecompressInCo {0} error, {1}", path, status.Reason());
        complete(static_cast<bool>(status));
    });
}

bool Unpacker::AllOrNothing(const std::string& zipPath, const fs::path& saveDir, std::string* lastError) {
    bool whole = true;
    const auto fail = [&](const std::string& reason) {
        EngineLog::Error(*lastError = Format("Decompress{0} error:{1}", zipPath, reason));
        return whole = false;
    };
    const auto archive = ZipFile::Open(zipPath);
    if (!archive) return fail(archive.Reason());
    const auto files = ListFiles(*archive);
    if (!files) return fail(files.Reason());

    for (const ZipEntryInfo& entry : *files) {
        if (const Status written = Export(*archive, entry, saveDir); !written) fail(written.Reason());
    }
    if (!whole) Undo(*archive, saveDir);
    return whole;
}

}  // namespace gamehost
