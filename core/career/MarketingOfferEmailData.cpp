#include "core/career/MarketingOfferEmailData.h"

#include "core/career/GameData.h"
#include "core/career/MarketingAcceptOffsetEmailData.h"
#include "core/util/Utils.h"

namespace Core {

EmailTextArguments MarketingOfferEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::Utils::ToPrettyNumber(Cost)};
}

bool MarketingOfferEmailData::DoProcessAfterGame(GameData& data, const Simulation::GameStatus&, const GameInfo&,
                                                 LevelManager*) {
    if (SelectedAction != EmailActionKind::Accept) return true;
    StatisticsData& statistics = *data.Statistics;
    statistics.Money = SaturatingAdd(statistics.Money, -int64_t(Cost));
    statistics.AddSubscribers(NewSubscribers);
    statistics.AddMoney(Earn);
    auto result = std::make_shared<MarketingAcceptOffsetEmailData>();
    result->NewSubscribers = NewSubscribers;
    result->Earn = Earn;
    data.AddEmail(std::move(result));
    return true;
}

} // namespace Core
