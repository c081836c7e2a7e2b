#include "core/career/HackerEmailData.h"

#include "core/career/GameData.h"
#include "core/util/Utils.h"

#include <algorithm>

namespace Core {

EmailTextArguments HackerEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::Utils::ToPrettyNumber(Money)};
}

bool HackerEmailData::DoProcessAfterGame(GameData& data, const MatchResult&, const GameInfo&, LevelManager*) {
    if (SelectedAction == EmailActionKind::Accept) data.Statistics->Money -= std::min(Money, data.Statistics->Money);
    return true;
}

} // namespace Core
