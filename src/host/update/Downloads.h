#pragma once

#include <map>

#include "host/resources/download/HttpDownLoad.h"

namespace gamehost {

/// The updater's downloads and their MD5 checks. It outlives its routines. Main thread only.
///
/// A result is (true, 0), or false with -1 for a failed request of a small file or an MD5 text, -2 for a mismatch
/// or a failed write, or an `HttpDownLoad::ErrorCode`. Nothing here deletes a file, not even one that fails its
/// check.
class Downloads {
public:
    using OnComplete = HttpDownLoad::OnComplete;

    struct Checked {
        std::string url;
        std::string savePath;
        /// Of a text that is exactly the file's MD5 in upper case.
        std::string md5Url;
        /// Whether `Stop` and `StopAll` reach it.
        bool stoppable = false;
    };

    /// In upper case; nothing, and an error in the log, for a file that cannot be read.
    static OptionalText GetFileMD5(const std::string& filePath);
    /// In any letter case.
    static bool CheckMd5(const std::string& fileName, const OptionalText& md5);

    static Routine Download(std::string url, std::string savePath, OnComplete onComplete, Action<float> progress);
    /// For small files: one GET into memory, which then replaces the file as a whole.
    static Routine Replace(std::string url, std::string savePath, OnComplete onComplete);

    /// `lastError` gets the text of each failure of a checked download.
    explicit Downloads(std::string& lastError) : m_lastError(lastError) {}

    Routine DownloadAndCheck(Checked file, OnComplete onComplete, Action<float> progress);
    void Stop(const std::string& url);
    void StopAll();

private:
    Routine Check(Checked file, OnComplete onComplete);

    std::string& m_lastError;
    std::map<std::string, std::shared_ptr<HttpDownLoad>> m_loadings;
};

}  // namespace gamehost
