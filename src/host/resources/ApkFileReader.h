#pragma once

#include "engine/assets/AssetBundle.h"
#include "host/resources/PathUtil.h"
#include "host/resources/StreamReader.h"

namespace gamehost {

/// The packaged files that are stored without compression, read where they lie in the package. The letter case of
/// a file's path does not count; that of a folder's does. A malformed path throws, and so does reading a file that
/// is not there. Any thread, except for the hooks, the bundles and `Initialize`.
class ApkFileReader {
public:
    using ByteHook = Func<Bytes(Bytes)>;
    using StreamHook = Func<std::shared_ptr<Stream>(std::shared_ptr<Stream>)>;

    /// Indexes the archive at `Folders::Data`. Throws for a damaged one, and keeps the earlier index then.
    static void Initialize();
    /// The archive's path.
    static std::string Root();

    /// `ReadAllBytes` passes through the first; `OpenRead` and the texts through the second.
    static void SetEncryptFunction(ByteHook decryptByteFunc, StreamHook decryptStreamFunc);

    static bool FileExists(std::string_view path);
    static bool DirectoryExists(std::string_view path);
    /// Throws for a folder that is not there.
    static std::vector<std::string> GetFiles(std::string_view path, const OptionalText& searchPattern = {},
                                             SearchOption searchOption = SearchOption::TopDirectoryOnly);

    static Bytes ReadAllBytes(std::string_view path);
    static std::shared_ptr<Stream> OpenRead(std::string_view path);
    static std::shared_ptr<StreamReader> OpenText(std::string_view path);
    static std::string ReadAllText(std::string_view path);
    static std::vector<std::string> ReadAllLines(std::string_view path);

    /// The bundle begins `offset` bytes into the file.
    static Handle<AssetBundle> LoadAssetBundle(std::string_view path, std::uint32_t crc, std::uint64_t offset);
    static std::shared_ptr<AssetOperation> LoadAssetBundleAsync(std::string_view path, std::uint32_t crc,
                                                                std::uint64_t offset);
};

}  // namespace gamehost
