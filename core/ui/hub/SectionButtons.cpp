/*
 * Answers, for each hub section, whether its button is enabled and whether its content has been
 * seen. The answers are worked out from the career record on each call, so flags set by the panels
 * take effect without any message between them. Mostly, missing data counts as seen, so no badge
 * appears for it.
 */
#include "core/ui/hub/SectionButtons.h"

#include "core/career/GameDataController.h"

#include <algorithm>

namespace Core::UI {

namespace {

const NewspaperData* NewestArticle(const GameData* data) {
    if (!data || !data->News || data->News->empty()) return nullptr;
    return data->News->back().get();
}

} // namespace

void CareerFlatButton::OnCreate() {
    FlatButton::OnCreate();
    gameDataController = Find<GameDataController>(true);
}

GameData* CareerFlatButton::Data() const {
    return gameDataController ? gameDataController->Data.get() : nullptr;
}

bool EmailsButton::IsViewed() {
    GameData* data = Data();
    if (!data || !data->Emails) return true;
    // An empty inbox counts as viewed, and null entries are skipped over as read.
    return std::all_of(data->Emails->begin(), data->Emails->end(),
                       [](const auto& email) { return !email || email->IsViewed; });
}

bool GoalsButton::IsViewed() {
    GameData* data = Data();
    return !data || !data->Player || data->Player->IsLevelProgressViewed;
}

bool NewsButton::IsInteractable() {
    const NewspaperData* newest = NewestArticle(Data());
    return newest && !newest->IsViewed;
}

// Without an article this is false, as is IsInteractable, so the two aren't simply opposites.
bool NewsButton::IsViewed() {
    const NewspaperData* newest = NewestArticle(Data());
    return newest && newest->IsViewed;
}

bool SeasonButton::IsCupGame() {
    GameData* data = Data();
    return data && data->Player && data->Player->NextGameInfo && data->Player->NextGameInfo->Type == GameType::WorldCup;
}

bool SeasonButton::IsViewed() {
    // A league game never counts as new; a cup game does until Click sets the flag.
    return !IsCupGame() || pressed;
}

bool SeasonButton::Click() {
    pressed = true;
    return IsCupGame();
}

bool SocialNetworkButton::IsViewed() {
    GameData* data = Data();
    return !data || !data->SocialNetwork || data->SocialNetwork->IsViewed;
}

} // namespace Core::UI
