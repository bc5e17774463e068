#pragma once

#include "base/Callback.h"
#include "base/File.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Routine.h"

namespace gamehost {

class FileTransfer;
class WebRequest;

/// Downloads a remote file, or a byte range of it, and resumes from what is already on disk. Files of 2 GiB or
/// more are refused. The network is read on a worker; members and callbacks belong to the main thread. An instance
/// serves one download at a time and outlives its routines; ending one of them early stops its reader.
class HttpDownLoad {
public:
    enum ErrorCode {
        E_OK = 0,
        E_CLOSE_FAIL = 100,
        /// The file could not be opened, or the server did not answer with 200 or 206.
        E_HTTP_CONN_FAIL = 101,
        /// Fewer bytes than expected, a full disk included.
        E_HTTP_DISCONNECT = 102,
        /// No usable length.
        E_HTTP_HEADER_FAIL = 103,
        /// More bytes than expected, or other ones. When the server would not resume, the part on disk is dropped,
        /// so that the next try fetches the whole.
        E_DATA_ERROR = 104,
        E_STOP = 105,
    };

    /// Called exactly once, with an `ErrorCode`. Nothing is retried.
    using OnComplete = Action<bool, int>;

    /// The headers that get a URL past every cache when it is marked with "download_retry="; otherwise none.
    static HttpHeaders RetryHeaders(std::string_view url);

    Routine Start(std::string url, fs::path filePath, OnComplete onComplete, Action<float> onPregress);
    /// The bytes `from` to `to`, both included, into a file of their own. Progress comes with the file's name.
    Routine Start(std::string url, fs::path filePath, std::int64_t from, std::int64_t to, OnComplete onComplete,
                  Action<OptionalText, float> onPregress);

    // The waiter of these two owns what they fill. A failure shows in `GetLastError`.

    /// Leaves `bytes` alone unless the whole range arrives and fits.
    Routine GetBytes(std::string url, std::int64_t from, std::int64_t to, std::span<std::uint8_t> bytes);
    /// As a HEAD request announces it: -1 when it does not, 0 when it fails. The HEAD goes the way that the GET of
    /// a download goes.
    Routine GetLength(std::string url, std::int64_t* length);

    /// For good: a stopped instance downloads nothing more.
    void Stop();

    /// As last reported.
    float Progress() const { return m_progress; }
    /// Never cleared.
    const std::string& GetLastError() const { return m_lastError; }

private:
    struct Download;

    Routine Run(Download download, OnComplete onComplete, Action<float> onProgress);
    Routine Transfer(Download download, File file, OnComplete onComplete, Action<float> onProgress);
    ErrorCode Judge(const Download& download);
    /// Asks as `get` would, but for the head alone.
    Routine Measure(HttpRequest get, std::int64_t* length);
    Routine Fetch(std::shared_ptr<WebRequest> request);
    void Report(std::string_view format, const auto&... arguments);

    std::shared_ptr<WebRequest> m_request;
    std::shared_ptr<FileTransfer> m_transfer;
    std::string m_lastError;
    float m_progress = 0;
    bool m_isStop = false;
};

}  // namespace gamehost
