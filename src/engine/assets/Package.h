#pragma once

#include "engine/assets/ZipIndex.h"
#include "engine/net/HttpResponse.h"

namespace gamehost {

/// The installed package, a zip file. Opened before the first frame; read from any thread. Names are relative to
/// its folder of packaged files.
class Package {
public:
    /// In the app folder.
    static constexpr std::string_view kFileName = "game.apk";
    /// Where the packaged files lie in the archive, as they do in an asset pack.
    static constexpr std::string_view kFilesFolder = "assets/";
    /// Among the packaged files, what is the host's own: the settings, the scenes and the assets of those.
    static constexpr std::string_view kHostFolder = "bin/";

    /// Also sets `Folders::Data` and `Folders::Packaged`.
    static Status Open(const fs::path& archive);

    static bool Contains(std::string_view name);
    static Result<Bytes> Read(std::string_view name);
    /// Fails for a file that is compressed.
    static Result<FileRange> Locate(std::string_view name);
    /// The names of all files in and below a folder, which ends in "/", relative to it.
    static std::vector<std::string> List(std::string_view folder);

    /// A file of `kHostFolder`. A damaged one is logged and counts as missing.
    static OptionalText ReadHostFile(const std::string& name);

    /// The name in a path that begins with `Folders::Packaged`, or with `Folders::Data` and "/!assets".
    static OptionalText NameIn(std::string_view path);
    /// Serves a web request for such a path; nothing for any other.
    static std::optional<HttpResponse> Answer(const HttpRequest& request);
};

}  // namespace gamehost
