#pragma once

#include <string>

#include "base/Bytes.h"

namespace gamehost {

/// The head of noise in front of every bundle file. It hides nothing; readers only skip it.
class AssetBundleEncryption {
public:
    static constexpr int HEAD_SIZE = 12;
    static inline bool Enabled = true;

    static std::uint64_t GetHeadOffset() { return Enabled ? HEAD_SIZE : 0; }

    /// The noise follows from the bundle, so a bundle that has not changed never needs a patch.
    static Bytes WithHead(Bytes bundle);

    /// Puts a head, perhaps a second one, in front of every file in and below the folder that ends in ".bundle" or
    /// has no ending. Throws when one cannot be rewritten.
    static void EncryptAll(const std::string& dir);
};

}  // namespace gamehost
