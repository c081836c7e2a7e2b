#include "core/localization/LocalizationManager.h"
#include "core/localization/UIUtil.h"
#include "core/simulation/teams/Player.h"
#include "core/ui/Contrast.h"
#include "core/ui/Palette.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

namespace UI = Core::UI;
namespace Palette = Core::UI::Palette;

// The navies text is drawn on: the screens, the cards, the match's panels and the darkest.
const std::vector<std::pair<const char*, Engine::Color>> Panels = {{"Navy", Palette::Navy},
                                                                   {"NavyLight", Palette::NavyLight},
                                                                   {"PanelBlue", Palette::PanelBlue},
                                                                   {"NavyDark", Palette::NavyDark},
                                                                   {"RateBack", Palette::RateBack}};

// Every colour a text takes inside markup reads on every panel at 4.5 to 1 or more.
TEST(ReadableTextTest, EveryMarkupColourReadsOnEveryPanel) {
    namespace M = Palette::Markup;
    const std::vector<std::pair<const char*, const char*>> colours = {
        {"Gold", M::Gold},
        {"PlayerNumber", M::PlayerNumber},
        {"PlayerPosition", M::PlayerPosition},
        {"Count", M::Count},
        {"NickName", M::NickName},
        {"TotalOf", M::TotalOf},
        {"DecisionIgnored", M::DecisionIgnored},
        {"DecisionCorrect", M::DecisionCorrect},
        {"DecisionWrong", M::DecisionWrong},
        {"DecisionCompletelyWrong", M::DecisionCompletelyWrong},
        {"Gain", M::Gain},
        {"Loss", M::Loss},
        {"Green", M::Green},
        {"Red", M::Red},
        {"Yellow", M::Yellow},
        {"Winners", M::Winners},
    };
    for (const auto& [name, markup] : colours) {
        const auto colour = Engine::ParseColor(markup);
        ASSERT_TRUE(colour) << name;
        for (const auto& [panel, back] : Panels)
            EXPECT_GE(UI::ContrastRatio(*colour, back), UI::TextContrast) << name << " on " << panel;
    }
}

// The plain text colours of the screens, on the panels they are drawn on.
TEST(ReadableTextTest, ThePlainTextColoursReadOnThePanels) {
    for (auto [name, colour] :
         {std::pair{"Text", Palette::Text}, std::pair{"Muted", Palette::Muted},
          std::pair{"ReviewHint", Palette::ReviewHint}, std::pair{"ResumeNotChosen", Palette::ResumeNotChosen}})
        for (const auto& [panel, back] : Panels)
            EXPECT_GE(UI::ContrastRatio(colour, back), UI::TextContrast) << name << " on " << panel;
    EXPECT_GE(UI::ContrastRatio(Palette::InkBody, Palette::Paper), UI::TextContrast);
    EXPECT_GE(UI::ContrastRatio(Palette::InkHeadline, Palette::Paper), UI::TextContrast);
}

// The referee's rating, live above the court and in the review: poor, fair and good each read on its plate and
// on the review's panel.
TEST(ReadableTextTest, TheRatingReadsAtEveryGrade) {
    auto texts = Core::Localization::LocalizationManager::Standalone();
    const std::regex colour("<color=([^>]+)>");
    for (float rate : {0.5f, 2.9f, 3.5f, 4.5f, 5.0f}) {
        const std::string text = Core::Localization::UIUtil::GetRateText(rate, *texts);
        std::smatch found;
        ASSERT_TRUE(std::regex_search(text, found, colour)) << text;
        const auto parsed = Engine::ParseColor(found[1].str());
        ASSERT_TRUE(parsed) << found[1];
        for (const auto& [panel, back] : Panels)
            EXPECT_GE(UI::ContrastRatio(*parsed, back), UI::TextContrast) << rate << " on " << panel;
    }
}

// The players' names on the court, dimmed when the player has not the ball, on their plate over the lightest
// boards of the courts and over a white line.
TEST(ReadableTextTest, ThePlayersNamesReadOnTheirPlatesOverAnyFloor) {
    for (Engine::Color floor : {Engine::Color::Rgb(0xEED5AB), Palette::White, Engine::Color::Rgb(0xF7A21C)}) {
        const Engine::Color plate = UI::Over(Palette::NameBack, floor);
        const Engine::Color name =
            UI::Over(Palette::Alpha(Palette::White, Core::Simulation::Player::NonFocusNameOpacity), plate);
        EXPECT_GE(UI::ContrastRatio(name, plate), UI::TextContrast);
    }
}

} // namespace
