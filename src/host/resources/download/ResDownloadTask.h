#pragma once

#include "host/resources/download/CombineAbInfo.h"
#include "host/resources/download/ResHttpLoader.h"

namespace gamehost {

/// Fetches one bundle out of a backup server's combined file and installs it in the persistent folder "Bundle".
/// It outlives its routine, at whose end either `IsDone` or `IsError` holds.
class ResDownloadTask {
public:
    Routine Start(std::string abName, fs::path savePath, std::string url, CombineAbInfo info);
    void StartHotfixAb() {}
    void OnDownloadCompleted(bool success, const OptionalText& error);

    ResHttpLoader Loader;
    bool IsDone = false;
    bool IsError = false;

private:
    Status Install() const;

    fs::path m_savePath;
    std::string m_abName;
    CombineAbInfo m_info;
};

}  // namespace gamehost
