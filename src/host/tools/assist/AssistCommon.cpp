#include "host/tools/assist/AssistCommon.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Md5.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"

namespace gamehost {
namespace {

constexpr std::string_view kNoDigest = "00000000000000000000000000000000";

}  // namespace

Status AssistCommon::WriteFile(const fs::path& strFileName, std::string_view strContent) {
    if (strFileName.has_parent_path()) AssureDirectoryExist(strFileName.parent_path());
    return ReplaceFile(strFileName, std::string(strContent) + "\n");
}

Status AssistCommon::WriteFile(const fs::path& strFileName, const std::vector<std::string>& lstContent) {
    std::string text;
    for (const std::string& line : lstContent) text.append(line).push_back('\n');
    return ReplaceFile(strFileName, text);
}

void AssistCommon::AssureDirectoryExist(const fs::path& path) {
    fs::create_directories(path);
}

void AssistCommon::AssureDirectoryEmpty(const fs::path& path) {
    SafeDirectoryDelete(path);
    fs::create_directories(path);
}

void AssistCommon::SafeDirectoryDelete(const fs::path& path) {
    if (fs::is_directory(path)) fs::remove_all(path);
}

void AssistCommon::SafeFileDelete(const fs::path& file) {
    if (fs::is_regular_file(file)) fs::remove(file);
}

void AssistCommon::DirectoryCopy(const fs::path& source, const fs::path& dest) {
    AssureDirectoryExist(dest);
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        } else {
            fs::copy_file(entry.path(), dest / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
    for (const fs::path& folder : folders) DirectoryCopy(folder, dest / folder.filename());
}

void AssistCommon::DelFilesWithExt(const fs::path& strPath, std::string_view strExt) {
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(strPath))
        if (entry.is_regular_file() && entry.path().extension() == strExt) doomed.push_back(entry.path());
    for (const fs::path& file : doomed) fs::remove(file);
}

bool AssistCommon::CompareLst(std::vector<std::string>& a, std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    std::ranges::sort(a);
    std::ranges::sort(b);
    return a == b;
}

fs::path AssistCommon::GetEnginePath() {
    return Folders::Data.parent_path();
}

std::string AssistCommon::Window2Unix(std::string_view text) {
    return Replace(text, "\\", "/");
}

void AssistCommon::LstWindow2Unix(std::vector<std::string>& list) {
    for (std::string& item : list) item = Window2Unix(item);
}

std::string AssistCommon::GetMd5ForFile(const fs::path& path) {
    if (!fs::exists(path)) {
        EngineLog::Error("{0} not Exists ", path);
        return std::string(kNoDigest);
    }
    return Md5::OfFile(path).ValueOr("");
}

std::string AssistCommon::GetMd5ForStr(std::string_view text) {
    return text.empty() ? std::string(kNoDigest) : Md5::Of(text);
}

}  // namespace gamehost
