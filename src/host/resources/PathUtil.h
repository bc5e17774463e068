#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Format.h"

namespace gamehost {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// Paths as texts with "/" between their steps, and the files at them. Whatever the file system refuses throws.
/// Any thread.
class PathUtil {
public:
    static std::string Combine(std::string_view path0, std::string_view path1);
    static std::string Normalize(std::string_view path);
    static std::string LowerNormalize(std::string_view path);
    static std::string GetFileName(std::string_view path, bool exclusive_ext = true);
    /// A path with too few steps is logged and stays as it is.
    static std::string GetParentPath(std::string_view path, int level = 1);
    /// Empty for the base itself; nothing, and a logged error, for a path that does not begin with it.
    static OptionalText GetRelativePath(std::string_view base, std::string_view full);
    /// "*" stands for any run of characters and "?" for one.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

    // Sorted. The pattern applies to the file's name, and "*.*" fits names without a dot too.
    static std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern,
                                             SearchOption option);
    static std::vector<std::string> GetFilesLower(const std::string& path, std::string_view pattern,
                                                  SearchOption option);
    static std::vector<std::string> GetDirectories(const std::string& path);
    /// Throws when there is nothing at the path.
    static bool IsDirectory(const std::string& path);

    static void CreateDirectoryRecursively(const std::string& path);
    /// With `overwrite`, a folder that exists is emptied.
    static void CheckAndCreateDirectory(const std::string& path, bool overwrite = false);
    static void AssureDirectory(const std::string& dir) { CreateDirectoryRecursively(dir); }
    static void AssureFileDirectory(const std::string& path);

    // All four replace a target in one step, so whoever has it open keeps the old content.
    /// Without `overwrite`, a target that exists is an error.
    static void CopyFile(const std::string& sourceFile, const std::string& destFile, bool overwrite = true);
    /// Without `overwrite`, a target that exists means that nothing moves.
    static void MoveFile(const std::string& sourceFile, const std::string& destFile, bool overwrite = true);
    static void CopyFiles(const std::string& sourceDir, const std::string& destDir,
                          std::string_view pattern = "*.*", SearchOption option = SearchOption::AllDirectories);
    /// What was written anywhere on the file system is on the disk before the first file moves, and the moves
    /// are when it returns.
    static void MoveFiles(const std::string& sourceDir, const std::string& destDir,
                          std::string_view pattern = "*.*", SearchOption option = SearchOption::AllDirectories,
                          const Func<bool(OptionalText)>& checkFunc = {});

    /// Moves a folder out of the way, into "Temp" beside the package.
    static void DeleteTemp(const std::string& path);
};

}  // namespace gamehost
