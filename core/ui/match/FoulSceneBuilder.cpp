#include "core/ui/match/FoulSceneBuilder.h"

#include "core/simulation/fouls/BackCourtButtonController.h"
#include "core/simulation/fouls/InjuryButtonController.h"
#include "core/ui/DeltaSlider.h"
#include "core/ui/PageController.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/Widgets.h"
#include "core/ui/match/FoulOverlayPanel.h"
#include "core/ui/match/FoulWhistleIcons.h"
#include "core/ui/match/GameEndOverviewPanel.h"
#include "core/ui/match/PlayerFoulActionList.h"
#include "core/ui/match/RefereeDecisionReviewItem.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace Core::UI {

namespace {

constexpr Engine::Color RowColor = Palette::NavyLight;
constexpr Engine::Color HintColor = Palette::Orange;

Engine::Node* Picture(Engine::Node* parent, const std::string& name, const std::string& sprite, Engine::Color fallback,
                      Engine::Rect rect, float cornerRadius = 24) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    Engine::Image& image = node->AddImage();
    if (Engine::Resources::HasSprite(sprite)) {
        image.sprite = Engine::Resources::LoadSprite(sprite);
    } else {
        image.color = fallback;
        image.cornerRadius = cornerRadius;
    }
    image.preserveAspect = false;
    return node;
}

Engine::Node* Overlay(Engine::Node* screen, const std::string& name) {
    Engine::Node* overlay = Style::Backdrop(screen, name, "Sprites/UI/Panels/Scrim", 0, Palette::DecisionScrim);
    overlay->modal = true;
    overlay->SetActive(false);
    return overlay;
}

Engine::Node* Centered(Engine::Node* parent, const std::string& name, const std::string& sprite, Engine::Vec2 size) {
    Engine::Node* node = Picture(parent, name, sprite, Palette::PanelBlue, {0, 0, size.x, size.y}, 36);
    node->Anchor({0.5f, 0.5f}, {0, 0}, size);
    return node;
}

Engine::Node* Text(Engine::Node* parent, const std::string& name, float fontSize, Engine::Rect rect,
                   Engine::TextAlign align = Engine::TextAlign::Left, bool bold = false) {
    Engine::Node* node =
        Style::Label(parent, name, "", rect, fontSize, Palette::Text, Engine::TextAlign::Left, Style::CompactFit);
    node->GetText()->align = align;
    node->GetText()->bold = bold;
    return node;
}

Engine::Node* Title(Engine::Node* parent, const std::string& key, float fontSize, Engine::Rect rect) {
    Engine::Node* node = Style::KeyLabel(parent, "Title", key, rect, fontSize, Palette::Text, Engine::TextAlign::Left,
                                         Style::CompactFit);
    node->GetText()->align = Engine::TextAlign::Center;
    node->GetText()->bold = true;
    return node;
}

Engine::Node* SmallButton(Engine::Node* parent, const std::string& name, const std::string& key, Engine::Rect rect,
                          const std::string& colour, float fontSize = 28) {
    Engine::Node* button = Widgets::Button(parent, name, key, rect, "Sprites/UI/Buttons/Small/" + colour);
    Engine::Text* caption = button->FindChild("Label")->GetText();
    caption->fontSize = fontSize;
    caption->wrap = false;
    caption->minFontScale = 0.6f;
    if (colour != "Orange" && colour != "White") caption->color = Palette::Text;
    return button;
}

// A row of controls that places whichever of them are shown side by side, centred.
Engine::Node* ControlRow(Engine::Node* parent, Engine::Rect rect) {
    Engine::Node* row = parent->AddChild("Controls");
    row->SetRect(rect.x, rect.y, rect.w, rect.h);
    Engine::LayoutGroup& layout = row->AddLayoutGroup();
    layout.kind = Engine::LayoutGroup::Kind::Horizontal;
    layout.spacing = 40;
    layout.center = true;
    return row;
}

Engine::Node* ControlButton(Engine::Node* row, const std::string& name, const std::string& key,
                            const std::string& colour) {
    Engine::Node* button = Widgets::Button(row, name, key, {0, 0, 340, 100}, "Sprites/UI/Buttons/" + colour);
    Engine::Text* caption = button->FindChild("Label")->GetText();
    caption->fontSize = 34;
    if (colour != "Orange" && colour != "White") caption->color = Palette::Text;
    return button;
}

PlayerFoulActionList* DecisionRow(Engine::Node* page, const std::string& name, float y) {
    Engine::Node* row = Picture(page, name, "Sprites/UI/Panels/Row", RowColor, {60, y, 1180, 150}, 12);
    auto* list = row->AddComponent<PlayerFoulActionList>();
    Engine::Node* nameLabel = Text(row, "PlayerName", 32, {36, 14, 560, 70}, Engine::TextAlign::Left, true);
    nameLabel->GetText()->wrap = false;
    nameLabel->AddButton();
    list->PlayerNameLabel = nameLabel;
    list->GivenLabel = Text(row, "Given", 26, {36, 84, 560, 50});
    list->GivenLabel->GetText()->color = HintColor;
    list->PersonalFoulButton = SmallButton(row, "PersonalFoul", "PERSONAL_FOUL", {610, 31, 180, 88}, "Orange");
    list->TechnicalFoulButton = SmallButton(row, "TechnicalFoul", "TECHNICAL_FOUL", {800, 31, 180, 88}, "Blue");
    list->DisqualifyingFoulButton =
        SmallButton(row, "DisqualifyingFoul", "DISQUALIFYING_FOUL", {990, 31, 180, 88}, "Red");
    return list;
}

FoulOverlayPanel* BuildFoulOverlay(Engine::Node* screen) {
    Engine::Node* overlay = Overlay(screen, "FoulOverlay");
    auto* panel = overlay->AddComponent<FoulOverlayPanel>();
    panel->Overlay = overlay;
    Engine::Node* dialog = Centered(overlay, "Dialog", "Sprites/UI/Panels/Dialog", {1300, 880});

    Engine::Node* foulPage = dialog->AddChild("FoulPage");
    foulPage->Stretch();
    Title(foulPage, "FOUL_PANEL_TITLE", 52, {60, 34, 1180, 80});
    panel->FoulText = Text(foulPage, "FoulText", 34, {80, 130, 1140, 170});
    panel->Player1ActionList = DecisionRow(foulPage, "Player1", 320);
    panel->Player2ActionList = DecisionRow(foulPage, "Player2", 490);
    panel->NoPlayersLabel = Style::KeyLabel(foulPage, "NoPlayers", "NO_PLAYERS_LABEL", {140, 400, 1020, 140}, 32,
                                            Palette::Text, Engine::TextAlign::Left, Style::CompactFit);
    panel->NoPlayersLabel->GetText()->align = Engine::TextAlign::Center;
    panel->NoPlayersLabel->GetText()->color = HintColor;
    Engine::Node* controls = ControlRow(foulPage, {60, 700, 1180, 100});
    panel->IgnoreEpisodeButton = ControlButton(controls, "Ignore", "IGNORE_EPISODE_BUTTON", "Grey");
    panel->InterruptGameButton = ControlButton(controls, "Interrupt", "INTERRUPT_GAME_BUTTON", "Blue");
    panel->ContinueToPossessionButton = ControlButton(controls, "Resume", "CONTINUE_TO_POSSESSION_BUTTON", "Navy");
    panel->FinishEpisodeButton = ControlButton(controls, "Finish", "FINISH_EPISODE_BUTTON", "Orange");
    panel->FoulPage = foulPage;

    Engine::Node* possessionPage = dialog->AddChild("PossessionPage");
    possessionPage->Stretch();
    possessionPage->SetActive(false);
    Title(possessionPage, "RESUME_PAGE_TITLE", 52, {60, 34, 1180, 80});
    const char* keys[] = {"POSSESSION_BUTTON", "FREE_THROWS_BUTTON", "FREE_THROWS_AND_POSSESSION_BUTTON"};
    const char* names[] = {"Possession", "FreeThrows", "FreeThrowsAndPossession"};
    for (int team = 0; team < 2; ++team) {
        float x = team == 0 ? 100.0f : 680.0f;
        Engine::Node* column = Picture(possessionPage, team == 0 ? "Home" : "Away", "", RowColor, {x, 140, 520, 470});
        Engine::Node* teamLabel = Text(column, "Team", 38, {20, 20, 480, 70}, Engine::TextAlign::Center, true);
        (team == 0 ? panel->HomeTeam : panel->AwayTeam) = teamLabel;
        for (int i = 0; i < 3; ++i)
            panel->ResumeButtons[team][i] = SmallButton(column, names[i], keys[i], {50, 110 + i * 115.0f, 420, 95},
                                                        i == 0 ? "Green" : "Orange", 30);
    }
    panel->ResumeLabel = Text(possessionPage, "Chosen", 32, {60, 630, 1180, 56}, Engine::TextAlign::Center);
    Engine::Node* pageControls = ControlRow(possessionPage, {60, 700, 1180, 100});
    panel->BackToFoulPageButton = ControlButton(pageControls, "Back", "BACK_TO_FOUL_BUTTON", "Grey");
    panel->PossessionFinishButton = ControlButton(pageControls, "Finish", "FINISH_EPISODE_BUTTON", "Orange");
    panel->PossessionPage = possessionPage;

    panel->HintLabel = Text(dialog, "Hint", 28, {60, 812, 1180, 50}, Engine::TextAlign::Center, true);
    panel->HintLabel->GetText()->color = HintColor;
    panel->HintLabel->SetActive(false);
    return panel;
}

RefereeDecisionReviewItem* MakeReviewLine(Engine::Node* parent) {
    Engine::Node* row = Picture(parent, "Decision", "Sprites/UI/Panels/Row", RowColor, {0, 0, 1400, 110}, 12);
    auto* item = row->AddComponent<RefereeDecisionReviewItem>();
    // The whistle is dark: it sits on a light disc to stand out from the row.
    Picture(row, "IconBack", "", Palette::Text, {24, 15, 80, 80}, 40);
    item->Icon = Picture(row, "Icon", "", Palette::Text, {32, 23, 64, 64});
    item->Minute = Text(row, "Minute", 30, {130, 8, 330, 50}, Engine::TextAlign::Left, true);
    item->Type = Text(row, "Type", 24, {130, 58, 330, 42});
    item->Review = Text(row, "Review", 30, {480, 8, 900, 50});
    item->Hint = Text(row, "Hint", 24, {480, 58, 900, 42});
    item->Hint->GetText()->color = Palette::ReviewHint;
    return item;
}

Engine::Node* Bar(Engine::Node* parent, const std::string& name, Engine::Color fill, Engine::Color background) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(0, 56, 1360, 30);
    Engine::Slider& slider = node->AddSlider();
    slider.fill = fill;
    slider.background = background;
    return node;
}

GameEndOverviewPanel* BuildGameEndOverview(Engine::Node* screen) {
    Engine::Node* overlay = Overlay(screen, "DecisionsReview");
    Engine::Node* frame = Centered(overlay, "Panel", "Sprites/UI/Panels/Panel", {1680, 960});
    Engine::Node* page = frame->AddChild("Page");
    page->Stretch();
    auto* pages = overlay->AddComponent<PageController>();
    pages->Pages = {page};
    auto* panel = overlay->AddComponent<GameEndOverviewPanel>();
    panel->Overlay = overlay;
    Title(page, "GAME_END_TITLE", 56, {60, 30, 1560, 80});
    panel->ScoreTitle = Text(page, "Score", 38, {60, 110, 1560, 110}, Engine::TextAlign::Center, true);

    Engine::Node* progress = page->AddChild("NextLevelPoints");
    progress->SetRect(160, 230, 1360, 90);
    panel->NextLevelPointsPanel = progress;
    panel->AchievedPointsLabel = Text(progress, "AchievedPoints", 30, {0, 0, 1360, 48});
    auto* slider = progress->AddComponent<DeltaSlider>();
    slider->NegativeDeltaSlider = Bar(progress, "Loss", Palette::PointsLoss, Palette::PointsTrack);
    slider->PositiveDeltaSlider = Bar(progress, "Gain", Palette::PointsGain, Palette::Transparent);
    slider->InitSlider = Bar(progress, "Init", Palette::Orange, Palette::Transparent);
    panel->DeltaPointsSlider = slider;

    Engine::Node* scroll = page->AddChild("Decisions");
    scroll->SetRect(140, 340, 1400, 450);
    scroll->clipChildren = true;
    Engine::Node* content = scroll->AddChild("Content");
    content->SetRect(0, 0, 1400, 450);
    Engine::LayoutGroup& layout = content->AddLayoutGroup();
    layout.spacing = 12;
    layout.fitContent = true;
    scroll->AddScrollView().content = content;
    panel->DecisionsGroup = content;
    panel->ReviewItemTemplate = MakeReviewLine;

    panel->Rate = Text(page, "Rate", 44, {160, 830, 900, 80}, Engine::TextAlign::Left, true);
    panel->ContinueButton = ControlButton(page, "Continue", "GAME_END_CONTINUE_BUTTON", "Orange");
    panel->ContinueButton->SetRect(1160, 820, 380, 100);
    return panel;
}

Engine::Node* CallButton(Engine::Node* screen, const std::string& name, const std::string& icon,
                         const std::string& captionKey, Engine::Rect rect) {
    Engine::Node* button = Picture(screen, name, "Sprites/UI/Buttons/Round/Red", Palette::CallButton, rect, rect.w / 2);
    Picture(button, "Icon", icon, Palette::Text, {rect.w * 0.2f, rect.h * 0.14f, rect.w * 0.6f, rect.h * 0.6f});
    Engine::Node* caption = Style::KeyLabel(button, "Label", captionKey, {-40, rect.h, rect.w + 80, 40}, 24,
                                            Palette::Text, Engine::TextAlign::Left, Style::CompactFit);
    caption->GetText()->align = Engine::TextAlign::Center;
    caption->GetText()->bold = true;
    button->SetActive(false);
    return button;
}

} // namespace

FoulSceneNodes BuildFoulScene(Engine::Node* screen, Simulation::BackCourtButtonController* backCourt) {
    FoulSceneNodes nodes;
    nodes.Whistles = screen->AddComponent<FoulWhistleIcons>();
    Engine::Node* injury =
        CallButton(screen, "InjuryCall", "Sprites/Icons/Injury", "INJURY_CALL_BUTTON", {1740, 690, 140, 140});
    nodes.InjuryButton = injury->AddComponent<Simulation::InjuryButtonController>();
    nodes.InjuryButton->Button = injury;
    nodes.BackCourtButton =
        CallButton(screen, "BackCourtCall", "Sprites/Icons/BackCourt", "BACK_COURT_CALL_BUTTON", {1740, 870, 140, 140});
    if (backCourt) backCourt->Button = nodes.BackCourtButton;
    nodes.FoulOverlay = BuildFoulOverlay(screen);
    nodes.GameEndOverview = BuildGameEndOverview(screen);
    return nodes;
}

} // namespace Core::UI
