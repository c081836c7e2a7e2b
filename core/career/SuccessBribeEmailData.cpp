/*
 * Supplies one format argument each for the sender and the content: the team's prettified name and
 * the formatted sum.
 */
#include "core/career/SuccessBribeEmailData.h"

#include "core/util/TextUtils.h"
#include "core/util/Utils.h"

namespace Core {

EmailTextArguments SuccessBribeEmailData::GetSenderData(const Localization::LocalizationManager&) const {
    // A missing team is passed on as an empty string.
    return std::vector<Localization::FormatArg>{Util::TextUtils::GetPrettyEmailName(Team.value_or(""))};
}

EmailTextArguments SuccessBribeEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::Utils::ToPrettyNumber(Money)};
}

} // namespace Core
