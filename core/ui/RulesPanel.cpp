/*
 * Fills a hidden overlay with one scrolling column: two texts, a row that arms the guide again,
 * and a card for each listed situation. The column's layout places the items in the order they are
 * added, so the order of the code is the order on the page. The button listeners keep node
 * pointers and work long after the build has returned.
 */
#include "core/ui/RulesPanel.h"

#include "core/ui/FoulKindTexts.h"
#include "core/ui/GuideProgress.h"
#include "core/ui/Palette.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

#include <utility>

namespace Core::UI {

namespace {

constexpr float Width = 1480;

// One situation: its name as the decision panel shows it, and its right call.
void Situation(Engine::Node* list, const char* name, const char* kindKey, const char* ruleKey) {
    // The position stays at zero because the list's layout sets it. The two texts share the 150
    // units of height: the name ends at 64, where the call begins, and the call ends at 144.
    Engine::Node* card = Style::Card(list, name, {0, 0, Width, 150}, Palette::NavyDark);
    Style::KeyLabel(card, "Kind", kindKey, {32, 12, Width - 64, 52}, Style::BodySize, Palette::OrangeLight,
                    Engine::TextAlign::Left, Style::NormalFit, Style::Weight::Bold);
    Style::KeyLabel(card, "Call", ruleKey, {32, 64, Width - 64, 80}, Style::SmallSize, Palette::Text);
}

} // namespace

RulesPanelParts BuildRulesPanel(Engine::Node* parent) {
    RulesPanelParts parts;
    parts.Overlay = Style::Overlay(parent, "RulesPanel", "RULES_TITLE", {1680, 980});
    Engine::Node* close = parts.Overlay.Close;
    Engine::Node* root = parts.Overlay.Root;
    // The listener copies the root's pointer; a reference to the local parts would dangle once
    // this function returns.
    close->GetButton()->AddListener([root] { root->SetActive(false); });
    // The overlay's body measures 1680 - 128 = 1552 by 980 - 200 = 780, so the list fills its
    // height and is 24 wider than the items.
    Style::ScrollParts list = Style::ScrollList(parts.Overlay.Body, "List", {0, 0, Width + 24, 780}, 14);
    parts.List = list.Content;
    Engine::Node* intro = Style::KeyLabel(list.Content, "Intro", "RULES_INTRO", {0, 0, Width, 220}, Style::BodySize);
    intro->GetText()->valign = Engine::TextVAlign::Top;
    Engine::Node* kinds = Style::KeyLabel(list.Content, "FoulKinds", "RULES_FOUL_KINDS", {0, 0, Width, 130},
                                          Style::BodySize, Palette::Gold);
    kinds->GetText()->valign = Engine::TextVAlign::Top;
    // The button and its note share one child of the list, so the layout moves them as a single
    // item and their own positions hold inside it.
    Engine::Node* replay = list.Content->AddChild("Replay");
    replay->SetRect(0, 0, Width, 120);
    Engine::Node* again = Style::TextButton(replay, "ReplayGuideButton", "RULES_REPLAY_GUIDE", {0, 8, 620, 104},
                                            Style::ButtonKind::Secondary, Style::CompactButton)
                              .Root;
    // Starts 30 units right of the button, which is 620 wide.
    Engine::Node* armed = Style::KeyLabel(replay, "Armed", "RULES_GUIDE_ARMED", {650, 8, Width - 650, 104},
                                          Style::SmallSize, Palette::OrangeLight);
    armed->SetActive(false);
    // The note appears only after the guide is armed, and nothing in this panel hides it again.
    again->GetButton()->AddListener([armed] {
        Guide::Arm();
        armed->SetActive(true);
    });
    using Simulation::FoulKind;
    // The first value names the card's node; the texts shown come from the keys looked up for the
    // kind.
    const std::pair<const char*, FoulKind> situations[] = {
        {"Travelling", FoulKind::Travelling},
        {"BackCourt", FoulKind::BackCourt},
        {"Injury", FoulKind::Injury},
        {"PersonalDefensive", FoulKind::PersonalDefensive},
        {"PersonalShooting", FoulKind::PersonalShootingFoul},
        {"PersonalOffensive", FoulKind::PersonalOffensive},
        {"TechnicalDefensive", FoulKind::TechnicalDefensive},
        {"TechnicalOffensive", FoulKind::TechnicalOffensive},
        {"Fight", FoulKind::Fight},
    };
    for (const auto& [name, kind] : situations)
        Situation(list.Content, name, FoulKindKey(kind), RightCallKey(kind));
    return parts;
}

} // namespace Core::UI
