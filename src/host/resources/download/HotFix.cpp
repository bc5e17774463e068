#include "host/resources/download/HotFix.h"

#include "base/Files.h"
#include "base/Md5.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/net/WebRequest.h"
#include "host/resources/download/CombineAbInfo.h"
#include "host/resources/download/HttpDownLoad.h"

namespace gamehost {
namespace {

enum Code { kInstalled = 0, kDamaged = 0, kUnavailable = -1, kUnwritable = -2 };

fs::path PathIn(std::string_view folder, std::string_view name) {
    const auto path = ContainedPath(Folders::Persistent / folder, name);
    if (!path) throw Error("the name {0} leads out of the folder {1}", Quoted(name), folder);
    return *path;
}

void Discard(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

/// Logs why there is none.
std::optional<CombineAbInfo::Table> ReadConfiguration(const WebRequest& request) {
    const HttpResponse& response = request.Response();
    if (!response) {
        EngineLog::Error("下载hotfix ab config 失败：[{0}][{1}][{2}][{3}]", request.Request().url,
                         response.IsNetworkError(), response.IsHttpError(), response.ErrorText());
    } else if (response.Text().empty()) {
        EngineLog::Error("下载hotfix ab config text = nil");
    } else if (auto table = CombineAbInfo::ParseTable(response.Text())) {
        return std::move(*table);
    } else {
        EngineLog::Error("免补丁ab 反序列化配置失败【{0} / {1}】", table.Reason(), CallStack());
    }
    return std::nullopt;
}

/// Fails at the first damaged slice, and throws when a file cannot be read or written.
Status InstallSlices(const fs::path& combined, const CombineAbInfo::Table& slices) {
    const File file = *File::OpenForReading(combined);
    std::uint64_t position = 0;
    for (const auto& [name, slice] : slices) {
        if (slice.length < 0) throw Error("{0} has a negative length", name);
        const Bytes bytes = *file.ReadAt(position, std::min<std::uint64_t>(slice.length, file.Size() - position));
        position += bytes.size();
        if (const std::string hash = Md5::Of(bytes); hash != slice.hash || std::ssize(bytes) != slice.length)
            return Fail("免补丁ab资源失败【{0}, hash 不一致 {1} / {2}", name, hash, slice.hash);

        ReplaceFile(PathIn("Download", name), bytes).OrThrow();
        ReplaceFile(PathIn("Bundle", name), bytes).OrThrow();
        EngineLog::Warning("免补丁ab资源成功【{0}】", name);
    }
    return {};
}

/// False, and logged, when the step throws.
bool Attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        EngineLog::Error("免补丁ab资源失败【{0} / {1}】", error, StackTextOf(error));
        return false;
    }
}

}  // namespace

Routine HotFix::Run(std::string url, std::string configUrl, std::string abFile, int timeout,
                    Action<bool, int> callback) {
    const auto request = WebRequest::New({.url = configUrl, .timeout = static_cast<float>(timeout)});
    co_await WebRequest::Fetch(request);
    const auto slices = ReadConfiguration(*request);
    if (!slices) co_return callback(false, kUnavailable);

    fs::path combined;
    const auto checkNames = [&] {
        combined = PathIn("Download", abFile);
        for (const auto& slice : *slices) PathIn("Bundle", slice.first);
    };
    if (!Attempt(checkNames)) co_return callback(false, kUnwritable);

    EngineLog::Warning("【hotfix】开始下载免补丁文件 url: {0}", url);
    HttpDownLoad download;
    int code = HttpDownLoad::E_OK;
    co_await download.Start(url, combined, [&](bool, int result) { code = result; }, {});
    if (code != HttpDownLoad::E_OK) {
        EngineLog::Error("【hotfix】开始下载免补丁文件失败 url: {0} errorCode:{1}", url, code);
        Discard(combined);
        co_return callback(false, kUnavailable);
    }

    Status installed;
    if (!Attempt([&] { installed = InstallSlices(combined, *slices); })) co_return callback(false, kUnwritable);
    if (installed) co_return callback(true, kInstalled);
    Discard(combined);
    EngineLog::Error(installed.Reason());
    callback(false, kDamaged);
}

}  // namespace gamehost
