#pragma once

#include <string>

namespace gamehost {

/// Hands downloaded code to the phone, and only code that passes as a `SignedFile`. Main thread only.
class AppInstaller {
public:
    /// Starts the installation of an app package. False, with the reason in the log, when it does not.
    static bool InstallAPK(const std::string& apkPath);
    /// After three seconds. Throws when the phone cannot.
    static void RestartApp();

    /// Stages "patch/lib/<ABI>/libgamehost.so" of the persistent folder for the native loader, and points the
    /// loader at "patch". True when that calls for a restart: not without the folder, and not after a library that
    /// failed its check, which is logged and deleted.
    static bool PatchNativeLibrary();
};

}  // namespace gamehost
