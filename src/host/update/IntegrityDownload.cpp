#include "host/update/IntegrityDownload.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"

namespace gamehost {

Routine IntegrityDownload::Run(std::string filesStr, std::string url, Action<OptionalText, float> progress,
                               Action<bool> callback) {
    IntegrityDownload download(url);
    const auto names = IntegrityPackage::ParseNames(filesStr);
    if (names) {
        co_await download.ReadIndex();
    } else {
        download.Refuse(names.Reason());
    }
    if (download.m_success) {
        for (const std::string& name : *names) co_await download.FetchFile(name, progress);
    }
    callback(download.m_success);
}

Routine IntegrityDownload::ReadIndex() {
    std::int64_t length = 0;
    co_await m_loader.GetLength(m_url, &length);
    EngineLog::Info("{0}", length);

    Bytes bytes;
    co_await ReadPart(IntegrityPackage::LocateTail(length), &bytes);
    if (!m_success) co_return;
    EngineLog::Info("{0}", IntegrityPackage::ToInt(bytes));

    const auto index = IntegrityPackage::LocateIndex(length, bytes);
    co_await ReadPart(index, &bytes);
    if (!m_success) co_return;
    EngineLog::Info("{0} {1}", bytes.size(), AsText(bytes));

    auto package = IntegrityPackage::ParseIndex(*index, bytes);
    if (!package) co_return Refuse(package.Reason());
    m_package = std::move(*package);
}

Routine IntegrityDownload::ReadPart(Result<IntegrityPackage::Part> part, Bytes* bytes) {
    if (!part) co_return Refuse(part.Reason());
    bytes->resize(part->size);
    co_await m_loader.GetBytes(m_url, part->offset, part->Last(), *bytes);
    if (!m_loader.GetLastError().empty()) m_success = false;
}

Routine IntegrityDownload::FetchFile(std::string name, Action<OptionalText, float> progress) {
    const auto part = m_package.Find(name);
    if (!part) co_return Refuse(part.Reason());
    const auto target = ContainedPath(Folders::Persistent / "AssetBundles", name);
    if (!target) co_return Refuse(Format("the name {0} leads out of the folder AssetBundles", Quoted(name)));

    const auto note = [this](bool success, int) { m_success = m_success && success; };
    co_await m_loader.Start(m_url, *target, part->offset, part->Last(), note, progress);
}

void IntegrityDownload::Refuse(const std::string& reason) {
    EngineLog::Error("Integrity package {0}: {1}", m_url, reason);
    m_success = false;
}

}  // namespace gamehost
