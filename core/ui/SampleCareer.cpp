/*
 * Assembles a complete career in memory, so that screens have something to show without a game
 * being played. Make sets the referee's level and points, starts the season and, for the cup
 * kinds, the cup, then draws the next game and fills the inbox, news, posts, shop and
 * achievements. The steps depend on each other: the cup takes its year from the started season,
 * and the bribe takes its team from the generated game.
 */
#include "core/ui/SampleCareer.h"

#include "core/career/BribeEmailData.h"
#include "core/career/CharityEmailData.h"
#include "core/career/DevsEmailData.h"
#include "core/career/GameData.h"
#include "core/career/RefereeConflictEmailData.h"
#include "core/career/SpamEmailData.h"
#include "core/progress/LevelManager.h"

namespace Core::UI {

namespace {

// The caption and the comment texts are given as text keys, the nicknames as plain names.
std::shared_ptr<SocialNetworkPost> Post(PostKind kind, const char* caption, int likes,
                                        std::vector<std::pair<const char*, const char*>> comments) {
    auto post = std::make_shared<SocialNetworkPost>();
    post->Kind = kind;
    post->Text = caption;
    post->Likes = likes;
    // The total is four times the comments actually attached, so a post with two of them reports
    // 8.
    post->TotalComments = int32_t(comments.size()) * 4;
    // Comments holds no list until this call, and the loop below dereferences it.
    post->Comments.emplace();
    for (const auto& [nick, text] : comments)
        post->Comments->push_back(std::make_shared<SocialNetworkPostComment>(nick, text));
    return post;
}

// Both groups and the knock-out games played, the final drawn: the next game decides the cup.
void PlayCupUpToTheFinal(WorldCupData& cup) {
    // Points fall with the order of the teams, which gives each group a clear ranking without
    // ties: in a group of four the teams get 3, 2, 1 and 0 times WinPoints.
    for (WorldCupGroup* group : {cup.GroupA.get(), cup.GroupB.get()}) {
        const std::vector<std::string> teams = group->GetTeams();
        for (std::size_t i = 0; i < teams.size(); ++i)
            group->AddPoints(teams[i], WorldCupGroup::WinPoints * int32_t(teams.size() - 1 - i));
        group->TotalGames = 3;
    }
    // Each call moves the cup one stage on from the results entered so far. The first has to
    // provide the semi-finals before the loop reads them, the second the bronze medal game, and
    // the third follows that game's score.
    cup.GeneratePlayoffRounds();
    for (const auto& game : *cup.SemiFinalRound) {
        // The first team wins both semi-finals, 84 to 79, so neither is left level.
        game->FirstTeamGoals = 84;
        game->SecondTeamGoals = 79;
    }
    cup.GeneratePlayoffRounds();
    cup.BronzeMedalGame->FirstTeamGoals = 88;
    cup.BronzeMedalGame->SecondTeamGoals = 91;
    cup.GeneratePlayoffRounds();
}

} // namespace

std::shared_ptr<GameData> SampleCareer::Make(Kind kind, LevelManager* levelManager) {
    auto data = std::make_shared<GameData>();
    // Both cup kinds share level 5, the Legend status and the larger sums. LevelUpDue starts at
    // level 1 with exactly the points its table asks for, League at level 2 with 35.
    bool cup = kind == Kind::Cup || kind == Kind::CupFinal;
    // The level-up offer is due in the street games, whose points are the mildest: one good call makes a match.
    int32_t level = cup ? 5 : kind == Kind::LevelUpDue ? 1 : 2;
    data->Player->Name = RefereeName;
    data->Player->TypeIndex = 2;
    data->Player->Level = level;
    data->Player->MaxAchievedLevel = level;
    // Points add up without a goal at the top level: the cup's earlier games have earned some by its final.
    data->Player->Points = kind == Kind::CupFinal     ? 150
                           : cup                      ? 0
                           : kind == Kind::LevelUpDue ? LevelManager::GetLevelTable(level).PointsToNextLevel
                                                      : 35;
    data->Player->Status = cup ? RefereeStatus::Legend : level == 1 ? RefereeStatus::NoName : RefereeStatus::Novice;
    data->Season->StartNewSeason(*data, levelManager);
    // Has to follow StartNewSeason, as the year is read from the season.
    if (cup) data->WorldCup->StartWorldCup(data->Season->Year);
    if (kind == Kind::CupFinal) PlayCupUpToTheFinal(*data->WorldCup);
    // Drawn after the cup has been advanced, so that the game is generated from the final state of
    // the career; the bribe below reads its home team.
    data->Player->NextGameInfo = LevelManager::GenerateNextGame(*data, nullptr);

    data->Statistics->Money = cup ? 2'500'000 : 5'000;
    data->Statistics->SocialNetworkSubscribers = cup ? 154'300 : 1'234;

    // The first three emails are marked as read here, while the charity and bribe offers are not,
    // which gives the inbox both sorts.
    auto devs = std::make_shared<DevsEmailData>();
    devs->IsViewed = true;
    data->AddEmail(devs);
    auto spam = std::make_shared<SpamEmailData>();
    spam->IsViewed = true;
    data->AddEmail(spam);
    // A quarrel already read: the reporters will ask about it after the next match, so that match always ends
    // with an interview.
    auto conflict = std::make_shared<RefereeConflictEmailData>();
    conflict->RefereeName = "Victor Hale";
    conflict->PlayerName = RefereeName;
    conflict->Delta = 100;
    conflict->MinimumRate = 4.5f;
    conflict->IsViewed = true;
    data->AddEmail(conflict);
    auto charity = std::make_shared<CharityEmailData>();
    charity->Money = 1'000;
    charity->SubscribersDelta = 500;
    data->AddEmail(charity);
    auto bribe = std::make_shared<BribeEmailData>();
    bribe->PlayerName = RefereeName;
    // The bribing team plays in the very next game, so the offer concerns a match that is about to
    // come.
    bribe->Team = data->Player->NextGameInfo->HomeTeam;
    bribe->Money = 60'000;
    bribe->PointsOnReject = 20;
    bribe->PointsOnFail = -150;
    data->AddEmail(bribe);

    auto article = std::make_shared<NewspaperData>();
    article->TitleKey = "NEWS_DEBUT_TITLE";
    article->ContentKey = "NEWS_DEBUT_CONTENT";
    data->AddNews(article);

    data->SocialNetwork->Posts->push_back(Post(PostKind::DEBUT, "MY_DEBUT_COMMENT", 120,
                                               {{"Mia Torres", "GOOD_LUCK_COMMENT"}, {"Leo Grant", "NICE_COMMENT"}}));
    data->SocialNetwork->Posts->push_back(
        Post(PostKind::NIGHT_CAMP, "NIGHT_CAMP_COMMENT", 87,
             {{"Sam Reyes", "NICE_VIEW_COMMENT"}, {"Ava Brooks", "WOW_COMMENT"}, {"Noah Price", "LOL_COMMENT"}}));
    // Leaves the posts unseen, unlike the first emails.
    data->SocialNetwork->IsViewed = false;

    data->Shop->CasualClothes->IsBought = true;
    data->Shop->Gold->BoughtItems = 2;
    data->Achievements->FirstGame->IsUnlocked = true;
    data->Achievements->NoCorruption->IsUnlocked = true;
    return data;
}

} // namespace Core::UI
