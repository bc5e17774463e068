#pragma once

#include "base/Result.h"

namespace gamehost {

/// Texts kept on the cloud client's side, behind a cache that lasts as long as the process. Whatever needs a
/// request throws while the channel is closed. Main thread only.
class CirrixFiles {
public:
    static void RegisterCallbacks();

    static void SaveFile(const std::string& path, const std::string& text);
    /// Absent when the client has no such file; a failure when the client could not be asked.
    static Result<OptionalText> GetFile(const std::string& path);
    static void DeleteFile(const std::string& path);

    // An id that holds "/", "\" or NUL throws.
    static std::string GetAccountSavePath(const std::string& accountID, const std::string& roleID);
    static void SaveAccountData(const std::string& accountID, const std::string& roleID, const std::string& data);
    static OptionalText GetAccountData(const std::string& accountID, const std::string& roleID);
};

}  // namespace gamehost
