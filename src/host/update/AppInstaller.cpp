#include "host/update/AppInstaller.h"

#include "base/Files.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/device/BootstrapLibrary.h"
#include "engine/device/Java.h"
#include "host/update/SignedFile.h"

namespace gamehost {
namespace {

constexpr std::string_view kLibrary = "libgamehost.so";
constexpr std::string_view kCodeCache = "code_cache";
constexpr int kRestartDelayMilliseconds = 3000;

/// The signature moves along, so that what lies staged can be checked again.
bool Stage(const fs::path& library, const fs::path& staged) {
    const Status verified = SignedFile::CopyVerified(library, staged);
    if (verified) {
        fs::rename(SignedFile::SignatureOf(library), SignedFile::SignatureOf(staged));
        return true;
    }
    EngineLog::Error("The native library is refused and deleted: {0}", verified.Reason());
    fs::remove(library);
    fs::remove(SignedFile::SignatureOf(library));
    return false;
}

}  // namespace

bool AppInstaller::InstallAPK(const std::string& apkPath) {
    try {
        SignedFile::CopyVerified(apkPath, apkPath).OrThrow();
        const auto context = JavaObject::Activity().Call<JavaObject>("getApplicationContext");
        JavaClass("com.tovix.tools.install.ApkUtils").Call("installApk", context, apkPath);
        EngineLog::Info("Install New Apk Ok");
        return true;
    } catch (const std::exception& error) {
        EngineLog::Error("Error Install APK:{0} -- {1}", error, StackTextOf(error));
        return false;
    }
}

void AppInstaller::RestartApp() {
    EngineLog::Info("RestartApp");
    JavaClass("com.tovix.hook.Bootstrap").Call("RestartApp", kRestartDelayMilliseconds);
}

bool AppInstaller::PatchNativeLibrary() {
    const fs::path patch = Folders::Persistent / "patch";
    if (!FolderExists(patch)) return false;
    const std::string abi = BootstrapLibrary::get_arch_abi();
    EngineLog::Info("Current Arch:{0}", abi);

    const fs::path source = patch / "lib" / abi / kLibrary;
    const fs::path staged = patch / Format("{0}.new", kLibrary);
    if (FileExists(source)) {
        if (!Stage(source, staged)) return false;
        fs::remove_all(patch / "lib");
    } else if (FileExists(staged) && !Stage(staged, staged)) {
        // An archive can put a file straight into the staging place.
        return false;
    }

    BootstrapLibrary::use_data_dir(patch, "");
    fs::remove_all(Folders::Persistent / kCodeCache);
    EngineLog::Info("Hot update lib finish");
    return true;
}

}  // namespace gamehost
