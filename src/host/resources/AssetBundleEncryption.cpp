/*
 * Puts a 12-byte head of noise in front of bundles, either one in memory or a whole folder in
 * parallel.
 */
#include "host/resources/AssetBundleEncryption.h"

#include <algorithm>
#include <random>

#include "base/Files.h"
#include "base/ParallelFor.h"
#include "engine/assets/FileRange.h"
#include "host/core/DebugLoggerEx.h"
#include "host/resources/PathUtil.h"

namespace gamehost {

Bytes AssetBundleEncryption::WithHead(Bytes bundle) {
    // Seeded before the head goes in, so the checksum covers the bundle's own bytes only.
    const std::minstd_rand noise(Crc32(bundle));
    std::generate_n(bundle.insert(bundle.begin(), GetHeadOffset(), 0), GetHeadOffset(), noise);
    return bundle;
}

void AssetBundleEncryption::EncryptAll(const std::string& dir) {
    if (!Enabled) return;
    const auto files = PathUtil::GetFiles(dir, "*", SearchOption::AllDirectories);

    DebugLoggerEx::Log("#EncryptAll# start, dir=" + dir);
    ParallelFor(files.size(), [&](std::size_t i) {
        const fs::path ending = fs::path(files[i]).extension();
        // Nothing here detects an existing head, while `GetHeadOffset` covers just one, so run
        // this once over freshly built files.
        if (ending.empty() || ending == ".bundle") ReplaceFile(files[i], WithHead(*ReadBytes(files[i]))).OrThrow();
    });
    DebugLoggerEx::Log("#EncryptAll# end, dir=" + dir);
}

}  // namespace gamehost
