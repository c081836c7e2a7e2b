/*
 * Formats the other referee's name as an email-style sender; an absent name goes in as empty text.
 */
#include "core/career/RefereeConflictAnswerEmailData.h"

#include "core/util/TextUtils.h"

namespace Core {

EmailTextArguments RefereeConflictAnswerEmailData::GetSenderData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::TextUtils::GetPrettyEmailName(RefereeName.value_or(""))};
}

} // namespace Core
