/*
 * Answers loader calls from the phone's description. Each goes through `Call`, which checks that
 * the library is there, notes the call and returns the description; a missing answer falls back to
 * a default.
 */
#include "engine/device/BootstrapLibrary.h"

#include "base/Json.h"
#include "engine/device/Phone.h"

namespace gamehost {
namespace {

/// Gives the library's description.
const json::value& Call(std::string_view call) {
    const json::value& library = Phone::Described("bootstrap");
    // Checked before the note, so a call that throws here is not noted.
    if (library == false) throw Error("Unable to load the library bootstrap for {0}", call);
    Phone::NoteCall(Format("bootstrap.{0}", call));
    return library;
}

}  // namespace

std::string BootstrapLibrary::get_arch_abi() {
    return FindText(Call("get_arch_abi()"), "abi").value_or("arm64-v8a");
}

std::string BootstrapLibrary::use_data_dir(const std::string& dataPath, const std::string& apkPath) {
    Call(Format("use_data_dir({0}, {1})", dataPath, apkPath));
    return dataPath;
}

bool BootstrapLibrary::is_crash_before() {
    return FindBool(Call("is_crash_before()"), "crashed_before").value_or(false);
}

}  // namespace gamehost
