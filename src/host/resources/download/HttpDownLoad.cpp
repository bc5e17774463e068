#include "host/resources/download/HttpDownLoad.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <fmt/chrono.h>

#include "engine/core/EngineLog.h"
#include "engine/net/WebRequest.h"
#include "host/resources/download/FileTransfer.h"

namespace gamehost {
namespace {

using Fault = FileTransfer::Fault;

constexpr std::int64_t kMaxLength = std::numeric_limits<std::int32_t>::max();
constexpr float kHeadSeconds = 5;

constexpr std::string_view kReadFailure = "1http download fail:{0}";
constexpr std::string_view kSetUpFailure = "2http dowanload fail:{0}";
constexpr std::string_view kCloseFailure = "3http dowanload fail:{0}";
constexpr std::string_view kNoLength = "url length = 0,path:{0}";

std::string HttpDateAYearAgo() {
    using Clock = std::chrono::system_clock;
    return fmt::format("{:%a, %d %b %Y %T} GMT",
                       fmt::gmtime(Clock::to_time_t(Clock::now() - std::chrono::years(1))));
}

/// A file that is longer than it should be belongs to some other download.
Result<File> OpenToResume(const fs::path& path, std::int64_t total) {
    auto file = File::OpenForAppending(path);
    return file && std::cmp_greater(file->Size(), total) ? File::Create(path) : std::move(file);
}

}  // namespace

struct HttpDownLoad::Download {
    std::string url;
    fs::path path;
    std::int64_t total;
    /// Where it begins in the remote file; nothing when it is the whole file.
    std::optional<std::int64_t> from;

    HttpRequest RequestFrom(std::int64_t offset) const {
        if (from) return FileTransfer::RequestFor(url, ByteRange{*from + offset, *from + total - 1});

        HttpRequest request = FileTransfer::RequestFor(url, std::nullopt);
        if (offset > 0) request.range = {offset};
        request.headers = RetryHeaders(url);
        if (!request.headers.empty()) request.headers.emplace_back("If-Modified-Since", HttpDateAYearAgo());
        return request;
    }
};

void HttpDownLoad::Report(std::string_view format, const auto&... arguments) {
    m_lastError = Format(format, arguments...);
    EngineLog::Error(m_lastError);
}

HttpHeaders HttpDownLoad::RetryHeaders(std::string_view url) {
    if (url.find("download_retry=") == std::string_view::npos) return {};
    return {{"Cache-Control", "no-cache, no-store"}, {"Pragma", "no-cache"}};
}

Routine HttpDownLoad::Start(std::string url, fs::path filePath, OnComplete onComplete, Action<float> onPregress) {
    std::int64_t total = 0;
    co_await GetLength(url, &total);
    if (m_isStop) co_return onComplete(false, E_STOP);
    co_await Run({url, filePath, total}, onComplete, onPregress);
}

Routine HttpDownLoad::Start(std::string url, fs::path filePath, std::int64_t from, std::int64_t to,
                            OnComplete onComplete, Action<OptionalText, float> onPregress) {
    const bool isRange = from >= 0 && from <= to && to <= kMaxLength;
    return Run({std::move(url), filePath, isRange ? to - from + 1 : 0, from}, std::move(onComplete),
               [onPregress, name = filePath.filename().string()](float progress) { onPregress(name, progress); });
}

Routine HttpDownLoad::Run(Download download, OnComplete onComplete, Action<float> onProgress) {
    if (download.total <= 0 || download.total > kMaxLength) {
        EngineLog::Info(kNoLength, download.url);
        if (download.total > kMaxLength)
            Report("{0} has {1} bytes: 2 GiB or more cannot be downloaded", download.url, download.total);
        co_return onComplete(false, E_HTTP_HEADER_FAIL);
    }
    auto file = OpenToResume(download.path, download.total);
    if (!file) {
        Report(kSetUpFailure, file.Reason());
        co_return onComplete(false, E_HTTP_CONN_FAIL);
    }
    if (std::cmp_equal(file->Size(), download.total)) co_return onComplete(true, E_OK);
    co_await Transfer(download, std::move(*file), onComplete, onProgress);
}

Routine HttpDownLoad::Transfer(Download download, File file, OnComplete onComplete, Action<float> onProgress) {
    const auto offset = static_cast<std::int64_t>(file.Size());
    if (offset > 0) EngineLog::Info("Continue to http download file, offset:{0}", offset);
    m_transfer = std::make_shared<FileTransfer>(download.RequestFrom(offset), std::move(file), download.total);
    m_transfer->logReads = download.from.has_value();
    if (m_isStop) m_transfer->Stop();
    co_await m_transfer->Run([&](float progress) { onProgress(m_progress = progress); });

    const ErrorCode code = Judge(download);
    onComplete(code == E_OK, code);
}

HttpDownLoad::ErrorCode HttpDownLoad::Judge(const Download& download) {
    const std::string& reason = m_transfer->Reason();
    std::string errInfo;
    switch (m_transfer->GetFault()) {
        case Fault::None: break;
        case Fault::Request: Report(kSetUpFailure, reason); return E_HTTP_CONN_FAIL;
        case Fault::Close: Report(kCloseFailure, reason); return E_CLOSE_FAIL;
        case Fault::WrongRange: {
            Report(kSetUpFailure, reason);
            // Such a server does not send the rest of a file, so the next try asks for all of it.
            std::error_code ignored;
            fs::resize_file(download.path, 0, ignored);
            return E_DATA_ERROR;
        }
        case Fault::Read:
            Report(kReadFailure, reason);
            errInfo = Format("[1:{0}]", reason);
            break;
    }

    const std::int64_t length = m_transfer->Length();
    EngineLog::Info(FileTransfer::kEndLine, true, length, download.total);
    if (length == download.total) return E_OK;
    if (m_isStop && !download.from) return E_STOP;
    if (length > download.total) return E_DATA_ERROR;
    EngineLog::Error("数据下载异常：m_CurrLength:{0}, totalLength:{1}, downloadLength:{2}, errInfo:{3}", length,
                     download.total, m_transfer->Announced(), errInfo);
    return E_HTTP_DISCONNECT;
}

Routine HttpDownLoad::GetBytes(std::string url, std::int64_t from, std::int64_t to,
                               std::span<std::uint8_t> bytes) {
    HttpRequest get = FileTransfer::RequestFor(url, ByteRange{from, to});
    get.followRedirects = true;
    get.maxBodySize = bytes.size();
    std::int64_t total = 0;
    co_await Measure(get, &total);
    if (total == 0) EngineLog::Info(kNoLength, url);

    const auto request = WebRequest::New(get);
    EngineLog::Info("waiting for download");
    co_await Fetch(request);

    const HttpResponse& response = request->Response();
    if (response.status != 200 && response.status != 206)
        co_return Report(kSetUpFailure, response.status == 0 ? response.networkError : response.statusLine);
    if (!FileTransfer::Honours(get.range, response)) co_return Report(kSetUpFailure, FileTransfer::kWrongRange);
    if (!response || std::ssize(response.body) != to - from + 1)
        co_return Report(kReadFailure, response.ErrorText().value_or("The range came with another length"));

    std::ranges::copy(response.body, bytes.begin());
    EngineLog::Info(FileTransfer::kReadLine, response.body.size());
    EngineLog::Info(FileTransfer::kEndLine, true, response.body.size(), total);
}

Routine HttpDownLoad::GetLength(std::string url, std::int64_t* length) {
    return Measure(FileTransfer::RequestFor(std::move(url), std::nullopt), length);
}

/// Another way to the file than the GET's could lead to another file.
Routine HttpDownLoad::Measure(HttpRequest get, std::int64_t* length) {
    HttpRequest head = std::move(get);
    head.method = "HEAD";
    head.range.reset();
    head.timeout = kHeadSeconds;
    const auto request = WebRequest::New(head);
    co_await Fetch(request);

    const HttpResponse& response = request->Response();
    const bool measured = response && response.status / 100 == 2;
    *length = measured ? response.contentLength : 0;
    if (!measured && !m_isStop)
        Report("http get head error:{0}, url:{1}", request->FailureReason().value_or(response.statusLine),
               head.url);
}

Routine HttpDownLoad::Fetch(std::shared_ptr<WebRequest> request) {
    m_request = request;
    if (m_isStop) co_return request->Abort();
    co_await WebRequest::Fetch(request);
}

void HttpDownLoad::Stop() {
    m_isStop = true;
    if (m_request) m_request->Abort();
    if (m_transfer) m_transfer->Stop();
    EngineLog::Warning(FileTransfer::kStopLine);
}

}  // namespace gamehost
