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
    if (matchResult.RefereeRate < MinimumRate) {
        // Settled after the career step, maybe just after a drop: a colleague's complaint costs points but never
        // takes the level below none, so it cannot bring a second drop of its own.
        data.UpdateProgress(-Delta, levelManager, false);
        if (data.Player && data.Player->Points < 0) data.Player->Points = 0;
    }
    auto answer = std::make_shared<RefereeConflictAnswerEmailData>();
    answer->RefereeName = RefereeName;
    data.AddEmail(std::move(answer));
    return true;
}

} // namespace Core
