/*
 * Builds the profit line of an investment.
 */
#include "core/career/InvestItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/util/Utils.h"

namespace Core {

std::optional<std::string> InvestItem::GetProfitText(const Localization::LocalizationManager& localization) const {
    using Util::Utils;
    // The earnings are passed per unit, not multiplied: 3 units earning 10 to 20 pass 10, 20 and
    // 3.
    return localization.GetText("INVEST_PROFIT", Utils::ToPrettyNumber(MinEarn), Utils::ToPrettyNumber(MaxEarn),
                                Utils::ToPrettyNumber(BoughtItems));
}

} // namespace Core
