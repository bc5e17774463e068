/*
 * Gives one input to four parsers: two open it as a file and read every entry they list, two parse
 * it as text. A refusal by one does not keep the next from its turn.
 */
#include "Fuzz.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/ZipIndex.h"
#include "host/resources/AssetsManifest.h"
#include "host/resources/ZipFileLst.h"
#include "support/Paths.h"

namespace gamehost::fuzz {

/// The same bytes as a package, a bundle, a pack's index and a manifest.
void Feed(ByteView input) {
    static const test::TempFolder folder;
    const fs::path file = folder / "input";
    ReplaceFile(file, input).OrThrow();

    if (const auto zip = ZipIndex::Open(file))
        for (const auto& entry : zip->Entries()) std::ignore = zip->Read(entry);
    if (const auto bundle = BundleFile::Open(*FileRange::Open(file)))
        for (const std::string& path : bundle->Paths()) std::ignore = bundle->Read(path);
    std::ignore = ZipFileLst::Parse(AsText(input), "index");
    // The manifest parser reports bad input by throwing, which counts as a refusal.
    try {
        AssetsManifest::Parse(AsText(input), "a/");
    } catch (const Error&) {
        return;
    }
}

}  // namespace gamehost::fuzz
