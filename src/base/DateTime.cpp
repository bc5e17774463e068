#include "base/DateTime.h"

#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "base/Error.h"
#include "base/Text.h"

namespace gamehost {

DateTime DateTime::Now() {
    return {std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || month < 1) throw Error("there is no month {0} of the year {1}", month, year);
    std::tm parts{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900,
                  .tm_isdst = -1};
    return {static_cast<double>(std::mktime(&parts))};
}

std::tm DateTime::Parts() const {
    if (!(seconds >= -62135596800.0 && seconds < 253402300800.0)) throw Error("the date is out of range");
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    isUtc ? gmtime_r(&whole, &parts) : localtime_r(&whole, &parts);
    return parts;
}

std::int64_t DateTime::Ticks() const {
    constexpr std::int64_t kTicksPerSecond = 10'000'000, kSecondsBefore1970 = 62'135'596'800;
    const std::int64_t offset = Parts().tm_gmtoff + kSecondsBefore1970;
    return offset * kTicksPerSecond + std::llround(seconds * kTicksPerSecond);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::tm parts = Parts();
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", parts.tm_year + 1900},
        {"MM", parts.tm_mon + 1},
        {"dd", parts.tm_mday},
        {"HH", parts.tm_hour},
        {"mm", parts.tm_min},
        {"ss", parts.tm_sec},
        {"fff", static_cast<int>((seconds - std::floor(seconds)) * 1000)}};
    std::string text(pattern);
    for (const auto& [letters, value] : fields)
        text = Replace(text, letters, fmt::format("{:0{}}", value, letters.size()));
    return text;
}

}  // namespace gamehost
