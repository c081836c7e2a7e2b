// The one line after each call: what was given to whom and how play resumes, "Play on", or a missed call.
#include "FoulMatchFixture.h"

#include "core/localization/LocalizationManager.h"
#include "core/ui/match/DecisionConfirmation.h"
#include "engine/Text.h"
#include "engine/Time.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Core::UI::DecisionConfirmation;

// Runs one decision per row through the text builder and compares the whole line, separators
// included. The parts come in a fixed order: the fouls of the first player, those of the second,
// then how play resumes.
TEST(DecisionConfirmation, TheLineSaysWhatWasGivenAndWhoGetsTheBall) {
    FoulMatchFixture f;
    Sim::Player* defender = f.HomePlayer(1);
    Sim::Player* forward = f.AwayPlayer(2);
    Sim::Team* away = forward->Team;
    // Numbers and the team name are read from the match, so the expected lines do not depend on
    // what the fixture hands out.
    const std::string d = "#" + std::to_string(defender->GetNumber());
    const std::string a = "#" + std::to_string(forward->GetNumber());
    const std::string team = away->GetTeamName();
    struct Case {
        const char* name;
        Sim::PlayerDecision defender, forward;
        Sim::GameResumeKind resume;
        Sim::Team* team;
        std::string line;
    };
    using R = Sim::GameResumeKind;
    // The rows cover the branches of the line: one foul, a foul on each player, two fouls on one
    // player, and none at all, which reads "Game stopped". The last row has no team, so its line
    // must manage without a name.
    const Case cases[] = {
        {"personal foul, possession",
         {.IsPersonalFoul = true},
         {},
         R::Possession,
         away,
         "Personal foul on " + d + "  \u00B7  ball to " + team},
        {"two players, free throws",
         {.IsTechnicalFoul = true},
         {.IsTechnicalFoul = true},
         R::FreeThrows,
         away,
         "Technical foul on " + d + "  \u00B7  Technical foul on " + a + "  \u00B7  free throws to " + team},
        {"a disqualification with its foul",
         {},
         {.IsPersonalFoul = true, .IsDisqualifyingFoul = true},
         R::FreeThrowsAndPossession,
         away,
         "Personal foul on " + a + "  \u00B7  Disqualifying foul on " + a + "  \u00B7  free throws and the ball to " +
             team},
        {"only stopped", {}, {}, R::Possession, away, "Game stopped  \u00B7  ball to " + team},
        {"stopped, play from where it stood",
         {},
         {},
         R::TipOff,
         nullptr,
         "Game stopped  \u00B7  play on from where it stood"},
    };
    const auto texts = Core::Localization::LocalizationManager::Standalone();
    for (const Case& c : cases) {
        Sim::FoulDecisionOverview decision;
        // The order of this list decides which player is named first.
        decision.PlayerDecisions = {{defender, c.defender}, {forward, c.forward}};
        decision.ResumeKind = c.resume;
        decision.TeamWithPossession = c.team;
        EXPECT_EQ(DecisionConfirmation::Text(decision, *texts), c.line) << c.name;
    }
}

TEST(DecisionConfirmation, PlayOnIsTheRefereesCallAndAFadedWhistleAMissedOne) {
    const auto texts = Core::Localization::LocalizationManager::Standalone();
    Sim::FoulDecisionOverview decision;
    // An ignored decision alone reads as a missed call. The play-on flag set below takes
    // precedence, though IsIgnored stays true.
    decision.IsIgnored = true;
    EXPECT_NE(DecisionConfirmation::Text(decision, *texts).find("Missed call"), std::string::npos);
    decision.IsPlayOn = true;
    EXPECT_EQ(DecisionConfirmation::Text(decision, *texts), "Play on: no call");
}

// The line follows the match record: each new decision shows it, and it goes after a few real seconds even at 4x.
TEST(DecisionConfirmation, EachNewRecordShowsItsLineForAWhile) {
    FoulMatchFixture f;
    Engine::Node* banner = f.rt.FindNode("Screen")->AddChild("Banner");
    Engine::Node* label = banner->AddChild("Label");
    label->AddText();
    auto* confirmation = f.rt.FindNode("Screen")->AddComponent<DecisionConfirmation>();
    // Both nodes are set before the first step, because the component hides the banner in that
    // step as long as there is no record.
    confirmation->Banner = banner;
    confirmation->Label = label;
    f.rt.Step();
    EXPECT_FALSE(banner->IsActiveSelf());
    f.AddRecord(Sim::FoulKind::Travelling, 1, 2, true);
    f.rt.Step();
    EXPECT_TRUE(banner->IsActiveSelf());
    EXPECT_NE(label->GetText()->GetText().find("Missed call"), std::string::npos);
    Engine::Time::SetTimeScale(4);
    // A step is a sixtieth of a second, so this stops ten frames short of the full time. At four
    // times the speed, a countdown in match time would have ended long before. The next 20 frames
    // carry it past the end.
    f.rt.Step(int(DecisionConfirmation::ShownSeconds * 60) - 10);
    EXPECT_TRUE(banner->IsActiveSelf()) << "real seconds, not the match's";
    f.rt.Step(20);
    EXPECT_FALSE(banner->IsActiveSelf());
    // The time scale is global, so it is put back for the tests that run after this one.
    Engine::Time::SetTimeScale(1);
}

// Every foul shows the teams' coloured names, which are kept between calls: they must still follow the language
// and the team's colour.
TEST(DecisionConfirmation, TheColouredTeamNameFollowsTheLanguageAndTheColour) {
    FoulMatchFixture f;
    Sim::Team* team = f.HomePlayer(0)->Team;
    auto* texts = f.rt.FindComponent<Core::Localization::LocalizationManager>(true);
    ASSERT_NE(texts, nullptr);
    // The name has to be in the text, and the colour tag must open it at position 0. The team is
    // asked anew on each call, so an outdated kept text would be caught.
    auto shows = [&](const std::string& name) {
        const std::string& coloured = team->GetColoredTeamName();
        return coloured.find(name) != std::string::npos && coloured.find("<color=") == 0;
    };
    EXPECT_TRUE(shows("Fifth Street Hoopers")) << team->GetColoredTeamName();
    // The colour is unchanged here, so the language alone has to renew the kept text.
    texts->ChangeLanguage(Core::Localization::LanguageKind::Russian);
    EXPECT_TRUE(shows("\u0425\u0443\u043f\u0435\u0440\u044b")) << team->GetColoredTeamName();
    // A copy, not a reference: the getter returns a reference to text that may be rebuilt, and the
    // comparison below needs the old value.
    const std::string russian = team->GetColoredTeamName();
    // Picks whichever of the two colours the team does not wear now, so the colour really changes.
    team->Color = team->Color == Core::TeamColor::Black ? Core::TeamColor::White : Core::TeamColor::Black;
    EXPECT_NE(team->GetColoredTeamName(), russian);
    // Going back to English after the colour change checks that the first English text is not
    // simply brought back by mistake for another language.
    texts->ChangeLanguage(Core::Localization::LanguageKind::English);
    EXPECT_TRUE(shows("Fifth Street Hoopers")) << team->GetColoredTeamName();
}

} // namespace
