/*
 * Sets up one side of the match from the game record and tracks who has the ball. OnCreate finds
 * the shared components; SetUp then takes the key and colour for its side, builds the skill
 * profile, dresses and names the players, and may make some of them stars. Avatar kinds are
 * recorded in UsedPlayersData, so that one team avoids those the other has taken. Possession is
 * stored only in the players' flags, which SetPossession changes on both teams.
 */
#include "core/simulation/teams/Team.h"

#include "core/competitions/PlayerNameController.h"
#include "core/competitions/TeamsManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/simulation/teams/Ball.h"
#include "core/simulation/teams/Coach.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/SuperStars.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/simulation/teams/UsedPlayersData.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Core::Simulation {

Team::Team() = default;
Team::~Team() = default;

void Team::OnCreate() {
    ball = Find<Ball>(true);
    playerNameController = Find<PlayerNameController>(true);
    teamsController = Find<TeamsController>(true);
    usedPlayersData = Find<UsedPlayersData>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void Team::OnSceneStart() {
    SetUp();
}

// The order matters: Color has to be set before the avatars are drawn, because it is part of their
// path, and Info before the names are asked for by its key.
void Team::SetUp() {
    std::shared_ptr<GameInfo> game = teamsController ? teamsController->GetGameInfo() : std::make_shared<GameInfo>();
    Region region = teamsController ? teamsController->GetRegion() : Region::America;
    std::string key = (IsHomeTeam ? game->HomeTeam : game->AwayTeam).value_or("");
    Color = IsHomeTeam ? game->HomeTeamColor : game->AwayTeamColor;
    int rating = 0;
    TeamsManager::TryGetPredefinedTeamRating(key, rating);
    Info = TeamInfo(key, rating);

    for (Player* player : Players) {
        player->UpdateTShirtColor(Color);
        player->UpdateNumberTextColor(Color);
    }

    std::vector<std::string> names;
    if (playerNameController)
        names = playerNameController->GetUniquePlayerNames(Info.Key, *game, region, int(Players.size()));
    else
        Engine::Log::Error("Team: no player-name controller in the scene");

    // Shirt numbers run from 1 to 99 and are unique within this team only. The redraw needs a free
    // number to end, so the list must not exceed 99 players.
    std::set<int> numbers;
    for (std::size_t i = 0; i < Players.size(); ++i) {
        Player* player = Players[i];
        int number = 0;
        do
            number = Engine::Random::Range(1, 100);
        while (numbers.count(number));
        numbers.insert(number);
        player->SetNumber(number);
        // A player beyond the end of the name list, or without a name controller, gets an empty
        // name.
        player->SetName(i < names.size() ? names[i] : std::string());
        player->SetAvatar(DrawAvatar(key));
        player->Team = this;
    }

    if (GameUtil::HasSuperStars(*game, region, key)) {
        // One to three stars, limited by the number of players. They are taken from the front of
        // the shuffled list, as the order of Players itself decides who defends and who attacks.
        int stars = Engine::Random::Range(1, 4);
        std::vector<Player*> shuffled = Util::Utils::Shuffle(Players);
        for (int i = 0; i < stars && i < int(shuffled.size()); ++i)
            shuffled[i]->IsSuperStar = true;
    }
}

// Where two folders are possible each call draws anew, so players of one team can come from both.
std::string Team::DrawAvatarFolder(const std::string& teamKey) const {
    auto europeOrAfrica = [] { return Engine::Random::Range(0, 2) == 0 ? "Europe" : "Africa"; };
    std::shared_ptr<GameInfo> game = teamsController ? teamsController->GetGameInfo() : nullptr;
    if (game && game->Type == GameType::WorldCup)
        return teamKey == "USA_TEAM" || teamKey == "CANADA_TEAM" ? europeOrAfrica() : "Europe";
    Region region = teamsController ? teamsController->GetRegion() : Region::America;
    return region == Region::America ? europeOrAfrica() : "Europe";
}

// A kind is recorded as folder plus number, without the colour: once "Africa7" is taken, neither
// team draws it again in any shirt until the redraws run out.
std::string Team::DrawAvatar(const std::string& teamKey) {
    std::string folder = DrawAvatarFolder(teamKey);
    int number = Engine::Random::Range(1, AvatarFolderKinds + 1);
    if (usedPlayersData) {
        int redraws = 0;
        while (usedPlayersData->IsTypeUsed(folder + std::to_string(number))) {
            // The folder is drawn again as well, so a team with two folders can choose among 44
            // kinds instead of 22.
            folder = DrawAvatarFolder(teamKey);
            number = Engine::Random::Range(1, AvatarFolderKinds + 1);
            // After 99 redraws the last draw is kept without another look, so set-up ends even
            // when every kind is taken.
            if (++redraws == MaxAvatarRedraws) {
                Engine::Log::Error("Failed to get unique player kind");
                break;
            }
        }
        usedPlayersData->UseType(folder + std::to_string(number));
    }
    return "Sprites/Player Avatars/" + folder + "/" + GetTeamColor(Color) + "/" + std::to_string(number);
}

bool Team::HasPossession() const {
    return std::any_of(Players.begin(), Players.end(),
                       [](const Player* p) { return p->HasPossession() || p->IsTransitionPossession; });
}

// Can return null while HasPossession is true, namely when the ball is in the air after a pass or
// shot.
Player* Team::GetPlayerWithBall() const {
    for (Player* player : Players)
        if (player->HasPossession()) return player;
    return nullptr;
}

void Team::SetPossession(bool possession, Player* targetPlayer) {
    for (Player* player : Players) {
        player->SetHasPossession(false);
        player->IsTransitionPossession = false;
    }
    // Without possession or a target only this team's flags are cleared; the ball and the opponent
    // stay untouched.
    if (!possession || !targetPlayer) return;
    targetPlayer->SetHasPossession(true);
    if (ball) ball->AttachTo(*targetPlayer, MoveKind::None);
    // The call on the opponent passes false and so returns after clearing its flags, which ends
    // the recursion. If the controller gave back this same team, clearing it would take away the
    // ball just given.
    if (teamsController)
        if (Team* opponent = teamsController->GetOpponentTeam(this); opponent && opponent != this)
            opponent->SetPossession(false);
}

void Team::SetPossession(bool possession) {
    // The default target is the last player in the list, a forward in a team of five.
    SetPossession(possession, Players.empty() ? nullptr : Players.back());
}

bool Team::HasInjuredPlayers() const {
    return std::any_of(Players.begin(), Players.end(), [](const Player* p) { return p->IsInjured(); });
}

bool Team::HasSuperStars() const {
    return std::any_of(Players.begin(), Players.end(), [](const Player* p) { return p->IsSuperStar; });
}

// The reference points to the kept string, which a later call rewrites when the key, colour or
// language has changed; copy it to hold on to the old text.
const std::string& Team::GetColoredTeamName() const {
    // Without a localization manager, -1 stands for the language.
    const int language = localizationManager ? int(localizationManager->CurrentLanguage()) : -1;
    ColoredName& kept = coloredName;
    if (kept.Language != language || kept.Texts != localizationManager || kept.Color != Color || kept.Key != Info.Key ||
        kept.Text.empty()) {
        kept.Text = Util::TextUtils::ToColor(GetTeamName(), GetTeamTextColorMarkup(Color));
        kept.Key = Info.Key;
        kept.Color = Color;
        kept.Texts = localizationManager;
        kept.Language = language;
    }
    return kept.Text;
}

std::string Team::GetTeamName() const {
    if (localizationManager && localizationManager->HasText(Info.Key)) return localizationManager->GetText(Info.Key);
    return Info.Key;
}

std::string Team::GetTeamColor(TeamColor color) {
    switch (color) {
    case TeamColor::Black:
        return "Black";
    case TeamColor::White:
        return "White";
    case TeamColor::Green:
        return "Green";
    case TeamColor::Yellow:
        return "Yellow";
    case TeamColor::Red:
        return "Red";
    case TeamColor::Blue:
        return "Blue";
    }
    throw std::out_of_range("color");
}

} // namespace Core::Simulation
