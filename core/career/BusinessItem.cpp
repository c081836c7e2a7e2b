/*
 * Fills the "BUSINESS_PROFIT" text with the lower and then the upper bound of the earnings; no
 * percent is drawn here.
 */
#include "core/career/BusinessItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/util/Utils.h"

namespace Core {

std::optional<std::string> BusinessItem::GetProfitText(const Localization::LocalizationManager& localization) const {
    using Util::Utils;
    return localization.GetText("BUSINESS_PROFIT", Utils::ToPrettyNumber(MinEarn), Utils::ToPrettyNumber(MaxEarn));
}

} // namespace Core
