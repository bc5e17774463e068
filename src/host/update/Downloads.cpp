#include "host/update/Downloads.h"

#include "base/Files.h"
#include "base/Md5.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/net/WebRequest.h"
#include "host/core/ThreadDispatch.h"

namespace gamehost {
namespace {

enum Code { kDone = 0, kRequestFailed = -1, kMismatch = -2, kUnwritable = -2 };

constexpr float kRequestSeconds = 5;

/// Hashes on a worker, since a patch can take seconds. The waiter owns `md5`.
Routine HashInBackground(std::string path, OptionalText* md5) {
    const auto job = std::make_shared<ThreadDispatch>();
    const auto result = std::make_shared<OptionalText>();
    job->Start([path, result] { return (*result = Downloads::GetFileMD5(path)).has_value(); });
    co_await Until{[job] { return job->Done(); }};
    *md5 = *result;
}

}  // namespace

OptionalText Downloads::GetFileMD5(const std::string& filePath) {
    const auto md5 = Md5::OfFile(filePath);
    if (md5) return ToUpper(*md5);
    EngineLog::Error("计算文件({0})的md5失败:{1}", filePath, md5.Reason());
    return std::nullopt;
}

bool Downloads::CheckMd5(const std::string& fileName, const OptionalText& md5) {
    const OptionalText local = GetFileMD5(fileName);
    EngineLog::Info("file({0}) local md5:{1}, remote md5:{2}", fileName, local, md5);
    return md5 && local == ToUpper(*md5);
}

Routine Downloads::Download(std::string url, std::string savePath, OnComplete onComplete, Action<float> progress) {
    HttpDownLoad loader;
    co_await loader.Start(url, savePath, onComplete, progress);
}

Routine Downloads::Replace(std::string url, std::string savePath, OnComplete onComplete) {
    const auto request = WebRequest::New({.url = url, .timeout = kRequestSeconds});
    co_await WebRequest::Fetch(request);
    if (!request->Response()) co_return onComplete(false, kRequestFailed);

    const Status written = ReplaceFile(savePath, request->Response().body);
    if (written) co_return onComplete(true, kDone);
    EngineLog::Warning(written.Reason());
    onComplete(false, kUnwritable);
}

Routine Downloads::DownloadAndCheck(Checked file, OnComplete onComplete, Action<float> progress) {
    const auto loader = std::make_shared<HttpDownLoad>();
    if (file.stoppable) m_loadings[file.url] = loader;

    int code = kDone;
    co_await loader->Start(file.url, file.savePath, [&](bool, int result) { code = result; }, progress);
    if (code == kDone) {
        co_await Check(file, onComplete);
    } else {
        m_lastError = loader->GetLastError();
        onComplete(false, code);
    }
}

Routine Downloads::Check(Checked file, OnComplete onComplete) {
    OptionalText local;
    co_await HashInBackground(file.savePath, &local);
    const auto request = WebRequest::New(
        {.url = file.md5Url, .headers = HttpDownLoad::RetryHeaders(file.md5Url), .timeout = kRequestSeconds});
    co_await WebRequest::Fetch(request);

    const HttpResponse& remote = request->Response();
    if (remote && local == remote.Text()) co_return onComplete(true, kDone);
    m_lastError = remote
                      ? Format("md5比较不匹配，`{2}`、本地：`{0}`:下载：`{1}`", local, remote.Text(), file.md5Url)
                      : Format("请求校验md5文件失败：[{0}][{1}][{2}][{3}]", file.md5Url, remote.IsNetworkError(),
                               remote.IsHttpError(), remote.ErrorText());
    EngineLog::Error(m_lastError);
    onComplete(false, remote ? kMismatch : kRequestFailed);
}

void Downloads::Stop(const std::string& url) {
    // By value: the stop logs, and a script that hears the log may change the map.
    if (m_loadings.contains(url)) std::shared_ptr(m_loadings[url])->Stop();
}

void Downloads::StopAll() {
    for (const auto& [url, loader] : std::exchange(m_loadings, {})) loader->Stop();
}

}  // namespace gamehost
