#include "core/ui/SampleCareer.h"
#include "core/career/GameData.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "core/progress/CareerStep.h"
#include "core/progress/LevelManager.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
using Kind = UI::SampleCareer::Kind;

class SampleCareerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::Seed(3); }
    LevelManager levels{nullptr, nullptr};
};

// The scripts reach these careers through the save: every kind has to come back from it as it was made.
TEST_F(SampleCareerTest, EveryKindComesBackFromTheSaveAsItWasMade) {
    for (Kind kind : {Kind::League, Kind::Cup, Kind::CupFinal, Kind::LevelUpDue}) {
        auto data = UI::SampleCareer::Make(kind, &levels);
        auto read = GameDataSerializer::Read(GameDataSerializer::Write(*data));
        ASSERT_TRUE(read) << int(kind);
        EXPECT_EQ(GameDataDump::Dump(*read), GameDataDump::Dump(*data)) << int(kind);
        EXPECT_FALSE(read->IsGameFinished()) << int(kind);
    }
}

// Only the final is left, and a poor final neither keeps the cup open nor costs the top level.
TEST_F(SampleCareerTest, TheCupFinalCareerPlaysTheFinalNext) {
    auto data = UI::SampleCareer::Make(Kind::CupFinal, &levels);
    const WorldCupData& cup = *data->WorldCup;
    EXPECT_TRUE(cup.GroupA->IsCompleted() && cup.GroupB->IsCompleted());
    EXPECT_TRUE(WorldCupData::IsRoundComplete(cup.SemiFinalRound));
    ASSERT_TRUE(cup.BronzeMedalGame && cup.FinalGame);
    EXPECT_TRUE(cup.BronzeMedalGame->IsCompleted());
    EXPECT_FALSE(cup.FinalGame->IsCompleted());
    const GameInfo& next = *data->Player->NextGameInfo;
    EXPECT_EQ(next.Type, GameType::WorldCup);
    EXPECT_EQ(next.HomeTeam, cup.FinalGame->FirstTeam);
    EXPECT_EQ(next.AwayTeam, cup.FinalGame->SecondTeam);

    data->UpdateProgress(-60, &levels, false);
    data->WorldCup->FinalGame->FirstTeamGoals = 70;
    data->WorldCup->FinalGame->SecondTeamGoals = 64;
    EXPECT_EQ(CareerStep::Apply(*data, &levels), CareerStepResult::NextGame);
    EXPECT_TRUE(data->IsGameFinished());
    EXPECT_EQ(data->Player->Level, LevelManager::MaxLevel);
}

// The points sit at the goal with the season running, so a match that loses none brings the offer.
TEST_F(SampleCareerTest, TheLevelUpCareerIsOfferedTheNextLevelAfterAMatchThatLosesNothing) {
    auto data = UI::SampleCareer::Make(Kind::LevelUpDue, &levels);
    EXPECT_FALSE(data->Season->IsSeasonCompleted());
    data->UpdateProgress(0, &levels, false);
    EXPECT_EQ(CareerStep::Apply(*data, &levels), CareerStepResult::LevelUpOffer);
    auto poorer = UI::SampleCareer::Make(Kind::LevelUpDue, &levels);
    poorer->UpdateProgress(-1, &levels, false);
    EXPECT_EQ(CareerStep::Apply(*poorer, &levels), CareerStepResult::NextGame);
}

} // namespace
