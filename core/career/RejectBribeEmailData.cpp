/*
 * Passes the points gained as the content text's single format argument.
 */
#include "core/career/RejectBribeEmailData.h"

namespace Core {

EmailTextArguments RejectBribeEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Delta};
}

} // namespace Core
