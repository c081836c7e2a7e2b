// The generator's gates as one table, the minute record, the texts and the zones.
#include "FoulMatchFixture.h"

#include "core/localization/TextTables.h"
#include "core/simulation/ShotEvent.h"
#include "core/simulation/fouls/FightEvent.h"
#include "core/simulation/fouls/TravellingFoulEvent.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Sim::FoulKind;

// A decision already on the match record when the gate is asked. The loop in Gates hands these
// three values to AddRecord, and the rest of the stored record keeps its defaults.
struct Record {
    FoulKind kind;
    int period;
    int minute;
};

// One extra obstacle per case, set up after the clock and the records, so that a refusal has a
// single cause. With None the clock and the records alone decide.
enum class Blocker { None, QueuedFoul, QueuedShot, LightInjury, HardInjury };

struct GateCase {
    const char* name;
    FoulKind kind;
    int period, minute, second;
    std::vector<Record> records;
    Blocker blocker;
    bool expected;
};

// The rows sit in pairs on both sides of a limit, so moving a limit by one second or one minute
// breaks a row. The clock opens at 00:31 and closes at 11:30 in a normal period, and at 04:30 in
// period 5.
TEST(FoulGeneration, Gates) {
    const FoulKind TR = FoulKind::Travelling, PD = FoulKind::PersonalDefensive, SH = FoulKind::PersonalShootingFoul,
                   FI = FoulKind::Fight, BC = FoulKind::BackCourt, TO = FoulKind::TechnicalOffensive;
    // Windows are inclusive and count twelve minutes for each period passed. A personal at minute
    // 10 of period 1 is 12 + 3 - 10 = 5 minutes old at minute 3 of period 2 and still blocks; at
    // minute 4 it is 6 and passes. The short pause after any decision does not carry over: a
    // record from minute 11 is only 2 minutes old at minute 1 of period 2, yet the fight is
    // allowed.
    const GateCase cases[] = {
        {"open", TR, 1, 1, 0, {}, Blocker::None, true},
        {"clock 00:30", TR, 1, 0, 30, {}, Blocker::None, false},
        {"clock 00:31", TR, 1, 0, 31, {}, Blocker::None, true},
        {"clock 11:29", TR, 1, 11, 29, {}, Blocker::None, true},
        {"clock 11:30", TR, 1, 11, 30, {}, Blocker::None, false},
        {"overtime 03:59", TR, 5, 3, 59, {}, Blocker::None, true},
        {"overtime 04:29", TR, 5, 4, 29, {}, Blocker::None, true},
        {"overtime 04:30", TR, 5, 4, 30, {}, Blocker::None, false},
        {"two minutes after any decision", FI, 1, 5, 0, {{PD, 1, 3}}, Blocker::None, false},
        {"three minutes after any decision", FI, 1, 6, 0, {{PD, 1, 3}}, Blocker::None, true},
        {"minute 11 does not hold the next period", FI, 2, 1, 0, {{PD, 1, 11}}, Blocker::None, true},
        {"personal within its 5 minutes", PD, 1, 6, 0, {{PD, 1, 1}}, Blocker::None, false},
        {"personal after its 5 minutes", PD, 1, 7, 0, {{PD, 1, 1}}, Blocker::None, true},
        {"shooting within its 3 minutes", SH, 1, 4, 0, {{SH, 1, 1}}, Blocker::None, false},
        {"shooting after its 3 minutes", SH, 1, 5, 0, {{SH, 1, 1}}, Blocker::None, true},
        {"fight window spans the match", FI, 4, 10, 0, {{FI, 1, 1}}, Blocker::None, false},
        {"window across periods", PD, 2, 3, 0, {{PD, 1, 10}}, Blocker::None, false},
        {"window across periods, passed", PD, 2, 4, 0, {{PD, 1, 10}}, Blocker::None, true},
        {"overtime counts twelve minutes", TO, 5, 1, 0, {{TO, 4, 3}}, Blocker::None, false},
        {"overtime window passed", TO, 5, 1, 0, {{TO, 3, 0}}, Blocker::None, true},
        {"back court waits for travelling", BC, 2, 5, 0, {{TR, 1, 1}}, Blocker::None, false},
        {"back court ignores back court", BC, 1, 6, 0, {{BC, 1, 1}}, Blocker::None, true},
        {"travelling ignores back court", TR, 1, 6, 0, {{BC, 1, 1}}, Blocker::None, true},
        {"queued foul", TR, 1, 5, 0, {}, Blocker::QueuedFoul, false},
        {"queued shot", TR, 1, 5, 0, {}, Blocker::QueuedShot, false},
        {"light injury", TR, 1, 5, 0, {}, Blocker::LightInjury, false},
        {"hard injury", TR, 1, 5, 0, {}, Blocker::HardInjury, false},
    };
    for (const GateCase& c : cases) {
        // A fresh match per row is needed because an ask can use up its clock minute, and queued
        // events, injuries and records would otherwise leak into the next row.
        FoulMatchFixture f;
        f.SetClock(c.period, c.minute, c.second);
        for (const Record& r : c.records)
            f.AddRecord(r.kind, r.period, r.minute);
        switch (c.blocker) {
        case Blocker::QueuedFoul:
            // No frame runs between queuing and the question below, so the event is still waiting
            // when the gate looks.
            f.m.Processor->ProcessEvent(std::make_shared<Sim::TravellingFoulEvent>(
                "", f.HomePlayer(4), Sim::FoulAreaZone::DefensiveZone, Sim::MatchContext{f.m.Status}));
            break;
        case Blocker::QueuedShot:
            f.m.Processor->ProcessEvent(std::make_shared<Sim::ShotEvent>(
                f.HomePlayer(4), Sim::ShotKind::TwoPoints, f.AwayPlayer(0), false,
                Sim::MatchContext{.Status = f.m.Status, .Teams = f.m.Teams, .Court = f.m.Court, .Ball = f.m.Ball}));
            break;
        case Blocker::LightInjury:
            // The two injury rows use one player of each team: an injury on either side holds back
            // a foul, and the question names no player at all.
            f.AwayPlayer(2)->Injury = Sim::InjuryKind::Light;
            break;
        case Blocker::HardInjury:
            f.HomePlayer(1)->Injury = Sim::InjuryKind::Hard;
            break;
        case Blocker::None:
            break;
        }
        EXPECT_EQ(f.m.Fouls->CanGenerateFoul(c.kind), c.expected) << c.name;
    }
}

// An ask is remembered by kind and clock minute even when the answer is no, with one exception: a
// refusal by the frequency gate leaves the minute free.
TEST(FoulGeneration, OneAskPerKindAndClockMinute) {
    FoulMatchFixture f;
    f.SetClock(1, 0, 20);
    EXPECT_FALSE(f.m.Fouls->CanGenerateFoul(FoulKind::Travelling)); // the clock refuses, the minute is used
    // Second 40 is inside the open part of the clock, so only the ask made at second 20 can
    // explain this refusal.
    f.SetClock(1, 0, 40);
    EXPECT_FALSE(f.m.Fouls->CanGenerateFoul(FoulKind::Travelling));
    EXPECT_TRUE(f.m.Fouls->CanGenerateFoul(FoulKind::Fight)); // other kinds have their own minute
    f.SetClock(1, 1, 0);
    EXPECT_TRUE(f.m.Fouls->CanGenerateFoul(FoulKind::Travelling));
    EXPECT_FALSE(f.m.Fouls->CanGenerateFoul(FoulKind::Travelling));
    // A refused frequency gate does not use the minute up.
    f.SetClock(1, 5, 0);
    // The record is one minute old, within the pause that follows a decision of any kind, so a
    // personal is refused although the record is an injury.
    f.AddRecord(FoulKind::Injury, 1, 4);
    EXPECT_FALSE(f.m.Fouls->CanGenerateFoul(FoulKind::PersonalDefensive));
    // The clock stays at 05:00, so the next ask succeeds only if the refused one left the minute
    // unused.
    f.m.Status->FoulDecisions.clear();
    EXPECT_TRUE(f.m.Fouls->CanGenerateFoul(FoulKind::PersonalDefensive));
}

TEST(FoulGeneration, ShippedTablesHaveEveryTagInBothLanguages) {
    EXPECT_TRUE(Sim::FoulEventProvider::FindMissingFoulTags(*Core::Localization::TextTables::Shipped()).empty());
    Core::Localization::TextTables broken;
    broken.AddFile("Broken.xml", R"(<data><entry key="A" tag="fight"><en>a</en></entry>
                                    <entry key="B" tag="injury"><en>b</en><ru>b</ru></entry></data>)");
    auto missing = Sim::FoulEventProvider::FindMissingFoulTags(broken);
    EXPECT_EQ(missing.size(), 8u); // fight lacks Russian; only injury is complete
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "injury"), 0);
}

TEST(FoulGeneration, TextsNameThePlayersAndAMissingTagFallsBack) {
    FoulMatchFixture f;
    // The third argument is null, which this tag must accept without leaving a gap in the text.
    std::string text = f.m.Fouls->GetFoulText(f.HomePlayer(0), f.AwayPlayer(4), nullptr, "fight");
    EXPECT_NE(text.find(f.HomePlayer(0)->GetName()), std::string::npos);
    EXPECT_NE(text.find(f.AwayPlayer(4)->GetName()), std::string::npos);
    // A dollar sign left in the text would mean that a placeholder was not replaced.
    EXPECT_EQ(text.find('$'), std::string::npos);
    // The capture must exist before the call, or the error about the unknown tag would be missed.
    Engine::LogCapture log;
    EXPECT_EQ(f.m.Fouls->GetFoulText(nullptr, nullptr, nullptr, "no_such_tag"), "no_such_tag");
    EXPECT_TRUE(log.ContainsError("no_such_tag"));
}

TEST(FoulGeneration, ZoneIsTheHalfThePlayersTeamAttacks) {
    FoulMatchFixture f;
    struct ZoneCase {
        Sim::Player* player;
        int x;
        Sim::FoulAreaZone expected;
    };
    // The home team is placed left and attacks the right half.
    const ZoneCase cases[] = {
        {f.HomePlayer(0), 16, Sim::FoulAreaZone::OffensiveZone},
        {f.HomePlayer(0), 15, Sim::FoulAreaZone::DefensiveZone},
        {f.AwayPlayer(0), 14, Sim::FoulAreaZone::OffensiveZone},
        {f.AwayPlayer(0), 15, Sim::FoulAreaZone::DefensiveZone},
    };
    for (const ZoneCase& c : cases) {
        // The zone follows from where the player stands, so he is placed before each question.
        // Column 15 is defensive for both teams: the home attack starts at 16 and the away attack
        // ends at 14.
        f.Put(c.player, c.x, 3);
        EXPECT_EQ(f.m.Fouls->GetFoulArea(c.player), c.expected) << c.x;
    }
}

TEST(FoulGeneration, BuiltEventsCarryKindZoneAndPlayers) {
    FoulMatchFixture f;
    f.SetClock(1, 3, 0);
    f.Put(f.HomePlayer(1), 20, 9);
    // Draw until the fight's 1-in-149 number comes up; each draw needs a fresh minute.
    std::shared_ptr<Sim::FoulEventBase> event;
    // The formula gives a new period and minute pair on each pass and skips minute 0, whose first
    // seconds are closed. Value 10 gives period 1, minute 11, and value 11 gives period 2, minute
    // 1. From 44 on the period is 5 or more. The bound ends the loop if no fight ever comes.
    for (int minute = 1; !event && minute < 5000; ++minute) {
        f.SetClock(1 + minute / 11, 1 + minute % 11, 0);
        event = f.m.Fouls->GenerateFightEvent(f.HomePlayer(1), f.AwayPlayer(3));
    }
    // The checks below dereference the event, so the test has to stop here if the draws gave none.
    ASSERT_TRUE(event);
    auto* fight = dynamic_cast<Sim::FightEvent*>(event.get());
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->Kind, FoulKind::Fight);
    EXPECT_EQ(fight->Defender, f.HomePlayer(1));
    // Column 20 lies in the half the home team attacks, so the zone is that of the first player,
    // the defender, and the whistle cell is his as well.
    EXPECT_EQ(fight->Area, Sim::FoulAreaZone::OffensiveZone);
    EXPECT_EQ(fight->GetFoulWhistleCell(), f.Cell(20, 9));
    const auto& counter = f.m.Fouls->GetChanceCounter(FoulKind::Fight);
    // The loop stops at the first event, so there is exactly one hit, while the number of draws
    // depends on the seed.
    EXPECT_EQ(counter.Hits, 1);
    EXPECT_GE(counter.Draws, 1);
}

} // namespace
