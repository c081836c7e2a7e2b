#pragma once

#include <optional>

namespace Engine {

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Local date and time; tests pin it with SetOverride.
namespace Clock {
DateTime Now();
void SetOverride(std::optional<DateTime> fixed);
} // namespace Clock

} // namespace Engine
