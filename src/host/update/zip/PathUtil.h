#pragma once

#include "base/Format.h"

namespace gamehost::ziplib {

/// The tests that a name passes before it reaches an archive. "/" and "\" both separate, and no part of a name
/// may be blank, "." or "..".
struct PathUtil {
    /// The name as it is, or nothing. The empty name passes.
    static OptionalText CheckAndNormalizeFileName(std::string_view path);
    /// The folder, trimmed and with one "/" at its end, or nothing.
    static OptionalText CheckAndNormalizePathName(std::string_view path);
};

}  // namespace gamehost::ziplib
