#include "core/career/CharityEmailData.h"

#include "core/career/CharitySuccessEmailData.h"
#include "core/career/GameData.h"
#include "core/util/Utils.h"

#include <algorithm>

namespace Core {

EmailTextArguments CharityEmailData::GetContentData(const Localization::LocalizationManager&) const {
    return std::vector<Localization::FormatArg>{Util::Utils::ToPrettyNumber(Money)};
}

bool CharityEmailData::DoProcessAfterGame(GameData& data, const MatchResult&, const GameInfo&, LevelManager*) {
    if (SelectedAction != EmailActionKind::Accept) return true;
    data.Achievements->Charity->IsUnlocked = true;
    // The subscribers are not bounded here. The donation takes at most all of the money, as a ransom does: money
    // spent since the offer must not leave the career in debt.
    data.Statistics->SocialNetworkSubscribers =
        SaturatingAdd(data.Statistics->SocialNetworkSubscribers, SubscribersDelta);
    TakeMoney(data.Statistics->Money, Money);
    auto thanks = std::make_shared<CharitySuccessEmailData>();
    thanks->Subscribers = SubscribersDelta;
    data.Emails->push_back(std::move(thanks));
    return true;
}

} // namespace Core
