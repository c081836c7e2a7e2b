/*
 * Passes Delta as the single format argument of the content text.
 */
#include "core/career/FailBribeEmailData.h"

namespace Core {

EmailTextArguments FailBribeEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Delta};
}

} // namespace Core
