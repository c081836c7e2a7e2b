/*
 * Fills the "BLOG_PROFIT" text with the lower and then the upper bound of the gain; it shows the
 * range and draws no percent.
 */
#include "core/career/BlogItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/util/Utils.h"

namespace Core {

std::optional<std::string> BlogItem::GetProfitText(const Localization::LocalizationManager& localization) const {
    using Util::Utils;
    return localization.GetText("BLOG_PROFIT", Utils::ToPrettyNumber(MinSubscribers),
                                Utils::ToPrettyNumber(MaxSubscribers));
}

} // namespace Core
