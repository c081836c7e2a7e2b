// Grading of every foul class: ignoring it, each player decision the panel allows, each resume for the
// reference team and for another team or none. Cells that draw are checked for both outcomes over many draws.
#include "core/simulation/GameStatus.h"
#include "core/simulation/fouls/BackCourtFoulEvent.h"
#include "core/simulation/fouls/FightEvent.h"
#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/InjuryEvent.h"
#include "core/simulation/fouls/OffensiveFoul.h"
#include "core/simulation/fouls/PersonalDefensiveFoul.h"
#include "core/simulation/fouls/ShootingFoul.h"
#include "core/simulation/fouls/TechnicalFoulEvent.h"
#include "core/simulation/fouls/TechnicalOffensiveFoulEvent.h"
#include "core/simulation/fouls/TravellingFoulEvent.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace {

namespace S = Core::Simulation;
using S::FoulKind;
using S::GameResumeKind;
using S::PlayerDecision;
using S::RefereeDecisionKind;

// "C", "SW:HINT", "CW:HINT"; a set of them is what a cell can give.
std::string Describe(const RefereeDecisionKind& grade) {
    // A correct grade that still carries a hint becomes "C:" and the key, so it does not pass
    // where a plain "C" is expected.
    if (grade.IsCorrect) return grade.HintKey ? "C:" + *grade.HintKey : "C";
    // Whatever is neither correct nor slightly wrong counts as completely wrong. A wrong grade
    // without a hint ends after the colon and matches no expected cell.
    return std::string(grade.IsSlightlyWrong ? "SW:" : "CW:") + grade.HintKey.value_or("");
}
using Outcomes = std::set<std::string>;
// The keys are compared as text with the hint of a grade, so they must match the keys of the foul
// classes letter for letter.
const std::string TMI = "TOO_MANY_FOULS_IGNORED", IF = "IGNORED_FOUL", II = "IGNORED_INJURY_HINT",
                  ID = "INCORRECT_DISQUALIFYING_FOUL_HINT", IP = "INCORRECT_PERSONAL_FOUL_HINT",
                  IT = "INCORRECT_TECHNICAL_FOUL_HINT", IPo = "INCORRECT_POSSESSION_HINT";
Outcomes C() {
    return {"C"};
}
Outcomes SW(const std::string& h) {
    return {"SW:" + h};
}
Outcomes CW(const std::string& h) {
    return {"CW:" + h};
}
// A cell that draws: both outcomes are expected. Collect compares whole sets, so a cell that gives
// only one of the two fails just like one that gives a third.
Outcomes R(Outcomes a, Outcomes b) {
    a.insert(b.begin(), b.end());
    return a;
}
// The same word Collect stores for an empty grade; the two must stay equal.
const Outcomes None = {"none"};

// Every outcome of a grading over enough draws to see both sides of a 50 % draw.
Outcomes Collect(const std::function<std::optional<RefereeDecisionKind>()>& grade) {
    // With 200 draws the chance of missing one side of an even draw is about 2 in 2 to the power
    // of 200, so a missing outcome means a changed rule and not bad luck.
    Outcomes seen;
    for (int i = 0; i < 200; ++i) {
        std::optional<RefereeDecisionKind> g = grade();
        seen.insert(g ? Describe(*g) : "none");
    }
    return seen;
}

// The order must match the list in Name, which is indexed by the enum value.
enum class Cls { Travelling, BackCourt, Injury, Technical, Offensive, Personal, Shooting, TechOffensive, Fight };

const char* Name(Cls cls) {
    const char* names[] = {"Travelling", "BackCourt", "Injury",        "Technical", "Offensive",
                           "Personal",   "Shooting",  "TechOffensive", "Fight"};
    // Travelling is 0 and Fight is 8; a class inserted in the enum needs its name at the same
    // place here.
    return names[int(cls)];
}

// Two teams, a defender of the home team and a forward of the away team, and the match record.
struct Match {
    S::GameStatus status;
    S::Team home, away;
    S::Player defender, forward;
    // Only the status is set, so the gradings tested here have to manage with the record and the
    // players.
    S::MatchContext refs;

    Match() {
        // The fixed seed makes the drawn grades repeat in every run, and each new Match starts the
        // sequence again.
        Engine::Random::Seed(11);
        defender.Team = &home;
        forward.Team = &away;
        home.IsHomeTeam = true;
        // The context points at this object's own status, as the players point at its own teams. A
        // Match must therefore stay in place and outlive the events made from it.
        refs.Status = &status;
    }

    // Adds to what is there: calls with 2 and then 1 leave three ignored fouls. Only the flag is
    // set, so these records offer no player a decision.
    void AddIgnored(int count) {
        for (int i = 0; i < count; ++i) {
            S::FoulDecisionOverview record;
            record.IsIgnored = true;
            status.FoulDecisions.push_back(record);
        }
    }

    // The one-player classes use the defender as their player (travelling: the forward, as the generator does).
    std::shared_ptr<S::FoulEventBase> Make(Cls cls) {
        // The three classes that take a foul kind get the one that belongs to them; the others are
        // built without it.
        switch (cls) {
        case Cls::Travelling:
            return std::make_shared<S::TravellingFoulEvent>("", &forward, S::FoulAreaZone::OffensiveZone, refs);
        case Cls::BackCourt:
            return std::make_shared<S::BackCourtFoulEvent>("", &defender, S::FoulAreaZone::DefensiveZone, refs);
        case Cls::Injury:
            return std::make_shared<S::InjuryEvent>("", &defender, S::FoulAreaZone::DefensiveZone, refs);
        case Cls::Technical:
            return std::make_shared<S::TechnicalFoulEvent>("", &defender, S::FoulAreaZone::DefensiveZone, refs);
        case Cls::Offensive:
            return std::make_shared<S::OffensiveFoul>("", &defender, &forward, FoulKind::PersonalOffensive,
                                                      S::FoulAreaZone::OffensiveZone, refs);
        case Cls::Personal:
            return std::make_shared<S::PersonalDefensiveFoul>("", &defender, &forward, FoulKind::PersonalDefensive,
                                                              S::FoulAreaZone::OffensiveZone, refs);
        case Cls::Shooting:
            return std::make_shared<S::ShootingFoul>("", &defender, &forward, FoulKind::PersonalShootingFoul,
                                                     S::FoulAreaZone::OffensiveZone, refs);
        case Cls::TechOffensive:
            return std::make_shared<S::TechnicalOffensiveFoulEvent>("", &defender, &forward,
                                                                    S::FoulAreaZone::DefensiveZone, refs);
        case Cls::Fight:
            return std::make_shared<S::FightEvent>("", &defender, &forward, S::FoulAreaZone::DefensiveZone, refs);
        }
        // Reached only for a value outside the enum, since each enumerator returns above.
        throw std::out_of_range("cls");
    }
};

// The record and the star flags in force when the foul is ignored, and the full set of grades that
// may come out.
struct IgnoreCase {
    Cls cls;
    int alreadyIgnored;
    bool defenderStar;
    bool forwardStar;
    Outcomes expected;
};

// The limit is three fouls already ignored: with 2 a travelling is slightly wrong, with 3
// completely wrong and with another hint. Stars act by role. A star defender makes an ignored
// offensive foul completely wrong and keeps the plain hint even past the limit, while for personal
// and shooting fouls a star forward turns a fixed grade into a draw.
TEST(FoulGrading, IgnoreByClassRecordAndStars) {
    const IgnoreCase cases[] = {
        {Cls::Travelling, 2, false, false, SW(IF)},
        {Cls::Travelling, 3, false, false, CW(TMI)},
        {Cls::BackCourt, 2, false, false, SW(IF)},
        {Cls::BackCourt, 3, false, false, CW(TMI)},
        {Cls::Injury, 0, false, false, R(SW(II), CW(II))},
        {Cls::Injury, 0, true, false, CW(II)},
        {Cls::Injury, 3, false, false, CW(II)},
        {Cls::Technical, 0, false, false, R(SW(IF), CW(IF))},
        {Cls::Technical, 3, false, false, CW(TMI)},
        {Cls::Offensive, 0, false, false, R(SW(IF), CW(IF))},
        {Cls::Offensive, 0, true, false, CW(IF)},
        {Cls::Offensive, 3, false, false, CW(TMI)},
        {Cls::Offensive, 3, true, false, CW(IF)},
        {Cls::Personal, 2, false, false, SW(IF)},
        {Cls::Personal, 3, false, false, R(SW(IF), CW(IF))},
        {Cls::Personal, 0, false, true, R(SW(IF), CW(IF))},
        {Cls::Personal, 0, true, false, SW(IF)},
        {Cls::Shooting, 2, false, false, SW(IF)},
        {Cls::Shooting, 3, false, false, R(SW(IF), CW(IF))},
        {Cls::Shooting, 0, false, true, R(SW(IF), CW(IF))},
        {Cls::TechOffensive, 0, false, false, CW(IF)},
        {Cls::Fight, 0, false, false, CW(IF)},
    };
    for (const IgnoreCase& c : cases) {
        Match m;
        // The event reads the record through the context, so the earlier ignored fouls must be in
        // place before it is graded.
        m.AddIgnored(c.alreadyIgnored);
        m.defender.IsSuperStar = c.defenderStar;
        m.forward.IsSuperStar = c.forwardStar;
        auto event = m.Make(c.cls);
        // One event is ignored 200 times, which works only because Ignore adds nothing to the
        // record. Otherwise the rows with 2 ignored would pass the limit on the second call and
        // show a second outcome.
        EXPECT_EQ(Collect([&] { return std::optional(event->Ignore()); }), c.expected)
            << Name(c.cls) << " with " << c.alreadyIgnored << " ignored";
    }
}

// The combinations the panel allows for one player: nothing, P, T, D, D then P, D then T.
const PlayerDecision Nothing{}, P{true, false, false}, T{false, true, false}, D{false, false, true},
    DP{true, false, true}, DT{false, true, true};

// One row per list of the panel. The six cells follow the order of the decisions array in the
// test, and changing one order means changing the other.
struct PlayerCase {
    Cls cls;
    bool forwardList;                 // the second list of a two-player foul
    std::array<Outcomes, 6> expected; // nothing, P, T, D, D+P, D+T
};

// Travelling, back court and injury have no rows here; ResumeByClassAndTeam grades them.
TEST(FoulGrading, PlayerDecisionsByClass) {
    // Shorthands for the drawn cells. RID is correct or slightly wrong, and the other three are
    // slightly or completely wrong, each with a single hint.
    const Outcomes RID = R(C(), SW(ID)), RSCD = R(SW(ID), CW(ID)), RSCT = R(SW(IT), CW(IT)), RSCP = R(SW(IP), CW(IP));
    // A disqualification combined with another foul need not grade like one alone. For the
    // defender of a technical offensive foul D is completely wrong with the disqualifying hint, D
    // with P only slightly wrong with the personal hint, and D with T completely wrong with the
    // technical hint.
    const PlayerCase cases[] = {
        {Cls::Technical, false, {C(), SW(IP), C(), RID, SW(IP), RID}},
        {Cls::Offensive, false, {C(), SW(IP), CW(IT), CW(ID), CW(ID), CW(ID)}},
        {Cls::Offensive, true, {C(), C(), SW(IT), CW(IP), CW(IP), CW(IP)}},
        {Cls::Personal, false, {C(), C(), SW(IT), RSCD, RSCD, RSCD}},
        {Cls::Personal, true, {C(), C(), RSCT, CW(ID), CW(ID), CW(ID)}},
        {Cls::Shooting, false, {C(), C(), SW(IT), RSCD, RSCD, RSCD}},
        {Cls::Shooting, true, {C(), C(), RSCT, CW(ID), CW(ID), CW(ID)}},
        {Cls::TechOffensive, false, {C(), SW(IP), CW(IT), CW(ID), SW(IP), CW(IT)}},
        {Cls::TechOffensive, true, {C(), SW(IP), C(), C(), SW(IP), C()}},
        {Cls::Fight, false, {C(), RSCP, C(), C(), C(), C()}},
        {Cls::Fight, true, {C(), RSCP, C(), C(), C(), C()}},
    };
    const PlayerDecision decisions[] = {Nothing, P, T, D, DP, DT};
    for (const PlayerCase& c : cases) {
        Match m;
        // The same event serves all six decisions, so grading must not leave anything behind in
        // it.
        auto event = m.Make(c.cls);
        for (int i = 0; i < 6; ++i) {
            auto grade = [&]() -> std::optional<RefereeDecisionKind> {
                // A one-player foul has a single list, so forwardList has no effect on it.
                if (auto* single = dynamic_cast<S::PlayerFoulEvent*>(event.get()))
                    return single->ProcessPlayerDecision(decisions[i]);
                // Every row has to name a one-player or a two-player class, because the result of
                // this cast is used without a check.
                auto* pair = dynamic_cast<S::PlayerToPlayerFoulEvent*>(event.get());
                return c.forwardList ? pair->ProcessForwardDecision(decisions[i])
                                     : pair->ProcessDefenderDecision(decisions[i]);
            };
            EXPECT_EQ(Collect(grade), c.expected[std::size_t(i)])
                << Name(c.cls) << (c.forwardList ? " forward" : " defender") << " decision " << i;
        }
    }
}

// What each way of resuming gives, depending on the team it is awarded to.
struct ResumeCase {
    Cls cls;
    bool referenceIsHome; // the reference team is the defender's (home) team
    // TipOff, Possession, FreeThrows, FreeThrowsAndPossession: for the reference team, then for the other.
    std::array<Outcomes, 4> reference;
    // Checked twice, with the opposing team and with no team.
    std::array<Outcomes, 4> other;
};

TEST(FoulGrading, ResumeByClassAndTeam) {
    // Rsc is slightly or completely wrong, Rcs is correct or slightly wrong. The lowercase names
    // are finished sets for the possession hint, unlike the functions SW and CW.
    const Outcomes Rsc = R(SW(IPo), CW(IPo)), Rcs = R(C(), SW(IPo)), sw = SW(IPo), cw = CW(IPo);
    // None marks a resume the situation does not accept. After an offensive foul a tip-off gives
    // no grade for either team; after an injury it is correct for the reference team and gives no
    // grade for the other.
    const ResumeCase cases[] = {
        {Cls::Travelling, false, {C(), sw, Rsc, cw}, {C(), C(), Rsc, cw}},
        {Cls::BackCourt, true, {C(), sw, Rsc, cw}, {C(), C(), sw, Rsc}},
        {Cls::Injury, true, {C(), C(), sw, cw}, {None, sw, Rsc, cw}},
        {Cls::Technical, true, {C(), sw, Rsc, cw}, {C(), C(), C(), C()}},
        {Cls::Offensive, true, {None, C(), sw, Rsc}, {None, sw, Rsc, cw}},
        {Cls::Personal, false, {C(), C(), Rcs, Rcs}, {C(), sw, Rsc, cw}},
        {Cls::Shooting, false, {C(), Rcs, C(), Rcs}, {C(), sw, Rsc, cw}},
        {Cls::TechOffensive, true, {C(), Rcs, C(), C()}, {C(), sw, Rsc, cw}},
        {Cls::Fight, false, {C(), C(), sw, cw}, {C(), sw, Rsc, cw}},
    };
    for (const ResumeCase& c : cases) {
        Match m;
        auto event = m.Make(c.cls);
        // The reference follows the foul, not the home side: it is the away team for travelling,
        // personal and shooting fouls and the fight.
        S::Team* reference = c.referenceIsHome ? &m.home : &m.away;
        S::Team* other = c.referenceIsHome ? &m.away : &m.home;
        for (int kind = 0; kind < 4; ++kind) {
            // The cells are found by number, so the enum must keep the order tip-off, possession,
            // free throws, free throws and possession from 0 to 3.
            auto resume = GameResumeKind(kind);
            auto grade = [&](S::Team* team) {
                // The team is captured by value because the outer parameter is gone by the time
                // Collect calls this. The event and the resume outlive the call and stay
                // references.
                return [&, team]() -> std::optional<RefereeDecisionKind> {
                    // The three shapes of foul name their resume grading differently, so the event
                    // is asked for its shape first.
                    if (auto* only = dynamic_cast<S::ResumeOnlyFoulEvent*>(event.get()))
                        return only->Process(resume, team);
                    if (auto* single = dynamic_cast<S::PlayerFoulEvent*>(event.get()))
                        return single->ProcessResumeKind(resume, team);
                    return dynamic_cast<S::PlayerToPlayerFoulEvent*>(event.get())->ProcessResumeKind(resume, team);
                };
            };
            EXPECT_EQ(Collect(grade(reference)), c.reference[std::size_t(kind)]) << Name(c.cls) << " resume " << kind;
            EXPECT_EQ(Collect(grade(other)), c.other[std::size_t(kind)]) << Name(c.cls) << " other, resume " << kind;
            // No team chosen grades as another team.
            EXPECT_EQ(Collect(grade(nullptr)), c.other[std::size_t(kind)]) << Name(c.cls) << " none, resume " << kind;
        }
    }
}

// Each player and resume cell used here has one fixed outcome in the tables above, so the exact
// strings do not depend on the draws.
TEST(FoulGrading, WorstGradeWinsAndTiesGoToTheFirst) {
    Match m;
    // Make returns the base type, while Process takes different arguments in each shape, so the
    // concrete type is needed.
    auto fight = std::static_pointer_cast<S::FightEvent>(m.Make(Cls::Fight));
    // Defender's TipOff is fine; a technical for the defender and a free throw for the forward's team: the
    // resume's slight mistake is the only one.
    EXPECT_EQ(Describe(*fight->Process(T, T, GameResumeKind::FreeThrows, &m.away)), "SW:" + IPo);
    auto offensive = std::static_pointer_cast<S::OffensiveFoul>(m.Make(Cls::Offensive));
    // Defender P (SW IP) and resume Possession to the other team (SW IPo): the defender's hint is shown.
    EXPECT_EQ(Describe(*offensive->Process(P, Nothing, GameResumeKind::Possession, &m.away)), "SW:" + IP);
    // A completely wrong forward decision outranks a slightly wrong defender's.
    EXPECT_EQ(Describe(*offensive->Process(P, D, GameResumeKind::Possession, &m.home)), "CW:" + IP);
    // A resume the situation does not accept gives no grade at all.
    EXPECT_FALSE(offensive->Process(Nothing, P, GameResumeKind::TipOff, &m.home));
    // The order of the arguments does not decide: P is slightly wrong here, but the completely
    // wrong resume comes out although it is graded last.
    auto technical = std::static_pointer_cast<S::TechnicalFoulEvent>(m.Make(Cls::Technical));
    EXPECT_EQ(Describe(*technical->Process(P, GameResumeKind::FreeThrowsAndPossession, &m.home)), "CW:" + IPo);
    // A resume outside the four known kinds throws even though the player decision T is correct.
    // That differs from a known kind the situation does not accept, which gives an empty grade.
    EXPECT_THROW(technical->Process(T, GameResumeKind(7), &m.home), std::out_of_range);
}

// The tables show only that both outcomes occur; this test checks their share. A disqualification
// for a technical foul is either correct or slightly wrong, so counting the correct ones is
// enough.
TEST(FoulGrading, RandomCellsDrawHalfAndHalf) {
    Match m;
    auto event = std::static_pointer_cast<S::TechnicalFoulEvent>(m.Make(Cls::Technical));
    int correct = 0;
    // The expected count is 2000, and anything from 1905 to 2095 passes.
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i)
        correct += event->ProcessPlayerDecision(D).IsCorrect ? 1 : 0;
    // 50 % within three standard deviations (sqrt(4000 / 4) = 31.6).
    EXPECT_NEAR(correct, Draws / 2, 95);
}

TEST(FoulGrading, DecisionQueries) {
    Match m;
    const RefereeDecisionKind a = RefereeDecisionKind::SlightlyWrong("A"), b = RefereeDecisionKind::SlightlyWrong("B");
    const RefereeDecisionKind ab[] = {a, b};
    // Both are slightly wrong, so the earlier one has to win.
    EXPECT_EQ(S::GameUtil::GetWorstDecision(ab).HintKey, "A");
    // The correct grade comes first and must be passed over; X and Y are equally bad, so X wins as
    // the first of them.
    const RefereeDecisionKind cc[] = {RefereeDecisionKind::Correct(), RefereeDecisionKind::CompletelyWrong("X"),
                                      RefereeDecisionKind::CompletelyWrong("Y")};
    EXPECT_EQ(S::GameUtil::GetWorstDecision(cc).HintKey, "X");
    // Two ignored fouls are still within the limit, and the third one reaches it.
    m.AddIgnored(2);
    EXPECT_FALSE(S::GameUtil::IsTooManyIgnored(m.status));
    m.AddIgnored(1);
    EXPECT_TRUE(S::GameUtil::IsTooManyIgnored(m.status));
    // A player counts a foul for every record that offered him a decision, given or not.
    S::FoulDecisionOverview offered;
    // The defender's entry is the empty decision, so his count can only come from having been
    // offered one.
    offered.PlayerDecisions = {{&m.defender, Nothing}, {&m.forward, P}};
    m.status.FoulDecisions.push_back(offered);
    m.status.FoulDecisions.push_back(offered);
    // The record was stored twice and each copy counts once. The three ignored records name no
    // players and add nothing.
    EXPECT_EQ(S::GameUtil::GetFoulsCount(&m.defender, m.status), 2);
    // A null player is a valid question and has not reached any foul limit.
    EXPECT_FALSE(S::GameUtil::IsTooManyFouls(nullptr, m.status));
}

} // namespace
