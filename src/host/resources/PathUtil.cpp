/*
 * Handles paths as texts and lists, copies and moves the files at them. Each listing goes through
 * `List`, which walks a folder, filters its entries and sorts them. The public listing methods
 * then rewrite the paths, while `CopyFiles` and `MoveFiles` keep them exactly as the walk gave
 * them, since they must still open the files. Those two map each file to the same relative place
 * under the target folder and pass it to the single-file method. No state is kept between calls.
 */
#include "host/resources/PathUtil.h"

#include <algorithm>
#include <chrono>

#include "base/Files.h"
#include "base/ParallelFor.h"
#include "base/Text.h"
#include "base/Utf.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"

namespace gamehost {
namespace {

template <class Walk>
std::vector<std::string> List(const std::string& folder, const auto& isWanted) {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : Walk(folder))
        if (isWanted(entry)) paths.push_back(entry.path());
    // Directory iterators promise no order, so without this the result could differ from one
    // machine to the next.
    std::ranges::sort(paths);
    return paths;
}

// "*.*" skips the matcher, which would insist on a dot: "README" is listed for "*.*" but not for
// "*.txt". The walker type alone decides whether subfolders are entered.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern, SearchOption option) {
    const auto isWanted = [&](const fs::directory_entry& entry) {
        return FileExists(entry) &&
               (pattern == "*.*" || PathUtil::MatchesPattern(entry.path().filename().native(), pattern));
    };
    return option == SearchOption::AllDirectories ? List<fs::recursive_directory_iterator>(folder, isWanted)
                                                  : List<fs::directory_iterator>(folder, isWanted);
}

std::vector<std::string> Each(std::vector<std::string> paths, std::string (*change)(std::string_view)) {
    std::ranges::transform(paths, paths.begin(), change);
    return paths;
}

// `file` must begin with `sourceDir`. The search skips the slashes after it, so "a/b" and "a/b/"
// both turn "a/b/c/d.txt" into "c/d.txt" below `destDir`.
std::string SamePlaceUnder(const std::string& destDir, const std::string& sourceDir, const std::string& file) {
    return PathUtil::Combine(destDir, file.substr(file.find_first_not_of('/', sourceDir.size())));
}

}  // namespace

std::string PathUtil::Combine(std::string_view path0, std::string_view path1) {
    return Format("{0}/{1}", path0, path1);
}

std::string PathUtil::Normalize(std::string_view path) {
    return Replace(path, "\\", "/");
}

std::string PathUtil::LowerNormalize(std::string_view path) {
    return ToLower(Normalize(path));
}

std::string PathUtil::GetFileName(std::string_view path, bool exclusive_ext) {
    // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, the start of the whole text.
    const std::size_t start = path.rfind('/') + 1;
    const std::size_t dot = exclusive_ext ? path.rfind('.') : std::string_view::npos;
    // A dot before `start` belongs to a folder: "a.b/c" gives "c". Only the last dot counts, so
    // "a/b.c.d" gives "b.c". When there is no dot, npos passes both tests and the first `substr`
    // cuts nothing.
    return std::string(dot >= start && dot > 0 ? path.substr(0, dot).substr(start) : path.substr(start));
}

// Each level cuts the last slash and what follows: "a/b/c" with level 2 gives "a". Level 0 changes
// nothing.
std::string PathUtil::GetParentPath(std::string_view path, int level) {
    std::string_view parent = path;
    for (int i = 0; i < level; ++i) {
        const std::size_t slash = parent.rfind('/');
        if (slash == std::string_view::npos) {
            EngineLog::Error("can't get parent path, path={0}, level={1}", path, level);
            return std::string(path);
        }
        parent = parent.substr(0, slash);
    }
    return std::string(parent);
}

OptionalText PathUtil::GetRelativePath(std::string_view base, std::string_view full) {
    // The extra 1 skips the slash after the base, so `base` must not end in one: "a/b" and "a/b/c"
    // give "c". `min` keeps `substr` from throwing when both texts are equal.
    if (full.starts_with(base)) return std::string(full.substr(std::min(base.size() + 1, full.size())));
    EngineLog::Error("can't find {0} in {1}", base, full);
    return std::nullopt;
}

// For "abcb" and "*b", the star first takes nothing, then "a", so that "b" fits. The pattern is
// then used up with "cb" left, so the star grows again until the last "b" fits.
bool PathUtil::MatchesPattern(std::string_view name, std::string_view pattern) {
    // After a mismatch only the latest "*" takes one more character, so no pattern takes exponential time.
    std::size_t at = 0, patternAt = 0, starAt = std::string_view::npos, taken = 0;
    while (at < name.size()) {
        // '\0' marks a used-up pattern. It fits no character, so the name's remainder can only go
        // to an earlier star.
        const char wanted = patternAt < pattern.size() ? pattern[patternAt++] : '\0';
        if (wanted == '*') {
            starAt = patternAt, taken = at;
        } else if (wanted == '?') {
            // Steps over a whole code point, since one character may take several bytes.
            NextCodePoint(name, at);
        } else if (wanted != '\0' && wanted == name[at]) {
            ++at;
        } else if (starAt != std::string_view::npos) {
            NextCodePoint(name, taken);
            patternAt = starAt, at = taken;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern must be able to stand for nothing: "ab"
    // fits "ab*" but not "ab?".
    return pattern.find_first_not_of('*', patternAt) == std::string_view::npos;
}

std::vector<std::string> PathUtil::GetFiles(const std::string& path, std::string_view pattern,
                                            SearchOption option) {
    return Each(ListFiles(path, pattern, option), Normalize);
}

std::vector<std::string> PathUtil::GetFilesLower(const std::string& path, std::string_view pattern,
                                                 SearchOption option) {
    return Each(ListFiles(path, pattern, option), LowerNormalize);
}

std::vector<std::string> PathUtil::GetDirectories(const std::string& path) {
    return Each(List<fs::directory_iterator>(path, FolderExists), Normalize);
}

bool PathUtil::IsDirectory(const std::string& path) {
    if (!fs::exists(path)) throw Error("{0}: No such file or directory", path);
    return FolderExists(path);
}

void PathUtil::CreateDirectoryRecursively(const std::string& path) {
    fs::create_directories(path);
}

void PathUtil::CheckAndCreateDirectory(const std::string& path, bool overwrite) {
    if (overwrite && FolderExists(path)) fs::remove_all(path);
    CreateDirectoryRecursively(path);
}

void PathUtil::AssureFileDirectory(const std::string& path) {
    // A bare name such as "a.txt" has an empty parent, and there is no folder to create for it.
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) AssureDirectory(folder);
}

void PathUtil::CopyFile(const std::string& sourceFile, const std::string& destFile, bool overwrite) {
    if (!overwrite && fs::exists(destFile)) throw Error("{0}: File exists", destFile);
    gamehost::CopyFile(sourceFile, destFile).OrThrow();
}

void PathUtil::MoveFile(const std::string& sourceFile, const std::string& destFile, bool overwrite) {
    AssureFileDirectory(destFile);
    if (!overwrite && FileExists(destFile)) return;
    // `rename` would move a whole folder just as readily, so folders are refused first.
    if (FolderExists(sourceFile)) throw Error("{0}: Not a regular file", sourceFile);

    std::error_code error;
    fs::rename(sourceFile, destFile, error);
    // A rename cannot cross file systems, so the content is copied and the source removed. The
    // source goes last, so a failed copy loses nothing. `remove` also overwrites `error`, which
    // leaves the check below to report only a failed removal.
    if (error == std::errc::cross_device_link) {
        CopyFile(sourceFile, destFile);
        fs::remove(sourceFile, error);
    }
    if (error) throw Error("cannot move {0} to {1}: {2}", sourceFile, destFile, error.message());
}

void PathUtil::CopyFiles(const std::string& sourceDir, const std::string& destDir, std::string_view pattern,
                         SearchOption option) {
    // The list is complete before the first copy, so copies that land inside `sourceDir` are not
    // picked up again. Each file has its own relative path, so no two parallel copies share a
    // target.
    const auto files = ListFiles(sourceDir, pattern, option);
    ParallelFor(files.size(),
                [&](std::size_t i) { CopyFile(files[i], SamePlaceUnder(destDir, sourceDir, files[i])); });
}

void PathUtil::MoveFiles(const std::string& sourceDir, const std::string& destDir, std::string_view pattern,
                         SearchOption option, const Func<bool(OptionalText)>& checkFunc) {
    // An updater moves the files that name a version only once that version is on the disk, renames included,
    // and goes on to rely on the moves once they are there too.
    if (FolderExists(sourceDir)) SyncFileSystem(sourceDir).OrThrow();
    // Files move one by one in sorted order, from a list made beforehand, so the moves do not
    // disturb the walk. `checkFunc` gets the full source path. An exception stops the loop, and
    // files already moved stay moved.
    for (const std::string& file : ListFiles(sourceDir, pattern, option)) {
        if (!checkFunc || checkFunc(file)) {
            MoveFile(file, SamePlaceUnder(destDir, sourceDir, file));
        } else {
            EngineLog::Info("移动跳过了目录：[{0}]", file);
        }
    }
    // The target folder may not exist when nothing was moved.
    if (FolderExists(destDir)) SyncFileSystem(destDir).OrThrow();
}

void PathUtil::DeleteTemp(const std::string& path) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Counted in steps of 100 ns and read just once, so that both calls with `now.count()` below
    // name the same place.
    const auto now = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // Slashes at the end are cut first, as "a/b/" would otherwise give an empty name instead of
    // "b".
    const auto placeFor = [name = GetFileName(path.substr(0, path.find_last_not_of('/') + 1), false)](auto mark) {
        return Folders::Data.parent_path() / "Temp" / Format("{0}_{1}", name, mark);
    };

    if (!FolderExists(path)) throw Error("{0}: No such directory", path);
    if (FolderExists(placeFor(now / std::chrono::seconds(1) % 60))) {
        fs::remove(path);
    } else {
        AssureFileDirectory(placeFor(now.count()));
        fs::rename(path, placeFor(now.count()));
    }
}

}  // namespace gamehost
