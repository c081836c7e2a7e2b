#include "core/localization/UIUtil.h"

#include "core/localization/LocalizationManager.h"
#include "core/util/TextUtils.h"

namespace Core::Localization {

std::string UIUtil::GetRateText(float rate, const LocalizationManager& localizationManager) {
    std::string number = FormatValue(rate, "0.0");
    const char* color = rate < 3 ? "red" : (rate < 4 ? "yellow" : "green");
    return localizationManager.GetText("RATE_TITLE", Util::TextUtils::ToColor(number, color));
}

} // namespace Core::Localization
