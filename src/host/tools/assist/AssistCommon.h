#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Result.h"

namespace gamehost {

/// File, folder, text and hash helpers for build tools. Paths are file-system paths. Any thread.
class AssistCommon {
public:
    /// Creates the file's folder when missing, and replaces the file with the content and a line end.
    static Status WriteFile(const std::filesystem::path& strFileName, std::string_view strContent);
    /// Replaces the file with each text followed by a line end; the folder must exist.
    static Status WriteFile(const std::filesystem::path& strFileName, const std::vector<std::string>& lstContent);

    static void AssureDirectoryExist(const std::filesystem::path& path);
    /// Deletes the folder with all it holds, then creates it again.
    static void AssureDirectoryEmpty(const std::filesystem::path& path);
    static void SafeDirectoryDelete(const std::filesystem::path& path);
    static void SafeFileDelete(const std::filesystem::path& file);
    /// Copies every file, replacing, then every folder below, creating `dest` when missing.
    static void DirectoryCopy(const std::filesystem::path& source, const std::filesystem::path& dest);
    /// Every file at any depth whose extension, its dot included, is exactly `strExt`.
    static void DelFilesWithExt(const std::filesystem::path& strPath, std::string_view strExt);

    static bool CompareStr(std::string_view a, std::string_view b) { return a == b; }
    /// Sorts both lists in place when their counts match, and compares them item by item.
    static bool CompareLst(std::vector<std::string>& a, std::vector<std::string>& b);

    /// The folder above the application's data folder.
    static std::filesystem::path GetEnginePath();
    static std::string GetFileMeta(std::string_view path) { return std::string(path) + ".meta"; }
    static std::string Window2Unix(std::string_view text);
    static void LstWindow2Unix(std::vector<std::string>& list);

    /// Lower-case hexadecimal. A missing file is logged and gives 32 zeros; one that cannot be read, the empty
    /// text.
    static std::string GetMd5ForFile(const std::filesystem::path& path);
    /// An empty text gives 32 zeros.
    static std::string GetMd5ForStr(std::string_view text);
};

}  // namespace gamehost
