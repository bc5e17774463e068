#include "host/update/zip/PathUtil.h"

#include <algorithm>

#include "base/Text.h"

namespace gamehost::ziplib {
namespace {

bool HasOnlyNames(std::string_view path) {
    const std::string slashed = Replace(path, "\\", "/");
    return std::ranges::none_of(Split(slashed, '/'), [](std::string_view part) {
        part = Trim(part);
        return part.empty() || part == "." || part == "..";
    });
}

}  // namespace

OptionalText PathUtil::CheckAndNormalizeFileName(std::string_view path) {
    if (!path.empty() && !HasOnlyNames(path)) return std::nullopt;
    return std::string(path);
}

OptionalText PathUtil::CheckAndNormalizePathName(std::string_view path) {
    path = Trim(path);
    path = path.substr(0, path.find_last_not_of(" /\\") + 1);
    if (!HasOnlyNames(path)) return std::nullopt;
    return Format("{0}/", path);
}

}  // namespace gamehost::ziplib
