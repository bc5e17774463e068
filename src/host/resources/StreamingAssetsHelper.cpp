#include "host/resources/StreamingAssetsHelper.h"

#include "base/Text.h"
#include "base/Utf.h"
#include "engine/assets/Package.h"
#include "engine/core/EngineLog.h"

namespace gamehost {

std::string StreamingAssetsHelper::ReadAllText(std::string_view path) {
    const auto bytes = Package::Read(path);
    if (bytes) return std::string(SkipByteOrderMark(AsText(*bytes)));
    if (Package::Contains(path)) EngineLog::Error(bytes.Reason());
    return {};
}

std::vector<std::string> StreamingAssetsHelper::ReadAllLines(std::string_view path) {
    const std::string text = ReadAllText(path);
    const auto lines = Split(text, '\n');
    return {lines.begin(), lines.end()};
}

}  // namespace gamehost
