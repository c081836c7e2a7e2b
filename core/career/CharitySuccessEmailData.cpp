/*
 * Hands the gained subscribers, formatted for display, to the email text as its one argument.
 */
#include "core/career/CharitySuccessEmailData.h"

#include "core/util/Utils.h"

namespace Core {

EmailTextArguments CharitySuccessEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::Utils::ToPrettyNumber(Subscribers)};
}

} // namespace Core
