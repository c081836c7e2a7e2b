#pragma once

#include <cstdint>
#include <string>

namespace Core {

enum class DateTimeKind : int32_t {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

// A saved date and time as the save format keeps it: 100-nanosecond ticks since 0001-01-01 and a kind. Local times
// are local ticks, not converted, so a career reads back the same in every time zone.
struct DateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second, int64_t fraction = 0,
                              DateTimeKind kind = DateTimeKind::Local);
    // "yyyy-MM-ddTHH:mm:ss.fffffff".
    std::string ToIsoString() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

} // namespace Core
