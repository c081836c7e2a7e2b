/*
 * Supplies the two numbers of the email text; their order, subscribers before earnings, has to
 * match the placeholders of the localized content.
 */
#include "core/career/MarketingAcceptOffsetEmailData.h"

#include "core/util/Utils.h"

namespace Core {

EmailTextArguments MarketingAcceptOffsetEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::Utils::ToPrettyNumber(NewSubscribers),
                                                Util::Utils::ToPrettyNumber(Earn)};
}

} // namespace Core
