#pragma once

#include <map>

#include "host/resources/download/ResDownloadTask.h"

namespace gamehost {

/// The bundles that a mini client can fetch one by one, from "mini_backups.json". Empty until it has been read.
/// Main thread only.
class MiniBackups {
public:
    /// The persistent file comes before the packaged one. One that cannot be read is logged and lists nothing.
    Routine Read();
    std::shared_ptr<CombineAbInfo> Find(const std::string& bundleName) const;

    /// Runs on the resource manager, once a bundle. Null for one that the table lacks.
    std::shared_ptr<ResDownloadTask> StartTask(const std::string& abName, const std::string& url);
    std::shared_ptr<ResDownloadTask> FindTask(const std::string& abName) const;

private:
    std::map<std::string, CombineAbInfo> m_table;
    std::map<std::string, std::shared_ptr<ResDownloadTask>> m_tasks;
};

}  // namespace gamehost
