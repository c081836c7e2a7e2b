/*
 * Formats a rate, colours it by its unrounded value (below 3 red, below 4 yellow, otherwise green)
 * and inserts it into the RATE_TITLE text.
 */
#include "core/util/UIUtil.h"

#include "core/localization/LocalizationManager.h"
#include "core/util/TextUtils.h"

namespace Core::Simulation {

std::string UIUtil::GetRateText(float rate, const Localization::LocalizationManager& localizationManager) {
    std::string number = Localization::FormatValue(rate, "0.0");
    const char* color = rate < 3 ? "red" : (rate < 4 ? "yellow" : "green");
    return localizationManager.GetText("RATE_TITLE", Util::TextUtils::ToColor(number, color));
}

} // namespace Core::Simulation
