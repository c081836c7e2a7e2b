#include "core/career/RefereeConflictEmailData.h"

#include "core/career/GameData.h"
#include "core/career/MatchResult.h"
#include "core/career/RefereeConflictAnswerEmailData.h"

namespace Core {

EmailTextArguments RefereeConflictEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{GetNameText(RefereeName), GetNameText(PlayerName), MinimumRate, Delta};
}

bool RefereeConflictEmailData::DoProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo&,
                                                  LevelManager* levelManager) {
    if (matchResult.RefereeRate < MinimumRate) data.UpdateProgress(-Delta, levelManager, false);
    auto answer = std::make_shared<RefereeConflictAnswerEmailData>();
    answer->RefereeName = RefereeName;
    data.AddEmail(std::move(answer));
    return true;
}

} // namespace Core
