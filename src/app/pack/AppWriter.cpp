/*
 * Packs a staged game into one package and one archive for each asset pack. WritePack joins the
 * files of a pack end to end and returns an index of where each lies. WriteApp puts that index
 * into the package, so the packs have to be written first and the package last. IsWholeApp looks
 * for the same set of files but does not read them.
 */
#include "app/pack/AppWriter.h"

#include <algorithm>

#include "app/pack/Staging.h"
#include "app/pack/WriteZip.h"
#include "base/Md5.h"
#include "engine/assets/AssetPackRequest.h"
#include "engine/assets/Package.h"
#include "host/resources/ZipFileLst.h"

namespace gamehost {
namespace {

std::string EntryName(std::string_view packagedFile) {
    return Format("{0}{1}", Package::kFilesFolder, packagedFile);
}

fs::path PackPath(const fs::path& folder, const AssetPackLayout& layout) {
    return folder / Format("{0}{1}", layout.pack, AssetPackRequest::kEnding);
}

// Each index entry holds name, MD5, offset and size: files of 10 and 5 bytes get the offsets 0 and
// 10, and an empty file shares its offset with the next one. The joined file is only a step on the
// way and is removed once it is in the archive.
ZipFileLst WritePack(const StagedGame& game, const AssetPackLayout& layout, const fs::path& folder) {
    ZipFileLst index;
    File packed = *File::Create(game.Folder() / layout.packedFile);
    for (std::int64_t offset = 0; const std::string& name : game.List(layout.folder)) {
        const Bytes bytes = *ReadBytes(game.Folder() / layout.folder / name);
        packed.Write(bytes).OrThrow();
        index.content.push_back({name, Md5::Of(bytes), offset, std::ssize(bytes)});
        offset += std::ssize(bytes);
    }
    WriteZip(PackPath(folder, layout), {{EntryName(layout.packedFile), packed.Path()}}, Compression::None);
    fs::remove(packed.Path());
    return index;
}

}  // namespace

void WriteApp(const StagedGame& game, const fs::path& folder) {
    fs::create_directories(folder);
    ZipEntries packaged;
    for (const std::string& name : game.List("Packaged")) packaged[EntryName(name)] = game.PackagedFolder() / name;
    for (const AssetPackLayout& layout : kAssetPacks) {
        const fs::path indexFile = game.Folder() / layout.indexFile;
        // The index is staged as a file because WriteZip takes its entries from paths.
        StageFile(indexFile, AsBytes(WritePack(game, layout, folder).ToText()));
        packaged[EntryName(layout.indexFile)] = indexFile;
    }
    WriteZip(folder / Package::kFileName, packaged, Compression::None);
}

bool IsWholeApp(const fs::path& folder) {
    return FileExists(folder / Package::kFileName) &&
           std::ranges::all_of(kAssetPacks, [&](const auto& pack) { return FileExists(PackPath(folder, pack)); });
}

}  // namespace gamehost
