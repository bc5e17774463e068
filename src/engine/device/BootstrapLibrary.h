#pragma once

#include <string>

namespace gamehost {

/// The native loader `bootstrap` of the simulated phone. It loads nothing: it notes each call with the phone, as
/// "bootstrap.use_data_dir(a, b)", and answers from the device file's member "bootstrap". Where that is false the
/// phone lacks the library and every call throws. Any thread.
class BootstrapLibrary {
public:
    /// Such as "arm64-v8a".
    static std::string get_arch_abi();
    /// Makes the next start look for native code in that folder, and gives the folder.
    static std::string use_data_dir(const std::string& dataPath, const std::string& apkPath);
    static bool is_crash_before();
};

}  // namespace gamehost
