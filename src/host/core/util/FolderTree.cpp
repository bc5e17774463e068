/*
 * Walks, copies and deletes whole folder trees. Copy is a Walk whose visitor recreates each folder
 * and file under the destination, and it relies on Walk announcing a folder before the files in
 * it. Walk keeps a set of real paths that it must not enter, which holds both the folder to skip
 * and the folders it is currently inside.
 */
#include "host/core/util/FolderTree.h"

#include <algorithm>
#include <set>

#include "base/Files.h"
#include "engine/core/EngineLog.h"

namespace gamehost {
namespace {

void RequireFolder(const fs::path& folder) {
    if (!FolderExists(folder)) throw Error("{0}: there is no such folder", folder);
}

/// `closed` holds the real paths of the folders that must not be entered from here.
void WalkFrom(const fs::path& folder, const FolderTree::Visitor& visitor, std::set<fs::path> closed) {
    // The set is passed by value, so it grows along one branch only. A link back to a folder above
    // is not entered, while a folder reached by two separate links is visited twice.
    closed.insert(fs::canonical(folder));
    // A snapshot, since the visitor may add to the folder.
    const std::set<fs::path> entries(fs::directory_iterator(folder), {});
    for (const fs::path& entry : entries)
        if (FileExists(entry)) visitor.onFile(entry);
    for (const fs::path& entry : entries) {
        if (!FolderExists(entry) || closed.contains(fs::canonical(entry))) continue;
        if (visitor.onFolder) visitor.onFolder(entry);
        WalkFrom(entry, visitor, closed);
    }
}

bool HasExtension(std::string_view name, std::string_view extension) {
    const std::size_t dot = name.rfind('.');
    // Only the last dot counts: "a.tar.gz" matches ".gz" but neither ".tar.gz" nor "gz".
    return dot != std::string_view::npos && name.substr(dot) == extension;
}

}  // namespace

void FolderTree::Walk(const fs::path& folder, const Visitor& visitor) {
    RequireFolder(folder);
    WalkFrom(folder, visitor, {FolderExists(visitor.skipped) ? fs::canonical(visitor.skipped) : fs::path()});
}

void FolderTree::Copy(const fs::path& source, const fs::path& destination, bool overwrite,
                      std::string_view except) {
    // Must come before the walk, which passes over the destination only if it already exists.
    // Otherwise a destination inside the source would be entered and copied into itself.
    fs::create_directories(destination);
    // With source "a" and destination "d", "a/b/c.txt" goes to "d/b/c.txt".
    const auto target = [&](const fs::path& entry) { return destination / entry.lexically_relative(source); };
    const auto copyFile = [&](const fs::path& file) {
        if (HasExtension(file.filename().native(), except)) return;
        const fs::path copy = target(file);
        const Status copied = overwrite || !FileExists(copy) ? CopyFile(file, copy) : Fail("{0} exists", copy);
        if (!copied) EngineLog::Error("Cannot copy {0}: {1}", file, copied.Reason());
    };
    Walk(source, {.onFile = copyFile,
                  .onFolder = [&](const fs::path& folder) { fs::create_directories(target(folder)); },
                  .skipped = destination});
}

void FolderTree::Delete(fs::path folder) {
    RequireFolder(folder);
    // "link/" and "link/." name the folder behind the link.
    while (folder.has_relative_path() && folder.has_parent_path() &&
           (!folder.has_filename() || folder.filename() == "."))
        folder = folder.parent_path();

    // Twice, since another program may have added a file during the first try.
    std::error_code error;
    fs::remove_all(folder, error);
    // A success clears `error`, so only the second try's failure is thrown.
    if (error) fs::remove_all(folder, error);
    if (error) throw Error("{0}: {1}", folder, error.message());
}

}  // namespace gamehost
