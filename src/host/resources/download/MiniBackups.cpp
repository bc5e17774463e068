/*
 * Looks up bundles in a table parsed from JSON and starts at most one download task for each of
 * them. `Read` has to finish before `Find` or `StartTask` can succeed, as both go by the table it
 * fills. Tasks are held in a map of their own, which a later `Read` leaves alone.
 */
#include "host/resources/download/MiniBackups.h"

#include "base/Files.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "host/resources/ApkFileReader.h"
#include "host/resources/ResourceManager.h"

namespace gamehost {
namespace {

constexpr std::string_view kFile = "mini_backups.json";

// A persistent file that exists but fails to read gives a failure; there is no falling back to the
// packaged one. With neither present the text is empty, which `Parse` turns into an empty table
// without an error.
Result<std::string> ReadTableText() {
    if (FileExists(Folders::Persistent / kFile)) return ReadText(Folders::Persistent / kFile);
    try {
        return ApkFileReader::FileExists(kFile) ? ApkFileReader::ReadAllText(kFile) : "";
    } catch (const Error& error) {
        return Failure{error.what()};
    }
}

Result<CombineAbInfo::Table> Parse(const Result<std::string>& text) {
    if (!text) return Failure{text.Reason()};
    return text->empty() ? CombineAbInfo::Table() : CombineAbInfo::ParseTable(*text);
}

}  // namespace

Routine MiniBackups::Read() {
    const auto text = ReadTableText();
    // Puts the parsing into a later frame than the file access. The old table stays in use until
    // then.
    co_await NextFrame{};
    m_table.clear();
    if (const auto table = Parse(text)) {
        m_table.insert(table->begin(), table->end());
    } else {
        EngineLog::Error("资源初始化微端备份数据失败:{0}", table.Reason());
    }
}

// Hands out a copy, so changing it leaves the table as it was.
std::shared_ptr<CombineAbInfo> MiniBackups::Find(const std::string& bundleName) const {
    return m_table.contains(bundleName) ? std::make_shared<CombineAbInfo>(m_table.at(bundleName)) : nullptr;
}

std::shared_ptr<ResDownloadTask> MiniBackups::StartTask(const std::string& abName, const std::string& url) {
    const auto info = Find(abName);
    const auto savePath = ContainedPath(Folders::Persistent / "Donload", abName);
    if (!info || !savePath) return nullptr;
    if (auto running = FindTask(abName)) return running;

    // Entered in the map before its routine starts: the map keeps the task alive while the routine
    // uses it. Entries are not removed here, so a task that has ended, even in failure, is what
    // later calls get.
    auto task = m_tasks[abName] = std::make_shared<ResDownloadTask>();
    ResourceManager::Instance()->StartRoutine(task->Start(abName, *savePath, url, *info));
    return task;
}

std::shared_ptr<ResDownloadTask> MiniBackups::FindTask(const std::string& abName) const {
    return m_tasks.contains(abName) ? m_tasks.at(abName) : nullptr;
}

}  // namespace gamehost
