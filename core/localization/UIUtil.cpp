/*
 * Builds the rating line shown on screens: the rate becomes one-decimal text, is wrapped in a
 * colour picked by its range, and goes as the argument into the localized RATE_TITLE text.
 */
#include "core/localization/UIUtil.h"

#include "core/localization/LocalizationManager.h"
#include "core/util/CommonColors.h"
#include "core/util/TextUtils.h"

namespace Core::Localization {

std::string UIUtil::GetRateText(float rate, const LocalizationManager& localizationManager) {
    std::string number = FormatValue(rate, "0.0");
    const char* color = rate < 3   ? Util::CommonColors::RATE_POOR
                        : rate < 4 ? Util::CommonColors::RATE_FAIR
                                   : Util::CommonColors::RATE_GOOD;
    return localizationManager.GetText("RATE_TITLE", Util::TextUtils::ToColor(number, color));
}

} // namespace Core::Localization
