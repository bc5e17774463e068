#include "app/pack/AppWriter.h"

#include <algorithm>

#include <zip.h>

#include "app/pack/Staging.h"
#include "base/Md5.h"
#include "engine/assets/AssetPackRequest.h"
#include "engine/assets/Package.h"
#include "host/resources/ZipFileLst.h"

namespace gamehost {
namespace {

/// From a name among the archive's packaged files to where the content lies.
using Entries = std::map<std::string, fs::path>;

/// Without compression, so that the entries can be read in place, and without the time of day.
void WriteZip(const fs::path& path, const Entries& entries) {
    constexpr zip_uint16_t kFirstDosDate = 0x21;
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    if (!archive) throw Error("{0}: cannot be written", path);
    const auto check = [&](bool done) {
        if (!done) throw Error("{0}: {1}", path, zip_strerror(archive.get()));
    };

    for (const auto& [name, file] : entries) {
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        check(source != nullptr);
        const std::string entryName = std::string(Package::kFilesFolder) + name;
        const zip_int64_t index = zip_file_add(archive.get(), entryName.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) zip_source_free(source);
        check(index >= 0 && zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0 &&
              zip_file_set_dostime(archive.get(), index, 0, kFirstDosDate, 0) == 0);
    }
    check(zip_close(archive.get()) == 0);
    std::ignore = archive.release();
}

fs::path PackPath(const fs::path& folder, const AssetPackLayout& layout) {
    return folder / Format("{0}{1}", layout.pack, AssetPackRequest::kEnding);
}

ZipFileLst WritePack(const StagedGame& game, const AssetPackLayout& layout, const fs::path& folder) {
    ZipFileLst index;
    File packed = *File::Create(game.Folder() / layout.packedFile);
    for (std::int64_t offset = 0; const std::string& name : game.List(layout.folder)) {
        const Bytes bytes = *ReadBytes(game.Folder() / layout.folder / name);
        packed.Write(bytes).OrThrow();
        index.content.push_back({name, Md5::Of(bytes), offset, std::ssize(bytes)});
        offset += std::ssize(bytes);
    }
    WriteZip(PackPath(folder, layout), {{std::string(layout.packedFile), packed.Path()}});
    fs::remove(packed.Path());
    return index;
}

}  // namespace

void WriteApp(const StagedGame& game, const fs::path& folder) {
    fs::create_directories(folder);
    Entries packaged;
    for (const std::string& name : game.List("Packaged")) packaged[name] = game.PackagedFolder() / name;
    for (const AssetPackLayout& layout : kAssetPacks) {
        const fs::path indexFile = game.Folder() / layout.indexFile;
        StageFile(indexFile, AsBytes(WritePack(game, layout, folder).ToText()));
        packaged[std::string(layout.indexFile)] = indexFile;
    }
    WriteZip(folder / Package::kFileName, packaged);
}

bool IsWholeApp(const fs::path& folder) {
    return FileExists(folder / Package::kFileName) &&
           std::ranges::all_of(kAssetPacks, [&](const auto& pack) { return FileExists(PackPath(folder, pack)); });
}

}  // namespace gamehost
