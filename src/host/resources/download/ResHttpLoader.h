#pragma once

#include "host/resources/download/HttpDownLoad.h"

namespace gamehost {

/// Downloads one byte range into a file, always from its start. Used as `HttpDownLoad` is.
class ResHttpLoader {
public:
    /// Success, and the error text of a failure.
    using OnComplete = Action<bool, OptionalText>;

    Routine Start(std::string url, fs::path filePath, int offset, int length, OnComplete onComplete,
                  Action<OptionalText, float> onPregress);
    /// As `HttpDownLoad::GetLength`.
    Routine GetLength(std::string url, std::int64_t* length);
    /// For good.
    void Stop();

    float Progress() const { return m_progress; }
    const std::string& GetLastError() const { return m_error; }

private:
    OptionalText Judge(int total);
    const std::string& Report(std::string error);

    std::shared_ptr<FileTransfer> m_transfer;
    std::string m_error;
    float m_progress = 0;
    bool m_isStop = false;
};

}  // namespace gamehost
