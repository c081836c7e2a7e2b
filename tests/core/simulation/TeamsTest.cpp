/*
 * Checks how the two teams of a match are set up from a game record and how the ball flag passes
 * between players. Apart from the skill profile test, each test builds its own MatchFixture, by
 * default or with a seed and a Game() record, and reads teams, players, ball and status back
 * through f.m. Drawn values are tested by what must hold for every draw, such as ranges,
 * uniqueness or membership of a name list, and fixed ones by equality. InList searches the running
 * engine for the names, so it needs a live fixture.
 */
#include "MatchFixture.h"

#include "core/competitions/PlayerNameController.h"
#include "core/simulation/teams/Coach.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

// Only the type and the two team keys vary; the shirts are fixed at white for the home side and
// blue for the away side, and the other fields keep the defaults of GameInfo.
std::shared_ptr<Core::GameInfo> Game(Core::GameType type, const char* home, const char* away) {
    auto game = std::make_shared<Core::GameInfo>();
    game->Type = type;
    game->HomeTeam = home;
    game->HomeTeamColor = Core::TeamColor::White;
    game->AwayTeam = away;
    game->AwayTeamColor = Core::TeamColor::Blue;
    return game;
}

// The controller found in the running scene is used without a null check, so call this only while
// a fixture that has one is alive.
bool InList(const std::string& name, const std::string& nationality) {
    const auto* names = Engine::Runtime::Get().FindComponent<Core::PlayerNameController>(true);
    const auto& list = names->GetNames(nationality);
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(Teams, SetUpGivesUniqueNumbersNamesAndAvatarsInTheTeamColour) {
    MatchFixture f;
    std::set<std::string> names;
    std::set<std::string> avatars;
    // Group 1 is the continent folder, group 2 the shirt colour and group 3 a number from 1 to 22.
    // regex_match needs the whole path to fit: ".../Africa/Red/17" gives "Africa", "Red" and "17",
    // while ".../Africa/Red/23" fails.
    const std::regex avatar(R"(Sprites/Player Avatars/(Europe|Africa)/(Red|Blue)/([1-9]|1[0-9]|2[0-2]))");
    for (Sim::Team* team : {f.m.Home, f.m.Away}) {
        // Shirt numbers need to be unique within a team only, so this set starts empty for each
        // side; names and avatars are collected over both.
        std::set<int> numbers;
        const char* colour = team->IsHomeTeam ? "Red" : "Blue";
        for (Sim::Player* player : team->Players) {
            EXPECT_EQ(player->Team, team);
            EXPECT_GE(player->GetNumber(), 1);
            EXPECT_LT(player->GetNumber(), 100);
            numbers.insert(player->GetNumber());
            EXPECT_TRUE(InList(player->GetName(), "AMERICA")) << player->GetName();
            names.insert(player->GetName());
            std::smatch match;
            // An assertion that stops the test, because the groups read below are empty after a
            // failed match.
            ASSERT_TRUE(std::regex_match(player->AvatarPath, match, avatar)) << player->AvatarPath;
            EXPECT_EQ(match[2], colour);
            // The colour is left out of the key, so the same face in red and in blue counts once.
            // Ten different keys therefore mean that no face appears twice in the whole match.
            avatars.insert(std::string(match[1]) + std::string(match[3]));
            EXPECT_EQ(player->TShirt->GetImage()->sprite->path, std::string("Sprites/Player Icons/") + colour);
            // Numbers are white on dark shirts and black on light ones.
            EXPECT_EQ(player->Number->GetText()->color, Engine::Color::Rgb(team->IsHomeTeam ? 0x000000 : 0xFFFFFF));
            EXPECT_FALSE(player->IsSuperStar) << "street teams have no stars";
        }
        EXPECT_EQ(numbers.size(), 5u);
    }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(avatars.size(), 10u);
    EXPECT_EQ(f.m.Home->Info.Key, "FIFTH_STREET_TEAM");
    EXPECT_NE(f.m.Home->Coach->AvatarPath, f.m.Away->Coach->AvatarPath);
    EXPECT_TRUE(
        std::regex_match(f.m.Home->Coach->AvatarPath, std::regex(R"(Sprites/Player Avatars/Coach/([1-9]|10))")));
}

TEST(Teams, CupTeamsTakeTheirNationsNamesAndFacesAndStrongTeamsHaveStars) {
    MatchFixture f(5, Game(Core::GameType::WorldCup, "SERBIA_TEAM", "USA_TEAM"));
    for (Sim::Player* player : f.m.Home->Players) {
        EXPECT_TRUE(InList(player->GetName(), "SERBIA")) << player->GetName();
        EXPECT_NE(player->AvatarPath.find("/Europe/"), std::string::npos);
    }
    for (Sim::Player* player : f.m.Away->Players)
        EXPECT_TRUE(InList(player->GetName(), "AMERICA")) << player->GetName();
    // The USA is rated above 80: always one to three stars.
    int stars = 0;
    // Each flag adds 0 or 1, so the sum is the number of stars in the team.
    for (Sim::Player* player : f.m.Away->Players)
        stars += player->IsSuperStar;
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
    EXPECT_TRUE(f.m.Away->HasSuperStars());
}

TEST(Teams, FirstDivisionTeamsOfTheAmericanRegionAlwaysHaveStars) {
    // One match could have stars by luck of the draw; four seeds with two teams each give eight
    // chances to miss them.
    for (std::uint64_t seed : {1, 2, 3, 4}) {
        MatchFixture f(seed, Game(Core::GameType::Division1, "BOSTON_TEAM", "CHICAGO_TEAM"));
        EXPECT_TRUE(f.m.Home->HasSuperStars());
        EXPECT_TRUE(f.m.Away->HasSuperStars());
    }
}

TEST(Teams, SkillProfilesAreFixedUpToEightyAndDrawnAbove) {
    // 80 is the highest rating that still has fixed values, so exact numbers can be expected here.
    Sim::TeamInfo fixed("PHOENIX_TEAM", 80);
    EXPECT_EQ(fixed.DribbleSuccess.Value(), 30);
    EXPECT_EQ(fixed.ShortRangeShotSuccess.Value(), 70);
    EXPECT_EQ(fixed.FreeThrowSuccess.Value(), 75);
    EXPECT_EQ(fixed.DefenderTackleSuccess.Value(), 35);
    // A single draw could land inside the range by chance, so fifty profiles are drawn. The upper
    // bounds are exclusive: a dribble value may be 49 but not 50.
    for (int i = 0; i < 50; ++i) {
        Sim::TeamInfo strong("USA_TEAM", 95);
        EXPECT_GE(strong.DribbleSuccess.Value(), 40);
        EXPECT_LT(strong.DribbleSuccess.Value(), 50);
        EXPECT_GE(strong.ShortRangeShotSuccess.Value(), 75);
        EXPECT_LT(strong.ShortRangeShotSuccess.Value(), 85);
        EXPECT_GE(strong.ForwardTackleSuccess.Value(), 25);
        EXPECT_LT(strong.ForwardTackleSuccess.Value(), 30);
        // These three are not drawn even at 95, so every profile must give the same number.
        EXPECT_EQ(strong.ShotRangeShotAttemptSuccess.Value(), 80);
        EXPECT_EQ(strong.PassMistake.Value(), 30);
        EXPECT_EQ(strong.BackCourtPassSuccess.Value(), 5);
    }
}

TEST(Teams, GivingTheBallTakesItFromEverybodyElse) {
    MatchFixture f;
    f.rt.Step();
    // Two different home players are marked, one in transition and one with the ball, before the
    // away side is given it.
    f.HomePlayer(1)->IsTransitionPossession = true;
    f.HomePlayer(2)->SetHasPossession(true);
    f.m.Away->SetPossession(true);
    // A team given the ball as a whole hands it to its player with index 4, and the ball's node
    // moves under that player.
    EXPECT_EQ(f.m.Away->GetPlayerWithBall(), f.AwayPlayer(4));
    EXPECT_FALSE(f.m.Home->HasPossession());
    EXPECT_EQ(f.m.Ball->GetNode()->GetParent(), f.AwayPlayer(4)->CenterBallPlace);
    EXPECT_EQ(f.m.Teams->GetTeamWithBall(), f.m.Away);
    f.m.Away->SetPossession(false);
    EXPECT_EQ(f.m.Teams->GetTeamWithBall(), f.m.Away) << "nobody has it: the away team";
    EXPECT_EQ(f.m.Teams->GetOpponentTeam(f.HomePlayer(0)), f.m.Away);
}

TEST(Teams, TheBallFlagResetsTheCountersAndShowsWhoHasIt) {
    MatchFixture f;
    Sim::Player* player = f.HomePlayer(0);
    player->SetHasPossession(true);
    player->StepsWithBall = 4;
    player->IdleTime = 2;
    // The player already has the ball here. Setting the flag again must still clear the counters
    // dirtied above, so the setter may not return early when the flag does not change.
    player->SetHasPossession(true);
    EXPECT_EQ(player->StepsWithBall, 0);
    EXPECT_EQ(player->IdleTime, 0);
    EXPECT_EQ(player->TShirt->opacity, Sim::Player::FocusPlayerOpacity);
    EXPECT_EQ(player->Name->GetText()->color.a, Sim::Player::FocusNameOpacity);
    player->SetHasPossession(false);
    EXPECT_EQ(player->TShirt->opacity, Sim::Player::NonFocusPlayerOpacity);
    EXPECT_EQ(player->Name->GetText()->color.a, Sim::Player::NonFocusNameOpacity);
}

TEST(Teams, TrailingAndValuesOutsideTheEnumerations) {
    MatchFixture f;
    // The home side still has no goals, so the score is 0 to 2 and only the home team trails.
    f.m.Status->AwayTeamGoals = 2;
    EXPECT_TRUE(f.m.Status->IsTrailing(*f.m.Home));
    EXPECT_FALSE(f.m.Status->IsTrailing(*f.m.Away));
    EXPECT_EQ(Sim::Team::GetTeamColor(Core::TeamColor::Yellow), "Yellow");
    // The casts make values that name no enumerator, above the range with 9 and 5 and below it
    // with -1. Each lookup must throw rather than return something arbitrary.
    EXPECT_THROW(Sim::Team::GetTeamColor(Core::TeamColor(9)), std::out_of_range);
    EXPECT_THROW(f.HomePlayer(0)->UpdateTShirtColor(Core::TeamColor(-1)), std::out_of_range);
    EXPECT_THROW(f.HomePlayer(0)->GetBallPlace(Sim::MoveKind(5)), std::out_of_range);
}

} // namespace
