/*
 * Gives the local time, or the pinned value while one is set; SetOverride with nullopt returns to
 * the system clock.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine::Clock {

namespace {
std::optional<DateTime>& Override() {
    static std::optional<DateTime> fixed;
    return fixed;
}
} // namespace

DateTime Now() {
    if (Override()) return *Override();
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // std::tm has no fraction of a second, so the milliseconds come from the same time point.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min,         local.tm_sec,     int(ms)};
}

void SetOverride(std::optional<DateTime> fixed) {
    Override() = fixed;
}

} // namespace Engine::Clock
