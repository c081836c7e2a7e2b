/*
 * Fills the demanded sum into the email text and, once the game is over, takes it from the
 * career's money if the player chose Accept; any other choice costs nothing here.
 */
#include "core/career/HackerEmailData.h"

#include "core/career/GameData.h"
#include "core/util/Utils.h"

#include <algorithm>

namespace Core {

EmailTextArguments HackerEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::Utils::ToPrettyNumber(Money)};
}

bool HackerEmailData::DoProcessAfterGame(GameData& data, const MatchResult&, const GameInfo&, LevelManager*) {
    if (SelectedAction == EmailActionKind::Accept) TakeMoney(data.Statistics->Money, Money);
    return true;
}

} // namespace Core
