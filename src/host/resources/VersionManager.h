#pragma once

#include <vector>

#include "base/Format.h"

namespace gamehost {

/// The installed version, and the checks that remove stale patches at boot. A version is a dotted list of whole
/// numbers on the last line of "version.txt". Every call reads the files again. Main thread only.
class VersionManager {
public:
    static constexpr std::string_view VERSION_FILE = "version.txt";
    static constexpr std::string_view MINI_CONFIG_FILE = "mini_client.json";
    static constexpr std::string_view ASSET_VERSION_FILE = "assets_manifest.json";
    static constexpr std::string_view I18N_VERSION_FILE = "i18n_version.json";
    static constexpr std::string_view I18N_FIXED_FILE = "i18n_fixed.json";

    /// Trimmed, without the blank ones.
    using Lines = std::optional<std::vector<std::string>>;

    /// Nothing for the empty text.
    static Lines ParseContent(std::string_view text);
    /// Nothing when there is no such file; no lines when it is blank or unreadable.
    static Lines ReadPersistVersion();
    static Lines ReadStreamingVersion();
    static Lines ReadLocalVersion();
    /// Always well formed, and so safe in a path; a file that holds no such version is passed over.
    static OptionalText ReadCurVersion();

    /// The one reading of a version text, the updater's included: its last line that is not blank, when that is
    /// well formed.
    static OptionalText ReadVersion(std::string_view text);
    /// Dotted numbers, each with an optional sign and within 32 bits.
    static bool IsWellFormed(std::string_view version);
    /// 1 when the first is newer, -1 when the second is. Throws when a part that it has to compare is no number.
    static int CompareVersion(std::string_view first, std::string_view second);

    /// Clears what an earlier installation left.
    static void CheckFirstStartApp();
    /// Clears patches that the package has caught up with, whose version cannot be read, or whose version is not
    /// the one that was installed.
    static void CheckVersion();
    /// Clears a mini client's patches once a full package is installed.
    static void CheckFullToMiniclient();

    /// Follows no links. Tries every entry, then throws the first failure.
    static void ClearPatchFiles();
    static void CheckAndClearOldVersionFiles();
};

}  // namespace gamehost
