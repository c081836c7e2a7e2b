#pragma once

#include <string>

namespace Core::Localization {

class LocalizationManager;

// Texts built for the screens from localized titles.
class UIUtil {
public:
    // "RATE_TITLE" with the rating to one decimal, coloured by the unrounded value: red below 3, yellow below 4,
    // green otherwise (so 2.95 shows a red "3.0").
    static std::string GetRateText(float rate, const LocalizationManager& localizationManager);
};

} // namespace Core::Localization
