#include "core/career/MarketingOfferEmailData.h"

#include "core/career/GameData.h"
#include "core/career/MarketingAcceptOffsetEmailData.h"
#include "core/util/Utils.h"

#include <algorithm>

namespace Core {

EmailTextArguments MarketingOfferEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::Utils::ToPrettyNumber(Cost)};
}

bool MarketingOfferEmailData::DoProcessAfterGame(GameData& data, const MatchResult&, const GameInfo&, LevelManager*) {
    if (SelectedAction != EmailActionKind::Accept) return true;
    StatisticsData& statistics = *data.Statistics;
    // The cost takes at most all of the money: money spent since the offer must not leave the career in debt.
    TakeMoney(statistics.Money, Cost);
    statistics.AddSubscribers(NewSubscribers);
    statistics.AddMoney(Earn);
    auto result = std::make_shared<MarketingAcceptOffsetEmailData>();
    result->NewSubscribers = NewSubscribers;
    result->Earn = Earn;
    data.AddEmail(std::move(result));
    return true;
}

} // namespace Core
