/*
 * Checks how a sent-off or injured player is replaced. The replacement happens inside the same
 * Player object, which gets a new name and a fresh state while its place in the match stays, so
 * pointers to it remain usable. The banner that announces the change also acts as a lock: until it
 * disappears, that team gets no further substitution.
 */
#include "MatchFixture.h"

#include "core/simulation/SubstitutionController.h"
#include "core/simulation/teams/UsedPlayersData.h"
#include "core/ui/match/SubstitutionPanel.h"

#include <gtest/gtest.h>

namespace {

class SubstitutionTest : public ::testing::Test {
protected:
    SubstitutionTest() { f.Start(); }

    MatchFixture f;
    Sim::SubstitutionController& substitutions = *f.m.Substitutions;
};

TEST_F(SubstitutionTest, ANewPlayerTakesOverNumberStarRoleCellAndBall) {
    Sim::Player* out = f.AwayPlayer(2);
    out->IsDisqualified = true;
    out->Injury = Sim::InjuryKind::Hard;
    out->IsSuperStar = true;
    f.m.Away->SetPossession(true, out);
    Sim::CourtCell* cell = out->Cell;
    // What is compared below is stored first, because out itself turns into the new player.
    int number = out->GetNumber();
    Sim::PlayerRole role = out->Role = Sim::PlayerRole::Defender;
    std::string oldName = out->GetName();

    EXPECT_TRUE(substitutions.SubstituteAwayTeam());
    EXPECT_NE(out->GetName(), oldName);
    EXPECT_FALSE(out->IsDisqualified);
    EXPECT_FALSE(out->IsInjured());
    EXPECT_EQ(out->GetNumber(), number);
    EXPECT_TRUE(out->IsSuperStar);
    EXPECT_EQ(out->Role, role);
    EXPECT_EQ(out->Cell, cell);
    EXPECT_TRUE(out->HasPossession());
    EXPECT_EQ(f.banners.Away->OutPlayer->GetText()->GetText(), oldName);
    EXPECT_EQ(f.banners.Away->InPlayer->GetText()->GetText(), out->GetName());
    // One frame lets the icons catch up with the player's new state.
    f.rt.Step();
    EXPECT_FALSE(out->InjuryIcon->IsActiveSelf()) << "the injury badge goes at once";
    EXPECT_TRUE(out->SuperStarIcon->IsActiveSelf());
}

TEST_F(SubstitutionTest, OnePerTeamAndStoppageASentOffPlayerBeforeAnInjuredOne) {
    // The injured man has the lower index, so choosing the sent-off one shows that the reason
    // decides, not the order in the team.
    Sim::Player* injured = f.HomePlayer(0);
    Sim::Player* sentOff = f.HomePlayer(3);
    injured->Injury = Sim::InjuryKind::Light;
    sentOff->IsDisqualified = true;

    substitutions.DoSubstitution();
    EXPECT_FALSE(sentOff->IsDisqualified);
    EXPECT_TRUE(injured->IsInjured());
    EXPECT_TRUE(f.banners.Home->IsActive());
    EXPECT_FALSE(f.banners.Away->IsActive()) << "nobody of the away team had to go";

    // The banner shows for 3 s of real time, also while play is paused.
    f.m.Driver->PauseGame();
    // 170 frames are about 2.8 s, just short of the banner's 3 s; the ten further down complete
    // the 180.
    f.rt.Step(170);
    substitutions.DoSubstitution();
    EXPECT_TRUE(injured->IsInjured()) << "no second substitution while the banner shows";
    f.rt.Step(10);
    EXPECT_FALSE(f.banners.Home->IsActive());
    EXPECT_EQ(f.banners.Home->GetNode()->opacity, 0);
    substitutions.DoSubstitution();
    EXPECT_FALSE(injured->IsInjured());
}

TEST_F(SubstitutionTest, EveryCallWithTheBannerHiddenReservesANameEvenWithoutASubstitution) {
    std::size_t before = f.m.UsedPlayers->UsedPlayerNames.size();
    substitutions.DoSubstitution();
    // Nobody had to go, yet the call takes two names, one for each team.
    EXPECT_EQ(f.m.UsedPlayers->UsedPlayerNames.size(), before + 2);
    for (Sim::Player* player : f.m.HomePlayers)
        EXPECT_TRUE(f.m.UsedPlayers->IsNameUsed(player->GetName()));
}

} // namespace
