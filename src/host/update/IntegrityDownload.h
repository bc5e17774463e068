#pragma once

#include "host/resources/download/HttpDownLoad.h"
#include "host/update/IntegrityPackage.h"

namespace gamehost {

/// Fetches named files out of a remote integrity package, by byte ranges alone, into the persistent folder
/// "AssetBundles". Main thread only.
class IntegrityDownload {
public:
    /// `filesStr` is a JSON array of names. Calls back once, with true when every file arrived; one that fails
    /// does not stop the later ones. Every failure is logged.
    static Routine Run(std::string filesStr, std::string url, Action<OptionalText, float> progress,
                       Action<bool> callback);

private:
    explicit IntegrityDownload(std::string url) : m_url(std::move(url)) {}

    Routine ReadIndex();
    Routine ReadPart(Result<IntegrityPackage::Part> part, Bytes* bytes);
    Routine FetchFile(std::string name, Action<OptionalText, float> progress);
    void Refuse(const std::string& reason);

    const std::string m_url;
    HttpDownLoad m_loader;
    IntegrityPackage m_package;
    bool m_success = true;
};

}  // namespace gamehost
