/*
 * Builds a table of the uncompressed files in the package and serves reads straight from their
 * byte ranges. `Initialize` has to run first; until then the table is empty and no file is found.
 * A caller's path is normalized and put in upper case before the lookup. Whole-file and stream
 * reads then pass through the hooks, while bundles do not. The table, the archive's path and the
 * hooks are shared without a lock, so replace them only while nobody reads.
 */
#include "host/resources/ApkFileReader.h"

#include "base/Text.h"
#include "base/Utf.h"
#include "engine/assets/Package.h"
#include "engine/core/Folders.h"

namespace gamehost {
namespace {

struct PartInfo {
    /// Begins with "/".
    std::string path;
    FileRange range;
    std::uint32_t crc32;
};

/// By the path in upper case.
using Index = std::map<std::string, PartInfo>;

std::string root;
Index parts;
ApkFileReader::ByteHook byteHook;
ApkFileReader::StreamHook streamHook;

void CheckCharacters(std::string_view relative) {
    for (std::size_t at = 0; at < relative.size(); ++at) {
        const char character = relative[at];
        // The cast matters: the bytes of a non-ASCII letter are 128 or more, and as a signed char
        // they would be negative and count as control characters.
        if (static_cast<unsigned char>(character) < 32 ||
            std::string_view("\"<>|*:?").find(character) != relative.npos)
            throw Error("Invalid characters [index:{0}][char:{1}]", Utf16Length(relative.substr(0, at)),
                        character);
    }
}

// Resolves the steps as a stack: "a/./b/../c" pushes a, skips the dot, pushes b, drops it again
// and ends as "/a/c". A path that climbs above the root throws.
std::string NormalizeRelativePath(std::string_view relative, bool forceTrailingSlash) {
    if (relative.empty()) throw Error("Empty or null (Parameter 'relative')");
    CheckCharacters(relative);

    std::vector<std::string_view> steps;
    bool endsInName = false;
    for (const std::string_view step : Split(relative, '/')) {
        endsInName = !step.empty() && step != "." && step != "..";
        if (endsInName) steps.push_back(step);
        if (step != "..") continue;
        if (steps.empty()) throw Error("AAA");
        steps.pop_back();
    }
    // A last step that is no name marks a folder, so "a/b/.." gives "/a/". The root alone stays
    // "/", without a second slash.
    const bool slash = !steps.empty() && (forceTrailingSlash || !endsInName);
    return "/" + Join(steps, "/") + (slash ? "/" : "");
}

// Null for an unknown file, but an empty or malformed path throws, also through `FileExists`. The
// pointer lasts until `Initialize` replaces the table.
const PartInfo* FindPart(std::string_view path) {
    const auto part = parts.find(ToUpper(NormalizeRelativePath(path, false)));
    return part == parts.end() ? nullptr : &part->second;
}

const PartInfo& Part(std::string_view path) {
    if (path.empty()) throw Error("Empty path");
    const PartInfo* part = FindPart(path);
    if (!part) throw Error("File not found: {0}", path);
    return *part;
}

/// The paths below a folder, relative to it.
std::vector<std::string_view> PathsBelow(std::string_view folder) {
    // The forced closing slash keeps "/uiold/x" out of the folder "ui".
    const std::string prefix = NormalizeRelativePath(folder, true);
    const std::string key = ToUpper(prefix);
    std::vector<std::string_view> paths;
    // Keys with the same beginning are neighbours in the sorted map, so the walk can end at the
    // first one that differs.
    for (auto part = parts.lower_bound(key); part != parts.end() && part->first.starts_with(key); ++part) {
        const std::string_view path = part->second.path;
        // The key ignores letter case; this second test is what makes a folder's case count.
        if (path.starts_with(prefix)) paths.push_back(path.substr(prefix.size()));
    }
    return paths;
}

}  // namespace

void ApkFileReader::Initialize() {
    const ZipIndex archive = *ZipIndex::Open(Folders::Data);
    const std::string hidden = Format("{0}{1}", Package::kFilesFolder, Package::kHostFolder);
    Index index;
    for (const ZipIndex::Entry& entry : archive.Entries()) {
        const std::string& name = entry.name;
        if (!entry.IsStored() || !name.starts_with(Package::kFilesFolder) || name.starts_with(hidden) ||
            name.ends_with('/'))
            continue;
        // Keeps the folder's closing slash as the leading one: were the folder "files/",
        // "files/a.txt" would become "/a.txt".
        const std::string path = name.substr(Package::kFilesFolder.size() - 1);
        // Two names that differ only in letter case would share a key, so they throw.
        if (!index.emplace(ToUpper(path), PartInfo{path, *archive.Locate(entry), entry.crc32}).second)
            throw Error("Paths duplicate! {0}", name);
    }
    // Reached only after the whole archive went in, so a throw above leaves path and table as they
    // were.
    root = Folders::Data;
    parts = std::move(index);
}

std::string ApkFileReader::Root() {
    return root;
}

void ApkFileReader::SetEncryptFunction(ByteHook decryptByteFunc, StreamHook decryptStreamFunc) {
    byteHook = std::move(decryptByteFunc);
    streamHook = std::move(decryptStreamFunc);
}

bool ApkFileReader::FileExists(std::string_view path) {
    return FindPart(path) != nullptr;
}

bool ApkFileReader::DirectoryExists(std::string_view path) {
    return !PathsBelow(path).empty();
}

std::vector<std::string> ApkFileReader::GetFiles(std::string_view path, const OptionalText& searchPattern,
                                                 SearchOption searchOption) {
    const auto below = PathsBelow(path);
    if (below.empty()) throw Error("Directory not found: {0}", path);
    const std::string pattern = ToUpper(searchPattern.value_or(""));
    // Drops closing slashes, so "ui//" is joined as "ui". For "/" the search gives npos, npos + 1
    // wraps to 0 and the folder is empty.
    const std::string_view folder = path.substr(0, path.find_last_not_of('/') + 1);

    std::vector<std::string> files;
    for (const std::string_view file : below) {
        const std::string name = PathUtil::GetFileName(file, false);
        if (name != file && searchOption != SearchOption::AllDirectories) continue;
        if (pattern.empty() || PathUtil::MatchesPattern(ToUpper(name), pattern))
            files.push_back(folder.empty() ? std::string(file) : PathUtil::Combine(folder, file));
    }
    return files;
}

Bytes ApkFileReader::ReadAllBytes(std::string_view path) {
    const PartInfo& part = Part(path);
    if (part.range.size > INT32_MAX) throw Error("{0} is too long to be read at once", path);
    Bytes bytes = *part.range.Read(0, part.range.size);
    // The archive's checksum covers the stored bytes, so it is compared before the hook changes
    // them. `OpenRead` makes no such check.
    if (Crc32(bytes) != part.crc32) throw Error("{0}: {1} is damaged", root, path);
    return byteHook ? byteHook(bytes) : bytes;
}

std::shared_ptr<Stream> ApkFileReader::OpenRead(std::string_view path) {
    auto stream = std::make_shared<Stream>(Part(path).range);
    return streamHook ? streamHook(stream) : stream;
}

std::shared_ptr<StreamReader> ApkFileReader::OpenText(std::string_view path) {
    const auto stream = OpenRead(path);
    // `OpenRead` passes on whatever the hook answers, null included, so it is tested before it is
    // dereferenced.
    if (!stream) throw Error("the stream hook gave no stream for {0}", path);
    return std::make_shared<StreamReader>(*stream);
}

std::string ApkFileReader::ReadAllText(std::string_view path) {
    return OpenText(path)->ReadToEnd();
}

std::vector<std::string> ApkFileReader::ReadAllLines(std::string_view path) {
    const auto reader = OpenText(path);
    std::vector<std::string> lines;
    while (OptionalText line = reader->ReadLine()) lines.push_back(std::move(*line));
    return lines;
}

Handle<AssetBundle> ApkFileReader::LoadAssetBundle(std::string_view path, std::uint32_t crc,
                                                   std::uint64_t offset) {
    return AssetBundle::Open(Part(path).range.Skip(offset), crc);
}

std::shared_ptr<AssetOperation> ApkFileReader::LoadAssetBundleAsync(std::string_view path, std::uint32_t crc,
                                                                    std::uint64_t offset) {
    return AssetBundle::OpenAsync(Part(path).range.Skip(offset), crc);
}

}  // namespace gamehost
