/*
 * Decides after a match which e-mail the referee receives, and lets the stored e-mails react to
 * the result. ChooseEmail walks through the candidates in a fixed order and returns the first that
 * passes its tests on level, money, recent frequency and chance, so one call adds at most one
 * e-mail and earlier candidates take precedence. All of it works on the career data held by
 * GameDataController, which has to be found before either step runs.
 */
#include "core/career/life/EmailDataController.h"

#include "core/career/BribeEmailData.h"
#include "core/career/CharityEmailData.h"
#include "core/career/DevsEmailData.h"
#include "core/career/GameDataController.h"
#include "core/career/HackerEmailData.h"
#include "core/career/MarketingOfferEmailData.h"
#include "core/career/RefereeConflictEmailData.h"
#include "core/career/SignAutographEmailData.h"
#include "core/career/SpamEmailData.h"
#include "core/competitions/PlayerNameController.h"
#include "core/util/Percent.h"
#include "core/util/Utils.h"
#include "engine/Random.h"

#include <algorithm>
#include <stdexcept>

namespace Core {

// A second instance removes itself and returns before it looks up the other controllers.
void EmailDataController::OnCreate() {
    if (!ClaimSingleton<EmailDataController>()) {
        Destroy();
        return;
    }
    gameDataController = Find<GameDataController>(true);
    playerNameController = Find<PlayerNameController>(true);
}

GameData& EmailDataController::Data() const {
    if (!gameDataController) throw std::logic_error("EmailDataController: no career store");
    return *gameDataController->Data;
}

void EmailDataController::GenerateEmailsAfterGame() {
    // A null result means that no candidate passed, and nothing is added.
    if (auto email = ChooseEmail()) Data().AddEmail(std::move(email));
}

std::shared_ptr<EmailData> EmailDataController::ChooseEmail() {
    using Util::Utils;
    GameData& data = Data();
    // The first e-mail of a career is fixed and needs no chance; the other kinds can follow only
    // once the list has an entry.
    if (data.Emails->empty()) return std::make_shared<DevsEmailData>();

    const int32_t money = data.Statistics->Money;
    const int32_t subscribers = data.Statistics->SocialNetworkSubscribers;
    const int32_t level = data.Player->Level;
    const std::string playerName = data.Player->Name.value_or("");

    // Each condition is tested left to right, so a chance is drawn only when the tests before it passed.
    if (level >= 2 && Percent::TakeChance(3) && !IsTooFrequent<SpamEmailData>(10))
        return std::make_shared<SpamEmailData>();

    // About 15 % of the money in thousands, at least 1,000. Example: 20,000 gives 3,000. With
    // exactly 1,000 the minimum equals the money, and the strict comparison below rules the e-mail
    // out.
    const int32_t charity = std::max(Utils::Round(int32_t(money * 0.15), 1000), 1000);
    if (money > charity && level >= 2 && !IsTooFrequent<CharityEmailData>(5) && Percent::TakeChance(20)) {
        auto email = std::make_shared<CharityEmailData>();
        email->Money = charity;
        email->SubscribersDelta = Engine::Random::Range(100, 100'000);
        return email;
    }

    if (level >= 2 && level <= 4 && !IsTooFrequent<BribeEmailData>(10) && Percent::TakeChance(10)) {
        // The next game must already be set at this point, as the bribe names one of its two
        // teams.
        const GameInfo& next = *data.Player->NextGameInfo;
        auto email = std::make_shared<BribeEmailData>();
        email->Team = Percent::TakeChance(50) ? next.HomeTeam : next.AwayTeam;
        email->PlayerName = playerName;
        // The sum is a multiple of 10,000 from 50,000 to 90,000.
        email->Money = Utils::Round(Engine::Random::Range(50'000, 90'000), 10'000);
        email->PointsOnFail = Engine::Random::Range(-200, -100);
        email->PointsOnReject = Engine::Random::Range(10, 50);
        return email;
    }

    // About 70 % of the money in thousands, at least 5,000, so a referee with 5,000 or less does
    // not get this e-mail.
    const int32_t ransom = std::max(Utils::Round(int32_t(money * 0.7), 1000), 5000);
    if (money > ransom && level >= 3 && !IsTooFrequent<HackerEmailData>(10) && Percent::TakeChance(5)) {
        auto email = std::make_shared<HackerEmailData>();
        email->Money = ransom;
        return email;
    }

    // The lottery result is not chosen here: it arrives with the ticket's draw (GameData::UpdateShop), once.

    if (level >= 4 && !IsTooFrequent<RefereeConflictEmailData>(-1) && Percent::TakeChance(25)) {
        auto email = std::make_shared<RefereeConflictEmailData>();
        // The name lists may come with a later scene than this controller.
        if (!playerNameController) playerNameController = Find<PlayerNameController>(true);
        // Without the name lists the e-mail is still made, with an empty referee name.
        email->RefereeName = playerNameController ? playerNameController->GetRandomPlayerName() : std::string();
        email->PlayerName = playerName;
        email->Delta = 100;
        email->MinimumRate = 4.5f;
        return email;
    }

    if (level >= 5 && !IsTooFrequent<SignAutographEmailData>(5) && Percent::TakeChance(25))
        return std::make_shared<SignAutographEmailData>();

    // Both shares are drawn whenever this step is reached; the earnings share only when the offer is made.
    const float subscribersShare = Engine::Random::Range(0.05f, 0.2f);
    const float costShare = Engine::Random::Range(0.01f, 0.1f);
    // The share is at most a tenth, so the money falls short of the cost only below 1,000.
    // Example: a share of 0.0625 costs 3,125 of 50,000, but the minimum of 1,000 applies to 8,000.
    const int32_t cost = int32_t(std::max(1000.0, double(costShare) * money));
    if (level >= 3 && money >= cost && !IsTooFrequent<MarketingOfferEmailData>(3)) {
        const float earnShare = Engine::Random::Range(0.0f, 0.15f);
        auto email = std::make_shared<MarketingOfferEmailData>();
        email->Cost = cost;
        email->NewSubscribers = int32_t(double(subscribersShare) * subscribers);
        // Up to 15 % of the money, drawn independently of the cost, so the offer can earn less
        // than it costs.
        email->Earn = int32_t(double(earnShare) * money);
        return email;
    }
    return nullptr;
}

void EmailDataController::ProcessEmailsAfterGame(const MatchResult& matchResult, const GameInfo& info,
                                                 LevelManager* levelManager) {
    GameData& data = Data();
    // Follow-ups are appended while settling; only the e-mails present at the start are settled now.
    const auto emails = *data.Emails;
    // Walking a copy keeps the loop valid while the stored list grows; null entries are skipped.
    for (const auto& email : emails)
        if (email) email->ProcessAfterGame(data, matchResult, info, levelManager);
}

} // namespace Core
