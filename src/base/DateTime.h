#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace gamehost {

/// A moment, and the clock that it is read on.
struct DateTime {
    /// Since 1970.
    double seconds = 0;
    bool isUtc = false;

    static DateTime Now();
    /// On the local clock. Parts beyond their range carry over.
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second);

    /// Throws for a moment outside the years 1 to 9999.
    std::tm Parts() const;
    /// What its clock shows, in units of 100 ns since midnight of 1 January of year 1. Throws as `Parts` does.
    std::int64_t Ticks() const;
    /// Replaces yyyy, MM, dd, HH, mm, ss and fff.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
};

}  // namespace gamehost
