#pragma once

#include "host/sdk/cloud/DataBundle.h"

namespace gamehost {

enum class CirrixCmdNo {
    Logout = 101,
    Quit = 102,
    GetDeviceInfo = 103,
    GetDeviceConfig = 104,
    CreateChar = 105,
    CallSorwendPluginStart = 150,
    OpenHelpCenter = 151,
    OpenAccountCenter = 152,
    SaveFile = 200,
    GetFile = 201,
    DeleteFile = 202,
};

template <>
inline constexpr int kEnumLimit<CirrixCmdNo> = 203;

/// Numbered requests to the cloud client, and the messages that it sends on its own. Call it on the main thread.
class CirrixChannel {
public:
    using Paraments = std::vector<std::pair<std::string, std::string>>;
    using Handler = Action<DataBundle>;

    /// Opens the channel. A failure is logged, and leaves it closed.
    static void InitEnv();
    static bool IsOpen() { return static_cast<bool>(Context()); }
    /// The first argument of the plug-in's methods; null while the channel is closed.
    static const JavaObject& Context();
    /// Numbers every request, log-in and payment, from 1.
    static int NewCookie();

    static void StartListening();
    static void StopListening();

    // A second handler for a command throws. These two run on the thread that answers, while the sender waits.
    static void RegisterSyncRequestSuccessCallback(CirrixCmdNo cmdNo, Handler callback);
    static void RegisterSyncRequestFailCallback(CirrixCmdNo cmdNo, Handler callback);
    /// Runs on a thread of the cloud client, so it reads the bundle and posts the rest to the main thread.
    static void RegisterCustomizeRecvCallback(CirrixCmdNo cmdNo, Handler callback);

    /// Returns once the answer has been handled; false when the Java call failed. Throws while the channel is
    /// closed, and for a key that is given twice or is "cookie".
    static bool SendCustomizeRequest(CirrixCmdNo cmdNo, const Paraments& paraments = {});
    /// Does nothing while the channel is closed.
    static void SendCustomizeRequestAsync(CirrixCmdNo cmdNo, const Paraments& paraments = {});

    /// For handlers: what the request that this bundle answers was sent with.
    static OptionalText ParamentOf(const DataBundle& answer, std::string_view key);
    /// An indented JSON object of strings.
    static std::string ToJsonText(const Paraments& paraments);
};

}  // namespace gamehost
