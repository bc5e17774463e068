/*
 * Presents a game's files and the built-in content as one sorted map from relative path to place
 * on disk. The constructor fills the map once, and an empty place marks a built-in file; files
 * added to the folder later are not seen. Listing and asking for a path use only the map, while
 * Read goes to the disk or to the built-in content. On top of that, ReferencesOf finds the assets
 * that a file names, WithReferences follows them to the end, and Fingerprint sums up the state of
 * the files without opening them.
 */
#include "app/pack/ContentFolder.h"

#include <sys/stat.h>

#include "base/Json.h"
#include "base/Md5.h"
#include "base/Utf.h"
#include "engine/core/BuiltinContent.h"

namespace gamehost {
namespace {

constexpr std::string_view kFolders[] = {"Assets", "Audio", "Lua", "Packaged", "Scenes"};

// Goes through arrays and objects at any depth. Only the values of an object count, not its keys.
void CollectTexts(const json::value& value, std::set<std::string>& texts) {
    if (const auto* text = value.if_string()) texts.emplace(*text);
    if (const auto* items = value.if_array())
        for (const json::value& item : *items) CollectTexts(item, texts);
    if (const auto* members = value.if_object())
        for (const auto& member : *members) CollectTexts(member.value(), texts);
}

// The change time moves with each write and, unlike the modification time, cannot be set back by a
// program that restores times. A file that cannot be examined gives a stamp of zeros.
std::string StampOf(const fs::path& file) {
    struct stat status{};
    ::stat(file.c_str(), &status);
    return Format("{0} {1} {2}.{3}\n", status.st_ino, status.st_size, status.st_ctim.tv_sec,
                  status.st_ctim.tv_nsec);
}

}  // namespace

ContentFolder::ContentFolder(const fs::path& root) {
    if (!FolderExists(root / "Lua")) throw Error("{0} is not a game: it has no folder Lua", root);
    // The built-in files go in first, so that a file of the game with the same path takes their
    // place in AddOwn.
    for (const auto& [path, content] : BuiltinContent::All()) m_files.try_emplace(std::string(path));
    if (FileExists(root / kSettingsFile)) AddOwn(root, root / kSettingsFile);

    for (const std::string_view folder : kFolders) {
        if (!FolderExists(root / folder)) continue;
        fs::recursive_directory_iterator entry(root / folder, fs::directory_options::follow_directory_symlink);
        for (; entry != fs::end(entry); ++entry) {
            if (entry->path().filename().native().starts_with('.')) {
                // Keeps the walk out of a hidden folder, so nothing below it is listed either. For
                // a hidden file this changes nothing.
                entry.disable_recursion_pending();
            } else if (!entry->is_directory()) {
                AddOwn(root, entry->path());
            }
        }
    }
}

void ContentFolder::AddOwn(const fs::path& root, const fs::path& file) {
    const std::string path = file.lexically_relative(root);
    // Text that is not valid UTF-8 does not come back unchanged from decoding, which is what the
    // comparison looks for.
    if (DecodeUtf8(path) != path || path.find('\\') != std::string::npos)
        throw Error("{0}: a name must be UTF-8 and hold no backslash", file);
    m_files[path] = file;
}

std::vector<std::string> ContentFolder::List(std::string_view folder) const {
    std::vector<std::string> paths;
    // The map is sorted, so the paths with this beginning stand next to each other, and the walk
    // can end at the first that differs. The final "/" matters: "Lua" would also match a path such
    // as "Lua2/a".
    for (auto file = m_files.lower_bound(folder); file != m_files.end() && file->first.starts_with(folder); ++file)
        paths.push_back(file->first);
    return paths;
}

Bytes ContentFolder::Read(const std::string& path) const {
    return IsOwn(path) ? *ReadBytes(m_files.at(path)) : ToBytes(*BuiltinContent::Find(path));
}

std::vector<std::string> ContentFolder::Assets() const {
    std::vector<std::string> paths = List("Assets/");
    std::erase_if(paths, [this](const std::string& path) { return !IsAsset(path); });
    return paths;
}

bool ContentFolder::IsAsset(const std::string& path) const {
    return path.starts_with("Assets/") && !path.ends_with(kOptionsEnding) && Contains(path);
}

AssetFile ContentFolder::ReadAsset(const std::string& path) const {
    const std::string sideFile = path + std::string(kOptionsEnding);
    return {Read(path), Contains(sideFile) ? std::string(AsText(Read(sideFile))) : ""};
}

std::set<std::string> ContentFolder::ReferencesOf(const std::string& path) const {
    std::set<std::string> texts;
    const auto collect = [&](const std::string& file) {
        // A file that is no JSON refers to nothing; loading it says what is wrong.
        if (const auto document = ParseJson(AsText(Read(file)), JsonDialect::Authored))
            CollectTexts(*document, texts);
    };
    if (AssetKind::Of(path).IsJson() || path.starts_with("Scenes/")) collect(path);
    if (const std::string sideFile = path + std::string(kOptionsEnding); Contains(sideFile)) collect(sideFile);
    // Any text may have been collected, such as a label or a number format; those that are the
    // path of an asset are kept.
    std::erase_if(texts, [this](const std::string& text) { return !IsAsset(text); });
    return texts;
}

std::set<std::string> ContentFolder::WithReferences(std::vector<std::string> paths) const {
    std::set<std::string> found(paths.begin(), paths.end());
    // `paths` grows while it is walked, hence the index: an iterator would not survive the growth.
    // A path is added only when it is new to `found`, so circles end. If A names B and B names A,
    // then [A] becomes [A, B], and B adds nothing.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        for (const std::string& other : ReferencesOf(paths[i]))
            if (found.insert(other).second) paths.push_back(other);
    }
    return found;
}

std::string ContentFolder::Fingerprint() const {
    // The program's own stamp stands for the built-in content, whose entries have no file and are
    // passed over below.
    std::string stamps = StampOf("/proc/self/exe");
    for (const auto& [path, file] : m_files)
        if (!file.empty()) stamps += path + " " + StampOf(file);
    return Md5::Of(stamps);
}

}  // namespace gamehost
