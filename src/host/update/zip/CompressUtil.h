#pragma once

#include "base/File.h"

namespace gamehost {

/// Gzip streams, and whole folders as archives, for build tools. Any thread.
class CompressUtil {
public:
    static Result<Bytes> Encode(ByteView content);
    static Status Encode(const fs::path& sourceFile, const fs::path& destFile);
    static Result<Bytes> Decode(ByteView content);
    static Status Decode(const fs::path& sourceFile, const fs::path& destFile);

    /// A new zip archive of every file below `dir`, in the order of their names.
    static Status CompressAll(const fs::path& dir, const fs::path& output);
    /// Runs "Build/compress_directory.bat", which lies beside the application's data folder, and waits for it.
    static Status CompressBy7z(const fs::path& dir, const fs::path& output);
};

}  // namespace gamehost
