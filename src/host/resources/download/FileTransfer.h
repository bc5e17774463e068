#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <stop_token>

#include "base/File.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Routine.h"

namespace gamehost {

/// One GET whose body a worker appends to a file. Make it with `std::make_shared`: the worker shares it. Every
/// member is for the main thread.
class FileTransfer : public std::enable_shared_from_this<FileTransfer> {
public:
    /// Why it ended before the body did.
    enum class Fault {
        None,
        Request,     ///< No answer, or a status other than 200 and 206. Nothing was written.
        WrongRange,  ///< Other bytes than those asked for, or a resume refused with 416. Nothing was written.
        Read,        ///< The connection broke, or the file could not be written.
        Close,
    };

    // Texts that every kind of download uses.
    static constexpr std::string_view kWrongRange = "The server ignored the byte range";
    static constexpr std::string_view kReadLine = "read len={0}";
    static constexpr std::string_view kEndLine =
        "Finish http download,IsDone:{0}, m_CurrLength：{1}, totalLength:{2}";
    static constexpr std::string_view kStopLine = "停止一个下载进程";

    /// The request of every download: HTTP/1.0, no proxy, no redirects, and at most 5 s of silence.
    static HttpRequest RequestFor(std::string url, std::optional<ByteRange> range);
    /// Whether an answer of status 200 or 206 holds the bytes that were asked for.
    static bool Honours(const std::optional<ByteRange>& range, const HttpResponse& response);

    /// `total` is the length that the file should reach. A body that overshoots it is cut off soon after, so the
    /// file is then too long rather than seemingly complete.
    FileTransfer(HttpRequest request, File file, std::int64_t total);

    /// Once. Reports the fraction of `total` when the body begins and then every 0.1 s. Ending the routine early
    /// stops the transfer.
    Routine Run(std::function<void(float)> onProgress);
    /// Nothing is written once this has returned.
    void Stop();

    /// Of the file, so far.
    std::int64_t Length() const { return m_length; }
    // These three only after `Run`. A stopped transfer has no fault.
    Fault GetFault() const { return m_fault; }
    const std::string& Reason() const { return m_reason; }
    std::int64_t Announced() const { return m_announced; }

    /// Logs the size of every piece that arrives.
    bool logReads = false;

private:
    void Read();
    bool Accept(const HttpResponse& head);
    Status Append(ByteView piece);
    Status CloseFile();
    bool Blame(Fault fault, std::string reason);

    const HttpRequest m_request;
    const std::int64_t m_total;
    std::stop_source m_stop;
    std::atomic<std::int64_t> m_length;
    std::atomic<bool> m_reading = false;
    std::atomic<bool> m_done = false;

    std::mutex m_fileMutex;
    std::optional<File> m_file;

    // The worker's, until it is done.
    Fault m_fault = Fault::None;
    std::string m_reason;
    std::int64_t m_announced = 0;
};

}  // namespace gamehost
