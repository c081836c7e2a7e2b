/*
 * Converts between calendar fields and ticks by way of a whole number of days. DaysFromCivil and
 * CivilFromDays are inverses that count years from 1 March, which puts the leap day last in a
 * year, and both shift by the same 306 days. FromCivil builds ticks from the fields and
 * ToIsoString takes ticks apart again; Kind is carried along but does not change the digits.
 */
#include "core/career/DateTime.h"

#include <cstdio>

namespace Core {
namespace {

constexpr int64_t TicksPerDay = 86'400 * DateTime::TicksPerSecond;

// Days from 0001-01-01 in the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306; // day 0 is 0000-03-01; 0001-01-01 is day 306
}

void CivilFromDays(int64_t days, int64_t& y, int& m, int& d) {
    days += 306;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t doe = days - era * 146097;
    // Leap days are taken out before the division by 365. On the last day of an era doe is 146096,
    // and 146096 - 100 + 4 - 1 = 145999 gives year 399; without the last term it would give 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

} // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int64_t fraction,
                             DateTimeKind kind) {
    int64_t seconds = (DaysFromCivil(year, month, day)) * 86'400 + hour * 3600 + minute * 60 + second;
    return {seconds * TicksPerSecond + fraction, kind};
}

std::string DateTime::ToIsoString() const {
    // Ticks come from a file; keep the arithmetic defined for any of them.
    uint64_t ticks = static_cast<uint64_t>(Ticks) & ((uint64_t{1} << 62) - 1);
    // The masked value is below 2^62, which is above MaxTicks, so valid dates pass unchanged and
    // the cast cannot turn negative.
    int64_t days = static_cast<int64_t>(ticks / TicksPerDay);
    uint64_t rest = ticks % TicksPerDay;
    int64_t year;
    int month, day;
    CivilFromDays(days, year, month, day);
    uint64_t seconds = rest / TicksPerSecond;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02dT%02d:%02d:%02d.%07llu", static_cast<long long>(year), month,
                  day, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60), static_cast<unsigned long long>(rest % TicksPerSecond));
    return buffer;
}

} // namespace Core
