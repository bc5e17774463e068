#pragma once

#include "base/File.h"

namespace gamehost {

/// Downloaded code, whose origin is proved by an Ed25519 signature (64 bytes) in a file beside it. The key is the
/// setting "update_public_key": the Base64 line of a public key in PEM form. Without a key nothing passes.
class SignedFile {
public:
    /// The path with ".sig" added.
    static fs::path SignatureOf(const fs::path& file);

    /// Copies the file and checks the copy, which then replaces `target`, so that not even a download that is
    /// still writing can change what was checked. `target` may be the file itself. A failure leaves it alone.
    static Status CopyVerified(const fs::path& file, const fs::path& target);
};

}  // namespace gamehost
