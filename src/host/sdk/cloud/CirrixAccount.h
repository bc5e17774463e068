#pragma once

#include <map>

#include "host/sdk/TextCallback.h"

namespace gamehost {

class DataBundle;

/// Log-in, payment and log-out through the cloud client. Main thread only, and so are its callbacks.
class CirrixAccount {
public:
    static inline TextCallback LoginSuccessCallback;
    static inline TextCallback LoginFailCallback;
    static inline TextCallback PaySuccessCallback;
    static inline TextCallback PayFailCallback;
    static inline TextCallback LogoutCallback;

    static void RegisterCallbacks();

    // While one is under way, a second only warns. When the Java call fails there is no answer.
    static void Login();
    static void Pay(std::int64_t price, const OptionalText& orderInfo);
    static void Logout();

    /// False also after a successful answer whose "status" is "-2".
    static bool IsLogined() { return s_logined; }
    static bool IsLogining() { return s_isLogining; }
    static OptionalText UserID() { return s_userId; }
    /// The members of the last log-in answer: strings as they are, other values as JSON.
    static std::optional<std::map<std::string, std::string>> LoginResult() { return s_loginResult; }
    static OptionalText GetLoginResultData(const std::string& key);

private:
    static void OnLoginSuccess(const OptionalText& data);
    static void OnLoginFail(const OptionalText& data);
    static void OnPayAnswer(bool succeeded, const OptionalText& data);
    static void OnLogoutAnswer(const DataBundle& bundle);
    static void OnLogoutPushed(bool isMicroLogout);
    static void ClearLoginData();

    static inline bool s_logined = false;
    static inline bool s_isLogining = false;
    static inline bool s_isPaying = false;
    static inline OptionalText s_userId;
    static inline std::optional<std::map<std::string, std::string>> s_loginResult;
};

}  // namespace gamehost
