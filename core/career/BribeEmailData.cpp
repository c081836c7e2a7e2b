/*
 * Words a bribe offer and settles its answer after the match. A rejection unlocks an achievement,
 * adds progress and sends a follow-up; an acceptance pays only if the paying team won, and then
 * runs the risk of exposure. Each outcome puts its own email into data.Emails with the points or
 * money involved.
 */
#include "core/career/BribeEmailData.h"

#include "core/career/FailBribeEmailData.h"
#include "core/career/GameData.h"
#include "core/career/MatchResult.h"
#include "core/career/RejectBribeEmailData.h"
#include "core/career/SuccessBribeEmailData.h"
#include "core/localization/LocalizationManager.h"
#include "core/util/Percent.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"

namespace Core {

namespace {
constexpr int ExposureChance = 30;
}

EmailTextArguments BribeEmailData::GetSenderData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::TextUtils::GetPrettyEmailName(Team.value_or(""))};
}

EmailTextArguments BribeEmailData::GetContentData(const Localization::LocalizationManager& localization) const {
    return std::vector<Localization::FormatArg>{GetNameText(PlayerName), GetTeamText(localization, Team),
                                                Util::Utils::ToPrettyNumber(Money)};
}

bool BribeEmailData::DoProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                                        LevelManager* levelManager) {
    if (SelectedAction == EmailActionKind::Reject) {
        data.Achievements->NoCorruption->IsUnlocked = true;
        data.UpdateProgress(PointsOnReject, levelManager, false);
        auto reward = std::make_shared<RejectBribeEmailData>();
        reward->Delta = PointsOnReject;
        data.Emails->push_back(std::move(reward));
    } else if (SelectedAction == EmailActionKind::Accept) {
        // Team is tested first because reading an empty optional is undefined; an offer without a
        // team never pays.
        if (Team && matchResult.GetWinner(info) == *Team) {
            data.Statistics->AddMoney(Money);
            auto payment = std::make_shared<SuccessBribeEmailData>();
            payment->Team = Team;
            payment->Money = Money;
            data.Emails->push_back(std::move(payment));
        }
        // The police may find out whether or not the team won.
        if (Percent::TakeChance(ExposureChance)) {
            // A won match can therefore bring both emails, the payment before the exposure, while
            // a lost one brings the exposure at most. The negative points go through the same
            // UpdateProgress as the reward.
            data.UpdateProgress(PointsOnFail, levelManager, false);
            auto exposure = std::make_shared<FailBribeEmailData>();
            exposure->Delta = PointsOnFail;
            data.Emails->push_back(std::move(exposure));
        }
    }
    // An offer left unanswered also ends here, with nothing changed.
    return true;
}

} // namespace Core
