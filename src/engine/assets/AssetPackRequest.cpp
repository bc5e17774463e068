/*
 * Opens a zip beside the package as a delivered pack and tells where its files lie. Retrieve posts
 * the opening to the main thread and hands back the request, whose m_pack stays empty until that
 * has run.
 */
#include "engine/assets/AssetPackRequest.h"

#include "base/Files.h"
#include "engine/assets/Package.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/core/MainThread.h"

namespace gamehost {

std::shared_ptr<AssetPackRequest> AssetPackRequest::Retrieve(std::string_view name) {
    auto request = std::make_shared<AssetPackRequest>();
    // The path is built before Post is called, so name need not outlive this call.
    MainThread::Post([request, path = Folders::Data.parent_path() / Format("{0}{1}", name, kEnding)] {
        auto pack = ZipIndex::Open(path);
        if (pack) {
            request->m_pack = std::move(*pack);
            return request->Finish();
        }
        if (FileExists(path)) EngineLog::Error("Cannot open the asset pack {0}", pack.Reason());
        request->Finish(pack.Reason());
    });
    return request;
}

std::optional<FileRange> AssetPackRequest::GetAssetLocation(std::string_view file) const {
    const auto* entry = m_pack.Find(Format("{0}{1}", Package::kFilesFolder, file));
    if (!entry) return std::nullopt;
    // Compressed bytes are not the file's own, so only a stored entry has a usable range.
    const auto location = entry->IsStored() ? m_pack.Locate(*entry) : Fail("{0} is compressed", file);
    if (location) return *location;
    EngineLog::Error("Cannot open the asset pack {0}", location.Reason());
    return std::nullopt;
}

}  // namespace gamehost
