#include "core/ui/RulesPanel.h"

#include "core/ui/Palette.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace Core::UI {

namespace {

constexpr float Width = 1480;

// One situation: its name as the decision panel shows it, and its right call.
void Situation(Engine::Node* list, const char* name, const char* kindKey, const char* ruleKey) {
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
    close->GetButton()->AddListener([root] { root->SetActive(false); });
    Style::ScrollParts list = Style::ScrollList(parts.Overlay.Body, "List", {0, 0, Width + 24, 780}, 14);
    parts.List = list.Content;
    Engine::Node* intro = Style::KeyLabel(list.Content, "Intro", "RULES_INTRO", {0, 0, Width, 220}, Style::BodySize);
    intro->GetText()->valign = Engine::TextVAlign::Top;
    Engine::Node* kinds = Style::KeyLabel(list.Content, "FoulKinds", "RULES_FOUL_KINDS", {0, 0, Width, 130},
                                          Style::BodySize, Palette::Gold);
    kinds->GetText()->valign = Engine::TextVAlign::Top;
    struct Entry {
        const char* Name;
        const char* Kind;
        const char* Rule;
    };
    const Entry situations[] = {
        {"Travelling", "FOUL_KIND_TRAVELLING", "RULES_TRAVELLING"},
        {"BackCourt", "FOUL_KIND_BACK_COURT", "RULES_BACK_COURT"},
        {"Injury", "FOUL_KIND_INJURY", "RULES_INJURY"},
        {"PersonalDefensive", "FOUL_KIND_PERSONAL_DEFENSIVE", "RULES_PERSONAL_DEFENSIVE"},
        {"PersonalShooting", "FOUL_KIND_PERSONAL_SHOOTING", "RULES_PERSONAL_SHOOTING"},
        {"PersonalOffensive", "FOUL_KIND_PERSONAL_OFFENSIVE", "RULES_PERSONAL_OFFENSIVE"},
        {"TechnicalDefensive", "FOUL_KIND_TECHNICAL_DEFENSIVE", "RULES_TECHNICAL_DEFENSIVE"},
        {"TechnicalOffensive", "FOUL_KIND_TECHNICAL_OFFENSIVE", "RULES_TECHNICAL_OFFENSIVE"},
        {"Fight", "FOUL_KIND_FIGHT", "RULES_FIGHT"},
    };
    for (const Entry& entry : situations)
        Situation(list.Content, entry.Name, entry.Kind, entry.Rule);
    return parts;
}

} // namespace Core::UI
