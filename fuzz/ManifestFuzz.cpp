#include "Fuzz.h"
#include "host/resources/AssetsManifest.h"
#include "host/resources/ZipFileLst.h"

namespace gamehost::fuzz {

/// The manifest and the index of an asset pack.
void Feed(ByteView input) {
    std::ignore = ZipFileLst::Parse(AsText(input), "index");
    try {
        const auto manifest = AssetsManifest::Parse(AsText(input), "Assets/Media/Lua64/");
        manifest.BundleAt(manifest.BundleIndexOf(manifest.ResolvePath("assets/a.txt")).value_or(0));
    } catch (const Error&) {
        return;
    }
}

}  // namespace gamehost::fuzz
