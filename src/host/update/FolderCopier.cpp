#include "host/update/FolderCopier.h"

#include "base/Files.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"

namespace gamehost {
namespace {

Result<FileBatch> ListCopies(const fs::path& srcDir, const std::string& destDir) {
    const auto names = ListFiles(srcDir);
    if (!names) return Failure{names.Reason()};

    FileBatch batch{.folder = destDir};
    for (const std::string& name : *names) batch.items.push_back(Format("{0}/{1}", destDir, name));
    batch.write = [srcDir, names = *names, targets = batch.items](std::size_t index) {
        return CopyFile(srcDir / names[index], targets[index]);
    };
    return batch;
}

FileBatch::Outcome ReportTo(Action<bool> complete) {
    return [complete = std::move(complete)](const Status& status) {
        if (!status) EngineLog::Error("copy fail : {0}", status.Reason());
        complete(static_cast<bool>(status));
    };
}

}  // namespace

Routine FolderCopier::InSlices(std::string srcDir, std::string destDir, Action<bool> complete,
                               Action<float> progress) {
    co_await FileBatch::RunInSlices(ListCopies(srcDir, destDir), progress, ReportTo(complete));
}

Routine FolderCopier::InThread(std::string srcDir, std::string destDir, Action<bool> complete,
                               Action<float> progress, std::string flagFile) {
    const fs::path journal = flagFile.empty() ? fs::path() : Folders::Persistent / flagFile;
    co_await FileBatch::RunOnWorker([srcDir, destDir] { return ListCopies(srcDir, destDir); }, journal, progress,
                                    ReportTo(complete));
}

}  // namespace gamehost
