#include "core/career/CharityEmailData.h"

#include "core/career/CharitySuccessEmailData.h"
#include "core/career/GameData.h"

namespace Core {

EmailTextArguments CharityEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Money};
}

bool CharityEmailData::DoProcessAfterGame(GameData& data, const Simulation::GameStatus&, const GameInfo&,
                                          LevelManager*) {
    if (SelectedAction != EmailActionKind::Accept) return true;
    data.Achievements->Charity->IsUnlocked = true;
    // Neither sum is bounded here: money spent since the offer can leave it negative until the next shop update.
    data.Statistics->SocialNetworkSubscribers =
        SaturatingAdd(data.Statistics->SocialNetworkSubscribers, SubscribersDelta);
    data.Statistics->Money = SaturatingAdd(data.Statistics->Money, -int64_t(Money));
    auto thanks = std::make_shared<CharitySuccessEmailData>();
    thanks->Subscribers = SubscribersDelta;
    data.Emails->push_back(std::move(thanks));
    return true;
}

} // namespace Core
