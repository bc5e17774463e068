#include "host/resources/download/FileTransfer.h"

#include "base/ScopeExit.h"
#include "base/ThreadPool.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace gamehost {
namespace {

constexpr float kSilenceSeconds = 5;
constexpr double kReportSeconds = 0.1;

}  // namespace

HttpRequest FileTransfer::RequestFor(std::string url, std::optional<ByteRange> range) {
    return {.url = std::move(url),
            .range = range,
            .stallTimeout = kSilenceSeconds,
            .http10 = true,
            .followRedirects = false,
            .useProxy = false};
}

bool FileTransfer::Honours(const std::optional<ByteRange>& range, const HttpResponse& response) {
    const std::int64_t first = range ? range->first : 0;
    if (response.status == 206)
        return response.Header("Content-Range").value_or("").starts_with(Format("bytes {0}-", first));
    // The whole file will do where the range is the whole file.
    return first == 0 && (!range || !range->last || response.contentLength == *range->last + 1);
}

FileTransfer::FileTransfer(HttpRequest request, File file, std::int64_t total)
    : m_request(std::move(request)),
      m_total(total),
      m_length(static_cast<std::int64_t>(file.Size())),
      m_file(std::move(file)) {}

Routine FileTransfer::Run(std::function<void(float)> onProgress) {
    const auto self = shared_from_this();
    const ScopeExit stop([this] { Stop(); });
    std::int64_t length = m_length;
    ThreadPool::Shared().Post([self] { self->Read(); });

    co_await Until{[this] { return m_reading || m_done; }};
    while (m_reading) {
        onProgress(std::min(1.0f, static_cast<float>(length) / static_cast<float>(m_total)));
        co_await Until{
            [this, due = Time::RealNow() + kReportSeconds] { return m_done || Time::RealNow() >= due; }};
        if (m_done) break;
        length = m_length;
    }
}

void FileTransfer::Stop() {
    m_stop.request_stop();
    if (const Status closed = CloseFile(); !closed)
        EngineLog::Error("Stop http Exception:{0}\n{1}", closed.Reason(), CallStack());
}

void FileTransfer::Read() {
    const HttpResponse response =
        HttpClient::Send(m_request, {.onHead = std::bind_front(&FileTransfer::Accept, this),
                                     .onBody = std::bind_front(&FileTransfer::Append, this),
                                     .stop = m_stop.get_token()});
    if (response.networkError && !m_stop.stop_requested() && m_length <= m_total)
        Blame(m_reading ? Fault::Read : Fault::Request, *response.networkError);
    if (const Status closed = CloseFile(); !closed) Blame(Fault::Close, closed.Reason());
    m_done = true;
}

bool FileTransfer::Accept(const HttpResponse& head) {
    m_announced = head.contentLength;
    // Before the body the length is what the file held: the server refuses to resume, and may still send the
    // whole.
    if (head.status == 416 && m_length > 0) return Blame(Fault::WrongRange, head.statusLine);
    if (head.status != 200 && head.status != 206) return Blame(Fault::Request, head.statusLine);
    if (!Honours(m_request.range, head)) return Blame(Fault::WrongRange, std::string(kWrongRange));
    m_reading = true;
    return true;
}

Status FileTransfer::Append(ByteView piece) {
    if (logReads) EngineLog::Info(kReadLine, piece.size());
    const std::scoped_lock lock(m_fileMutex);
    if (!m_file) return Fail("stopped");
    if (Status written = m_file->Write(piece); !written) return written;
    m_length += std::ssize(piece);
    return m_length <= m_total ? Status() : Fail("too long");
}

Status FileTransfer::CloseFile() {
    const std::scoped_lock lock(m_fileMutex);
    auto file = std::exchange(m_file, std::nullopt);
    return file ? file->Close() : Status();
}

bool FileTransfer::Blame(Fault fault, std::string reason) {
    m_fault = fault;
    m_reason = std::move(reason);
    return false;
}

}  // namespace gamehost
