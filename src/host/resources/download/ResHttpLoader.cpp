/*
 * Runs a `FileTransfer` for one byte range and turns its outcome into an optional error text,
 * where no text means success. `Start` creates the file, awaits the transfer and lets `Judge`
 * decide, then calls back once. `Stop` works through the same shared transfer and leaves a flag
 * behind for later starts.
 */
#include "host/resources/download/ResHttpLoader.h"

#include "engine/core/EngineLog.h"
#include "host/resources/download/FileTransfer.h"

namespace gamehost {
namespace {

constexpr std::string_view kSetUpFailure = "download error {0} / {0}";

}  // namespace

Routine ResHttpLoader::Start(std::string url, fs::path filePath, int offset, int length, OnComplete onComplete,
                             Action<OptionalText, float> onPregress) {
    m_error.clear();
    // A negative offset or an empty length is refused before the file is created.
    auto file = offset >= 0 && length > 0 ? File::Create(filePath) : Fail("Not a byte range");
    if (!file) co_return onComplete(false, Report(Format(kSetUpFailure, file.Reason())));

    // Both ends are included: offset 100 and length 50 ask for bytes 100 to 149. Widening the
    // offset first keeps the sum from overflowing an `int`.
    const ByteRange range{offset, std::int64_t{offset} + length - 1};
    m_transfer = std::make_shared<FileTransfer>(FileTransfer::RequestFor(url, range), std::move(*file), length);
    m_transfer->logReads = true;
    // A stop that came before this transfer existed is passed on to it here.
    if (m_isStop) m_transfer->Stop();
    co_await m_transfer->Run([&](float progress) { onPregress(filePath.filename(), m_progress = progress); });

    const OptionalText error = Judge(length);
    onComplete(!error, error);
}

// Request and close faults fail whatever the length. A read fault is reported, but the length
// still decides, so a transfer that broke off after its last expected byte succeeds. With 50
// expected, 40 gives the message with both numbers.
OptionalText ResHttpLoader::Judge(int total) {
    using enum FileTransfer::Fault;
    const FileTransfer::Fault fault = m_transfer->GetFault();
    const std::string& reason = m_transfer->Reason();
    if (fault == Request) return Report(Format(kSetUpFailure, reason));
    if (fault == Close) return Report(Format("reshttploader error {0} / {0}", reason));
    if (fault == Read) Report(Format("DownloadError {0} / {0}", reason));

    const std::int64_t length = m_transfer->Length();
    EngineLog::Info(FileTransfer::kEndLine, true, length, total);
    if (length == total) return std::nullopt;
    if (length > total || fault == WrongRange) return "uknow error";
    return Report(Format("下载数据长度异常 当前长度【{0}】, 目标长度【{1}】", length, total));
}

const std::string& ResHttpLoader::Report(std::string error) {
    m_error = std::move(error);
    EngineLog::Error(m_error);
    return m_error;
}

Routine ResHttpLoader::GetLength(std::string url, std::int64_t* length) {
    HttpDownLoad head;
    co_await head.GetLength(url, length);
    // The error is copied out because `head` ends with this routine. A success leaves an earlier
    // error standing.
    if (!head.GetLastError().empty()) m_error = head.GetLastError();
}

void ResHttpLoader::Stop() {
    m_isStop = true;
    if (m_transfer) m_transfer->Stop();
    EngineLog::Warning(FileTransfer::kStopLine);
}

}  // namespace gamehost
