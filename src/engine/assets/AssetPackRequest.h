#pragma once

#include "engine/assets/ZipIndex.h"
#include "engine/scene/AsyncOperation.h"

namespace gamehost {

/// The store's delivery of an asset pack: here the zip file "<name>.pack" beside the package.
class AssetPackRequest : public AsyncOperation {
public:
    static constexpr std::string_view kEnding = ".pack";

    /// A pack that was not installed fails quietly, a damaged one with a logged error.
    static std::shared_ptr<AssetPackRequest> Retrieve(std::string_view name);

    /// Where a file of the pack lies; nothing until the pack has been delivered.
    std::optional<FileRange> GetAssetLocation(std::string_view file) const;

private:
    ZipIndex m_pack;
};

}  // namespace gamehost
