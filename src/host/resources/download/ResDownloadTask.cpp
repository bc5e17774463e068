/*
 * Downloads one range of a remote file to a temporary path, checks its MD5 and writes the bytes to
 * the bundle's final place. `Start` hands the work to `Loader`, whose completion callback runs the
 * installation and sets one of the two flags that callers poll.
 */
#include "host/resources/download/ResDownloadTask.h"

#include "base/Files.h"
#include "base/Md5.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"

namespace gamehost {
namespace {

constexpr std::string_view kFailure = "远程ab下载失败：{0}, 原因：{1}";

}  // namespace

// Not a coroutine itself: the members are set during the call, before the loader's routine is
// returned. The callback reads them later through a plain `this`.
Routine ResDownloadTask::Start(std::string abName, fs::path savePath, std::string url, CombineAbInfo info) {
    m_abName = std::move(abName);
    m_savePath = std::move(savePath);
    m_info = std::move(info);
    return Loader.Start(std::move(url), m_savePath, m_info.offset, m_info.length,
                        std::bind_front(&ResDownloadTask::OnDownloadCompleted, this), {});
}

void ResDownloadTask::OnDownloadCompleted(bool success, const OptionalText& error) {
    const Status installed = success ? Install() : Fail(kFailure, m_abName, error);
    // The flag is set after `Install` has returned, so whoever sees `IsDone` finds the bundle in
    // place.
    if (!installed) EngineLog::Error(installed.Reason());
    (installed ? IsDone : IsError) = true;
}

Status ResDownloadTask::Install() const {
    const auto bytes = ReadBytes(m_savePath);
    if (!bytes) return Fail(kFailure, m_abName, bytes.Reason());
    // Compared as text, so the table's hash must be spelled as `Md5::Of` spells it. A mismatch
    // ends here, before an installed bundle is touched.
    if (const std::string hash = Md5::Of(*bytes); hash != m_info.hash)
        return Fail("远程ab【{0}】下载失败, md5校验失败：{1} / {2}", m_abName, hash, m_info.hash);

    const auto target = ContainedPath(Folders::Persistent / "Bundle", m_abName);
    const Status written = target ? ReplaceFile(*target, *bytes) : Fail("the name leads out of the folder Bundle");
    return written ? Status() : Fail(kFailure, m_abName, written.Reason());
}

}  // namespace gamehost
