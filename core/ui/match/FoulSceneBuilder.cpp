/*
 * Builds the foul-related interface of a match under one screen node: the whistle icons, the
 * injury and back-court call buttons, the decision panel and the end-of-game review. Each builder
 * lays out nodes at fixed coordinates and stores pointers to them in the public fields of a
 * component, which drives them afterwards. FoulOverlayPanel binds its buttons from those fields at
 * scene start and skips null ones, so a field left unset here gives a control that does nothing
 * and reports no error. BuildFoulScene joins the parts and returns the pointers its caller needs.
 */
#include "core/ui/match/FoulSceneBuilder.h"

#include "core/simulation/fouls/BackCourtButtonController.h"
#include "core/simulation/fouls/InjuryButtonController.h"
#include "core/ui/BackKey.h"
#include "core/ui/DeltaSlider.h"
#include "core/ui/PageController.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/match/CountdownRing.h"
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

using Engine::TextAlign;
using Style::Weight;

// Shared by the decision rows, the possession columns and the review rows, so a change here
// recolours all three.
constexpr Engine::Color RowColor = Palette::NavyLight;
constexpr Engine::Color HintColor = Palette::Orange;

// The panel is dense: the small face in the players' rows and the possession columns, one-line captions there, and
// the compact caption throughout; its labels shrink as far as the kit allows.
// The three fouls of a row share one caption size, wide enough for the longest Russian word.
constexpr Style::ButtonLook DecisionLook{.Face = Style::ButtonFace::Small, .Compact = true, .CaptionSize = 26};
// These buttons are 420 wide against 220 in the decision rows, which leaves room for the larger
// caption.
constexpr Style::ButtonLook ResumeLook{.Face = Style::ButtonFace::Small, .Compact = true, .CaptionSize = 30};
// The only look here that wraps its caption; the review's Continue button uses it as well.
constexpr Style::ButtonLook ControlLook{
    .Face = Style::ButtonFace::Wide, .Compact = true, .CaptionSize = 34, .Wrap = true};
// Only the size matters to the layout sums, as every control in a row is given the same rectangle.
// The foul page shows at most two of its four controls at a time: 2 x 340 plus a gap of 40 is 720,
// well within the row's 1180, whereas all four would need 1480.
constexpr Engine::Rect ControlRect{0, 0, 340, 100};
constexpr float ControlSpacing = 40;

// Both players' rows come from here and differ only in name and y. The name column ends at 476 and
// the three buttons start at 490, 720 and 950, each 220 wide with gaps of 10, so the last ends at
// 1170 inside the 1180 row. Widening one button means moving the others.
PlayerFoulActionList* DecisionRow(Engine::Node* page, const std::string& name, float y) {
    Engine::Node* row = Style::Panel(page, name, "Sprites/UI/Panels/Row", {60, y, 1180, 150}, RowColor, 12);
    auto* list = row->AddComponent<PlayerFoulActionList>();
    Engine::Node* nameLabel = Style::Label(row, "PlayerName", "", {36, 14, 440, 70}, 32, Palette::Text, TextAlign::Left,
                                           Style::CompactFit, Weight::Bold);
    // Keeps a long name on one line, clear of the given-fouls label that starts just below it.
    nameLabel->GetText()->wrap = false;
    nameLabel->AddButton();
    list->PlayerNameLabel = nameLabel;
    list->GivenLabel =
        Style::Label(row, "Given", "", {36, 84, 440, 50}, 26, HintColor, TextAlign::Left, Style::CompactFit);
    Style::ButtonParts personal = Style::TextButton(row, "PersonalFoul", "PERSONAL_FOUL", {490, 31, 220, 88},
                                                    Style::ButtonKind::Primary, DecisionLook);
    // The caption is handed over as well as the button, which is not done for the other two fouls.
    list->PersonalFoulButton = personal.Root;
    list->PersonalFoulCaption = personal.Caption;
    list->TechnicalFoulButton = Style::TextButton(row, "TechnicalFoul", "TECHNICAL_FOUL", {720, 31, 220, 88},
                                                  Style::ButtonKind::Alternative, DecisionLook)
                                    .Root;
    list->DisqualifyingFoulButton = Style::TextButton(row, "DisqualifyingFoul", "DISQUALIFYING_FOUL",
                                                      {950, 31, 220, 88}, Style::ButtonKind::Bad, DecisionLook)
                                        .Root;
    return list;
}

FoulOverlayPanel* BuildFoulOverlay(Engine::Node* screen) {
    Engine::Node* overlay = Style::ModalLayer(screen, "FoulOverlay", "Sprites/UI/Panels/Scrim", Palette::DecisionScrim);
    auto* panel = overlay->AddComponent<FoulOverlayPanel>();
    panel->Overlay = overlay;
    // A call must be answered: the back key does not reach the match below.
    KeepBack(overlay);
    Engine::Node* dialog =
        Style::Panel(overlay, "Dialog", "Sprites/UI/Panels/Dialog", {0, 0, 1300, 880}, Palette::PanelBlue);
    // Anchoring to the middle with no offset keeps the dialog centred whatever the screen size.
    // The size repeats the one in the rectangle above, and the two have to change together.
    dialog->Anchor({0.5f, 0.5f}, {0, 0}, {1300, 880});

    // This page and the possession page both stretch over the whole dialog, so only one may be
    // active at a time; the panel switches between them.
    Engine::Node* foulPage = dialog->AddChild("FoulPage");
    foulPage->Stretch();
    Style::KeyLabel(foulPage, "Title", "FOUL_PANEL_TITLE", {60, 34, 1180, 80}, 52, Palette::Text, TextAlign::Center,
                    Style::CompactFit, Weight::Bold);
    panel->FoulText = Style::Label(foulPage, "FoulText", "", {80, 130, 1140, 170}, 34, Palette::Text, TextAlign::Left,
                                   Style::CompactFit);
    // The rows are 150 high, so the first ends at 470, 20 above the second, which ends at 640 and
    // leaves 60 before the controls.
    panel->Player1ActionList = DecisionRow(foulPage, "Player1", 320);
    panel->Player2ActionList = DecisionRow(foulPage, "Player2", 490);
    // Overlaps the area of both rows, from 400 to 540. That works because ResetUI shows either the
    // rows or this label, never both.
    panel->NoPlayersLabel = Style::KeyLabel(foulPage, "NoPlayers", "NO_PLAYERS_LABEL", {140, 400, 1020, 140}, 32,
                                            HintColor, TextAlign::Center, Style::CompactFit);
    Engine::Node* controls = Style::CentredRow(foulPage, "Controls", {60, 700, 1180, 100}, ControlSpacing);
    panel->IgnoreEpisodeButton = Style::TextButton(controls, "Ignore", "IGNORE_EPISODE_BUTTON", ControlRect,
                                                   Style::ButtonKind::Neutral, ControlLook)
                                     .Root;
    panel->InterruptGameButton = Style::TextButton(controls, "Interrupt", "INTERRUPT_GAME_BUTTON", ControlRect,
                                                   Style::ButtonKind::Alternative, ControlLook)
                                     .Root;
    panel->ContinueToPossessionButton = Style::TextButton(controls, "Resume", "CONTINUE_TO_POSSESSION_BUTTON",
                                                          ControlRect, Style::ButtonKind::Secondary, ControlLook)
                                            .Root;
    panel->FinishEpisodeButton = Style::TextButton(controls, "Finish", "FINISH_EPISODE_BUTTON", ControlRect,
                                                   Style::ButtonKind::Primary, ControlLook)
                                     .Root;
    panel->FoulPage = foulPage;

    Engine::Node* possessionPage = dialog->AddChild("PossessionPage");
    possessionPage->Stretch();
    // Starts hidden so that the foul page comes first; ResetUI restores the same state for each
    // new event.
    possessionPage->SetActive(false);
    Style::KeyLabel(possessionPage, "Title", "RESUME_PAGE_TITLE", {60, 34, 1180, 80}, 52, Palette::Text,
                    TextAlign::Center, Style::CompactFit, Weight::Bold);
    // The order of both arrays is fixed by the panel, which binds index 0 to possession, 1 to free
    // throws and 2 to both, and highlights by the same index. Swapping entries here would put a
    // caption on a button that does something else.
    const char* keys[] = {"POSSESSION_BUTTON", "FREE_THROWS_BUTTON", "FREE_THROWS_AND_POSSESSION_BUTTON"};
    const char* names[] = {"Possession", "FreeThrows", "FreeThrowsAndPossession"};
    for (int team = 0; team < 2; ++team) {
        // The columns are 520 wide and run from 100 to 620 and from 680 to 1200, which leaves a
        // margin of 100 on both sides of the 1300 dialog.
        float x = team == 0 ? 100.0f : 680.0f;
        Engine::Node* column =
            Style::Panel(possessionPage, team == 0 ? "Home" : "Away", "", {x, 140, 520, 470}, RowColor, 24);
        Engine::Node* teamLabel = Style::Label(column, "Team", "", {20, 20, 480, 70}, 38, Palette::Text,
                                               TextAlign::Center, Style::CompactFit, Weight::Bold);
        (team == 0 ? panel->HomeTeam : panel->AwayTeam) = teamLabel;
        // Buttons start at 110, 225 and 340, with 20 between them. The last ends at 435 inside the
        // 470 column, so a fourth would not fit.
        for (int i = 0; i < 3; ++i)
            panel->ResumeButtons[team][i] =
                Style::TextButton(column, names[i], keys[i], {50, 110 + i * 115.0f, 420, 95},
                                  i == 0 ? Style::ButtonKind::Good : Style::ButtonKind::Primary, ResumeLook)
                    .Root;
    }
    panel->ResumeLabel = Style::Label(possessionPage, "Chosen", "", {60, 630, 1180, 56}, 32, Palette::Text,
                                      TextAlign::Center, Style::CompactFit);
    // Uses the same rectangle as the foul page's controls, so the row stays at the same height
    // when the page changes.
    Engine::Node* pageControls = Style::CentredRow(possessionPage, "Controls", {60, 700, 1180, 100}, ControlSpacing);
    panel->BackToFoulPageButton = Style::TextButton(pageControls, "Back", "BACK_TO_FOUL_BUTTON", ControlRect,
                                                    Style::ButtonKind::Neutral, ControlLook)
                                      .Root;
    panel->PossessionFinishButton = Style::TextButton(pageControls, "Finish", "FINISH_EPISODE_BUTTON", ControlRect,
                                                      Style::ButtonKind::Primary, ControlLook)
                                        .Root;
    // Ties the back key to this page's own Back button, so it leads to the foul page and not out
    // of the decision.
    OnBack(panel->BackToFoulPageButton, panel->BackToFoulPageButton);
    panel->PossessionPage = possessionPage;

    // A child of the dialog, not of a page, so switching pages does not hide it. It runs from 812
    // to 862, below the controls of either page, which end at 800.
    panel->HintLabel = Style::Label(dialog, "Hint", "", {60, 812, 1180, 50}, 28, HintColor, TextAlign::Center,
                                    Style::CompactFit, Weight::Bold);
    panel->HintLabel->SetActive(false);
    return panel;
}

// Makes one empty row of the end-of-game review. The labels start without text, and the pointers
// stored in the item are how they are filled later.
RefereeDecisionReviewItem* MakeReviewLine(Engine::Node* parent) {
    Engine::Node* row = Style::Panel(parent, "Decision", "Sprites/UI/Panels/Row", {0, 0, 1400, 176}, RowColor, 12);
    auto* item = row->AddComponent<RefereeDecisionReviewItem>();
    // The whistle is dark: it sits on a light disc to stand out from the row.
    Style::Box(row, "IconBack", {24, 15, 80, 80}, Palette::Text, 40);
    // Inset by 8 on each side of the disc: 24 + 8 gives 32, 15 + 8 gives 23 and 80 - 16 gives 64.
    // Moving or resizing the disc means changing these too.
    item->Icon = Style::Panel(row, "Icon", "", {32, 23, 64, 64}, Palette::Text, 24);
    item->Minute = Style::Label(row, "Minute", "", {130, 8, 330, 50}, 30, Palette::Text, TextAlign::Left,
                                Style::CompactFit, Weight::Bold);
    item->Type =
        Style::Label(row, "Type", "", {130, 58, 330, 42}, 24, Palette::Text, TextAlign::Left, Style::CompactFit);
    item->Review =
        Style::Label(row, "Review", "", {480, 8, 900, 50}, 30, Palette::Text, TextAlign::Left, Style::CompactFit);
    item->Hint =
        Style::Label(row, "Hint", "", {480, 58, 900, 42}, 26, Palette::ReviewHint, TextAlign::Left, Style::CompactFit);
    // The right call runs under the whole row, on two lines where it needs them, rather than shrink.
    item->RightCall =
        Style::Label(row, "RightCall", "", {130, 102, 1250, 70}, 26, Palette::OrangeLight, TextAlign::Left, 1.0f);
    // The box is tall enough for two lines, so a call that needs only one stays close to the text
    // above it.
    item->RightCall->GetText()->valign = Engine::TextVAlign::Top;
    return item;
}

// Every bar gets the same rectangle, so bars made under one parent lie exactly over each other and
// read as a single bar.
Engine::Node* Bar(Engine::Node* parent, const std::string& name, Engine::Color fill, Engine::Color background) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(0, 56, 1360, 30);
    Engine::Slider& slider = node->AddSlider();
    slider.fill = fill;
    slider.background = background;
    return node;
}

GameEndOverviewPanel* BuildGameEndOverview(Engine::Node* screen) {
    Engine::Node* overlay =
        Style::ModalLayer(screen, "DecisionsReview", "Sprites/UI/Panels/Scrim", Palette::DecisionScrim);
    Engine::Node* frame =
        Style::Panel(overlay, "Panel", "Sprites/UI/Panels/Panel", {0, 0, 1680, 960}, Palette::PanelBlue);
    frame->Anchor({0.5f, 0.5f}, {0, 0}, {1680, 960});
    Engine::Node* page = frame->AddChild("Page");
    page->Stretch();
    auto* pages = overlay->AddComponent<PageController>();
    // The review has a single page, yet it still goes through the page controller's list.
    pages->Pages = {page};
    auto* panel = overlay->AddComponent<GameEndOverviewPanel>();
    panel->Overlay = overlay;
    Style::KeyLabel(page, "Title", "GAME_END_TITLE", {60, 30, 1560, 80}, 56, Palette::Text, TextAlign::Center,
                    Style::CompactFit, Weight::Bold);
    panel->ScoreTitle = Style::Label(page, "Score", "", {60, 110, 1560, 110}, 38, Palette::Text, TextAlign::Center,
                                     Style::CompactFit, Weight::Bold);

    Engine::Node* progress = page->AddChild("NextLevelPoints");
    progress->SetRect(160, 230, 1360, 90);
    panel->NextLevelPointsPanel = progress;
    panel->AchievedPointsLabel = Style::Label(progress, "AchievedPoints", "", {0, 0, 1360, 48}, 30, Palette::Text,
                                              TextAlign::Left, Style::CompactFit);
    // Shares one line with the achieved points: those are aligned left, while this note is aligned
    // right and ends at the same 1360.
    panel->PointsNoteLabel = Style::Label(progress, "PointsNote", "", {420, 0, 940, 48}, 26, Palette::Text,
                                          TextAlign::Right, Style::CompactFit);
    auto* slider = progress->AddComponent<DeltaSlider>();
    // Only the first bar has a visible track. The other two have transparent backgrounds, since an
    // opaque one would cover whatever lies beneath it in the shared rectangle.
    slider->NegativeDeltaSlider = Bar(progress, "Loss", Palette::PointsLoss, Palette::PointsTrack);
    slider->PositiveDeltaSlider = Bar(progress, "Gain", Palette::PointsGain, Palette::Transparent);
    slider->InitSlider = Bar(progress, "Init", Palette::Orange, Palette::Transparent);
    panel->DeltaPointsSlider = slider;

    // The width of 1400 matches the rows made by MakeReviewLine, so change both together. With
    // rows 176 high, the 450 of height shows about two and a half of them, and the rest are
    // reached by scrolling.
    panel->DecisionsGroup = Style::ScrollList(page, "Decisions", {140, 340, 1400, 450}, 12).Content;
    // This is the function itself, not a finished node, so the panel can make a new row whenever
    // it needs one.
    panel->ReviewItemTemplate = MakeReviewLine;

    panel->Rate = Style::Label(page, "Rate", "", {160, 830, 900, 80}, 44, Palette::Text, TextAlign::Left,
                               Style::CompactFit, Weight::Bold);
    panel->ContinueButton = Style::TextButton(page, "Continue", "GAME_END_CONTINUE_BUTTON", {1160, 820, 380, 100},
                                              Style::ButtonKind::Primary, ControlLook)
                                .Root;
    // The back key does the same as Continue, the only button built on this screen.
    OnBack(overlay, panel->ContinueButton);
    return panel;
}

Engine::Node* CallButton(Engine::Node* screen, const std::string& name, const std::string& icon,
                         const std::string& captionKey, Engine::Rect rect) {
    // The corner radius is half the width, which makes a circle only when the rectangle is square,
    // as both callers pass.
    Engine::Node* button =
        Style::Panel(screen, name, "Sprites/UI/Buttons/Round/Red", rect, Palette::CallButton, rect.w / 2);
    // Sized as shares of the button: at 140 the icon is 84 square, starts at 28 and 19.6, and so
    // is centred across but sits above the middle.
    Style::Panel(button, "Icon", icon, {rect.w * 0.2f, rect.h * 0.14f, rect.w * 0.6f, rect.h * 0.6f}, Palette::Text,
                 24);
    // The caption sits on its own dark plate: the courts behind it run from dark wood to light sand.
    Engine::Node* plate = Style::Box(button, "LabelBack", {-40, rect.h + 4, rect.w + 80, 44}, Palette::ClockBack, 14);
    // The plate reaches 40 past each side of the button, so at 140 it is 220 wide. The label
    // leaves 8 at both ends, which gives 204, the same as the width plus 64.
    Style::KeyLabel(plate, "Label", captionKey, {8, 0, rect.w + 64, 44}, 28, Palette::Text, TextAlign::Center,
                    Style::CompactFit, Weight::Bold);
    // Hidden until there is something to offer; the node is passed to a controller as its Button.
    button->SetActive(false);
    return button;
}

// The offer's countdown on the button's face, inside its rim.
template <class Offer> void AddOfferCountdown(Engine::Node* button, const Offer* offer) {
    // Measured from the node's current size, so the button needs its rectangle first. At 140 the
    // radius is 58, and dots of 11 reach out to 63.5, inside the edge at 70.
    const float radius = button->size.x / 2 - 12;
    CountdownRing* ring = AddCountdownRing(button, radius, 11);
    // Holds a plain pointer that is read every frame while the ring is shown, so the offer has to
    // live at least as long as the ring. The template needs nothing from the offer's type but
    // OfferLeft.
    ring->Left = [offer] { return offer->OfferLeft(); };
}

} // namespace

FoulSceneNodes BuildFoulScene(Engine::Node* screen, const Simulation::MatchContext& match) {
    FoulSceneNodes nodes;
    nodes.Whistles = screen->AddComponent<FoulWhistleIcons>();
    Engine::Node* injury =
        CallButton(screen, "InjuryCall", "Sprites/Icons/Injury", "INJURY_CALL_BUTTON", {1740, 690, 140, 140});
    // The injury controller is created here on the button's own node, whereas the back-court
    // controller already exists in the match and only receives its button.
    nodes.InjuryButton = injury->AddComponent<Simulation::InjuryButtonController>();
    nodes.InjuryButton->Match = match;
    nodes.InjuryButton->Button = injury;
    AddOfferCountdown(injury, nodes.InjuryButton);
    nodes.BackCourtButton =
        CallButton(screen, "BackCourtCall", "Sprites/Icons/BackCourt", "BACK_COURT_CALL_BUTTON", {1740, 870, 140, 140});
    // A match may have no back-court controller. The button is then still built and returned, but
    // it gets no ring and stays hidden as far as this builder is concerned.
    if (Simulation::BackCourtButtonController* backCourt = match.BackCourt) {
        backCourt->Button = nodes.BackCourtButton;
        AddOfferCountdown(nodes.BackCourtButton, backCourt);
    }
    nodes.FoulOverlay = BuildFoulOverlay(screen);
    nodes.GameEndOverview = BuildGameEndOverview(screen);
    return nodes;
}

} // namespace Core::UI
