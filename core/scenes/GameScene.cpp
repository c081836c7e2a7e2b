/*
 * Builds the career hub as a node tree in a 1920-wide layout: a top bar, a next-game card on the
 * left, a grid of nine tiles on the right, and the panels, dialog and notices that open over them.
 * BuildGameScene creates the HomeGameController first, and the helpers store the labels and icons
 * they make in its fields. The text labels with changing figures start empty, so the controller
 * has to fill them. Buttons keep raw pointers in their listeners, which is why the panels are
 * created before the tiles are wired. BeginScreenScene and FinishScreenScene bracket the whole
 * build.
 */
#include "core/audio/ButtonClickBase.h"
#include "core/navigation/SceneLoader.h"
#include "core/scenes/GamePanels.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/ScreenScene.h"
#include "core/ui/BackKey.h"
#include "core/ui/ConfirmationDialog.h"
#include "core/ui/Palette.h"
#include "core/ui/RulesPanel.h"
#include "core/ui/Style.h"
#include "core/ui/TextComponent.h"
#include "core/ui/hub/AchievementsOverlayPanel.h"
#include "core/ui/hub/EmailsOverlayPanel.h"
#include "core/ui/hub/GoalsOverlayPanel.h"
#include "core/ui/hub/HomeGameController.h"
#include "core/ui/hub/MatchGameButton.h"
#include "core/ui/hub/NewspaperOverlayPanel.h"
#include "core/ui/hub/SeasonOverlayPanel.h"
#include "core/ui/hub/SectionButtons.h"
#include "core/ui/hub/ShopOverlayPanel.h"
#include "core/ui/hub/SocialNetworkPanel.h"
#include "core/ui/hub/StatisticsOverlayPanel.h"
#include "core/ui/hub/WorldCupOverlayPanel.h"
#include "core/ui/menu/SettingsMenuController.h"
#include "engine/Node.h"

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;
using Engine::Node;
using Engine::TextAlign;

// A small figure of the top bar: a glyph and its number.
Node* Chip(Node* parent, const std::string& name, const std::string& glyph, Engine::Rect rect) {
    // A corner radius of half the height gives the chip round ends: 38 for the 76 high chips of
    // the top bar.
    Node* chip = Style::Box(parent, name, rect, Palette::NavyDark.WithAlpha(0.8f), rect.h / 2);
    // The glyph is centred in the height: in a chip 76 high it starts at (76 - 48) / 2 = 14.
    Style::Picture(chip, "Icon", glyph, {18, (rect.h - 48) / 2, 48, 48});
    // The number starts at 76, clear of the glyph that ends at 18 + 48 = 66, and leaves 20 free at
    // the right end: in the 304 wide money chip it runs from 76 to 284.
    Node* value = Style::Label(chip, "Value", "", {76, 0, rect.w - 96, rect.h}, Style::BodySize, Palette::White);
    // Money reaches 1,000,000,000: the figure shrinks rather than being cut.
    value->GetText()->wrap = false;
    value->GetText()->minFontScale = 0.7f;
    // Returns the number's label rather than the chip, because that is what the controller writes
    // to. A caller that needs the chip itself goes through GetParent().
    return value;
}

// Positions below are relative to the bar. The save button calls the controller and the menu
// button calls the loader through captured raw pointers, so both objects have to live as long as
// the buttons do.
void AddTopBar(Node* root, UI::HomeGameController* home, SceneLoader* loader) {
    Node* bar = Style::Picture(root, "TopBar", "Sprites/UI/Panels/Header", {0, 0, 1920, 150}, false);
    // Without the header sprite the image becomes a plain navy strip, which keeps the white text
    // readable.
    if (!bar->GetImage()->sprite) bar->GetImage()->color = Palette::NavyDark;
    // On a wider screen the bar runs from edge to edge, the player on the left and the figures and the controls on
    // the right.
    bar->fillCanvas = true;
    // The horizontal edge is None because fillCanvas already spans the width, so just the vertical
    // position is pinned.
    bar->KeepToEdge(Engine::Edge::None, Engine::Edge::Start);
    // A square of 112 with a radius of 56 is a circle. The icon inside is inset by 4 on each side,
    // which leaves a thin rim of the box's colour round it.
    Node* avatar = Style::Box(bar, "Avatar", {40, 19, 112, 112}, Palette::NavyLighter, 56);
    home->PlayerIcon = Style::Picture(avatar, "Icon", "", {4, 4, 104, 104});
    home->PlayerIcon->GetImage()->color = Palette::White;
    avatar->KeepToEdge(Engine::Edge::Start);
    // The name and the level share one column from 176 to 896, which ends 10 before the money chip
    // at 906.
    home->PlayerNameLabel =
        Style::Label(bar, "PlayerNameLabel", "", {176, 18, 720, 64}, Style::HeadingSize, Palette::White);
    // The name is shown as plain text, so markup characters in it appear as they are and cannot
    // change the label's look.
    home->PlayerNameLabel->GetText()->rich = false;
    home->PlayerNameLabel->GetText()->bold = true;
    home->PlayerNameLabel->GetText()->wrap = false;
    home->PlayerNameLabel->GetText()->minFontScale = 0.5f; // 24 wide letters still end before the money
    home->LevelLabel = Style::Label(bar, "LevelLabel", "", {176, 84, 720, 48}, Style::SmallSize, Palette::OrangeLight);
    home->PlayerNameLabel->KeepToEdge(Engine::Edge::Start);
    home->LevelLabel->KeepToEdge(Engine::Edge::Start);
    // The right-hand group runs from left to right: money 906 to 1210, subscribers 1226 to 1516,
    // save from 1536 and menu from 1660 to 1768. A wider figure has to take its room from a
    // neighbour.
    home->MoneyLabel = Chip(bar, "Money", "Sprites/UI/Glyphs/Coin", {906, 37, 304, 76});
    home->SubscribersLabel = Chip(bar, "Subscribers", "Sprites/UI/Glyphs/People", {1226, 37, 290, 76});
    Node* save = Style::IconButton(bar, "SaveButton", "Sprites/Icons/Hub/Save", {1536, 21, 108, 108},
                                   Style::ButtonKind::Secondary, true, Style::ClickSound::Save)
                     .Root;
    save->GetButton()->AddListener([home] { home->SaveGame(); });
    Node* menu = Style::IconButton(bar, "MenuButton", "Sprites/Icons/Hub/Home", {1660, 21, 108, 108}).Root;
    menu->GetButton()->AddListener([loader] { loader->LoadMainMenu(); });
    // The hub's fallback for the back key is the menu button, so the key and the button lead to
    // the same place.
    UI::OnBackFallback(menu, menu);
    // The two fields hold labels inside the chips, so their parents are pinned. Pinning the labels
    // themselves would pull the numbers out of their boxes on a wider screen.
    for (Node* right : {home->MoneyLabel->GetParent(), home->SubscribersLabel->GetParent(), save, menu})
        right->KeepToEdge(Engine::Edge::End);
}

// Builds the card and hands its changing parts to the controller. Positions are relative to the
// card, which is 760 wide with a margin of about 40, so full-width rows are 680 wide.
void AddNextGame(Node* root, UI::HomeGameController* home) {
    Node* card = Style::Card(root, "NextGamePanel", {48, 186, 760, 846}, Palette::Navy);
    home->NextGamePanel = card;
    Style::KeyLabel(card, "Caption", "NEXT_GAME_CAPTION", {40, 28, 560, 48}, Style::SmallSize, Palette::Orange)
        ->GetText()
        ->bold = true;
    home->NextGameKindLabel = Style::Label(card, "NextGameKindLabel", "", {40, 76, 560, 110}, 40, Palette::White);
    home->NextGameKindLabel->GetText()->valign = Engine::TextVAlign::Top;
    home->RegionIcon = Style::Picture(card, "RegionIcon", "", {620, 30, 104, 104});
    home->RegionIcon->GetImage()->color = Palette::White;

    Node* shirts = card->AddChild("Shirts");
    // The group is centred in the card, 40 + 680 + 40 = 760, and what it holds mirrors round its
    // middle at 340: the discs have their centres at 160 and 520, and the versus label spans 260
    // to 420.
    shirts->SetRect(40, 200, 680, 180);
    // Light discs behind the shirts, so a black or navy shirt still stands out.
    Style::Box(shirts, "HomeDisc", {70, 0, 180, 180}, Palette::NavyLighter, 90);
    // Both discs are added before the shirts, because later siblings are drawn on top. Each shirt
    // is 140 wide in a disc of 180, so it sits 20 in from the disc's edges.
    Style::Box(shirts, "AwayDisc", {430, 0, 180, 180}, Palette::NavyLighter, 90);
    home->HomeShirt = Style::Picture(shirts, "HomeShirt", "Sprites/UI/Glyphs/TeamColor", {90, 20, 140, 140});
    Style::KeyLabel(shirts, "Versus", "VERSUS_LABEL", {260, 0, 160, 180}, 56, Palette::Orange, TextAlign::Center)
        ->GetText()
        ->bold = true;
    home->AwayShirt = Style::Picture(shirts, "AwayShirt", "Sprites/UI/Glyphs/TeamColor", {450, 20, 140, 140});
    home->NextGameTeamsLabel =
        Style::Label(card, "NextGameTeamsLabel", "", {40, 396, 680, 150}, 52, Palette::White, TextAlign::Center);
    home->NextGameTeamsLabel->GetText()->bold = true;
    Style::Picture(card, "ViewersIcon", "Sprites/UI/Glyphs/People", {40, 576, 52, 52});
    home->ViewersLabel = Style::Label(card, "ViewersLabel", "", {108, 566, 372, 72}, Style::BodySize, Palette::Muted);
    Node* rules = Style::TextButton(card, "RulesButton", "RULES_BUTTON", {490, 556, 230, 96},
                                    Style::ButtonKind::Secondary, Style::CompactButton)
                      .Root;
    // The rules panel is built after this card, so there is no pointer to capture yet. It is
    // looked up by name at the click, and the click does nothing when no such node is found.
    rules->GetButton()->AddListener([root] {
        if (Node* panel = root->FindChild("RulesPanel")) panel->SetActive(true);
    });

    Node* match = Style::TextButton(card, "MatchGameButton", "MATCH_BUTTON", {40, 676, 680, 134}).Root;
    Style::Picture(match, "Ball", "Sprites/Icons/Hub/Match", {36, 23, 80, 80});
    // The component lives on the button's own node, and the listener below just forwards the click
    // to it.
    auto* matchButton = match->AddComponent<UI::MatchGameButton>();
    match->GetButton()->AddListener([matchButton] { matchButton->GoToMatchDay(); });
}

// Adds the given component to a tile and hangs a badge on the tile as its Notification. The
// component is returned for the season tile, whose listener asks it which panel to open; the other
// callers ignore the result.
template <class Button> Button* Section(Node* tile) {
    auto* button = tile->AddComponent<Button>();
    button->Notification = Style::Badge(tile, 60);
    return button;
}

} // namespace

// The order of the build is also the drawing order: the bar, the card and the tiles come first,
// then the panels, the dialog and the notices that have to cover them.
void BuildGameScene(Engine::Scene& scene) {
    SceneServices services = BeginScreenScene(scene, "Sprites/Backgrounds/Hub", 0);
    Node* root = scene.Root();
    SceneLoader* loader = services.Loader;
    auto* home = root->AddChild("HomeGameController")->AddComponent<UI::HomeGameController>();
    AddTopBar(root, home, loader);
    AddNextGame(root, home);

    Node* sections = root->AddChild("Sections");
    // The grid starts 40 to the right of the card (48 + 760 + 40 = 848), shares its top and
    // height, and ends at 1872, which leaves the same 48 at the right as the card has at the left.
    sections->SetRect(848, 186, 1024, 846);
    // Three columns take 3 x 325 + 2 x 24 = 1023 of the 1024 available, and three rows take 3 x
    // 266 + 2 x 24 = 846, the full height.
    const float w = 325, h = 266, gap = 24;
    // Slots count from the left, row by row. Slot 5 is column 5 % 3 = 2 and row 5 / 3 = 1, so it
    // lands at 698, 290. The division has to stay in integers: converting i to float first would
    // give fractional rows.
    auto at = [&](int i) { return Engine::Rect{float(i % 3) * (w + gap), float(i / 3) * (h + gap), w, h}; };
    Node* emails = Style::TileButton(sections, "EmailsButton", "Sprites/Icons/Hub/Inbox", "INBOX_BUTTON", at(0)).Root;
    Node* news = Style::TileButton(sections, "NewsButton", "Sprites/Icons/Hub/News", "NEWS_BUTTON", at(1)).Root;
    // All the parts of this tile are kept, not just the root, because the controller also takes
    // its icon and caption.
    Style::ButtonParts seasonParts =
        Style::TileButton(sections, "SeasonButton", "Sprites/Icons/Hub/Season", "SEASON_BUTTON", at(2));
    Node* season = seasonParts.Root;
    Node* goals = Style::TileButton(sections, "GoalsButton", "Sprites/Icons/Hub/Goals", "GOALS_BUTTON", at(3)).Root;
    Node* social =
        Style::TileButton(sections, "SocialNetworkButton", "Sprites/Icons/Hub/Social", "SOCIAL_BUTTON", at(4)).Root;
    Node* shop = Style::TileButton(sections, "ShopButton", "Sprites/Icons/Hub/Shop", "SHOP_BUTTON", at(5)).Root;
    Node* statistics =
        Style::TileButton(sections, "StatisticsButton", "Sprites/Icons/Hub/Statistics", "STATISTICS_BUTTON", at(6))
            .Root;
    Node* achievements = Style::TileButton(sections, "AchievementsButton", "Sprites/Icons/Hub/Achievements",
                                           "ACHIEVEMENTS_BUTTON", at(7))
                             .Root;
    Node* settings =
        Style::TileButton(sections, "SettingsButton", "Sprites/Icons/Hub/Settings", "SETTINGS_BUTTON", at(8)).Root;
    home->SeasonButtonIcon = seasonParts.Icon;
    home->SeasonButtonLabel = seasonParts.Caption;

    // The shop, statistics and settings tiles get no such component, and with it no badge.
    Section<UI::EmailsButton>(emails);
    Section<UI::NewsButton>(news);
    auto* seasonButton = Section<UI::SeasonButton>(season);
    Section<UI::GoalsButton>(goals);
    Section<UI::SocialNetworkButton>(social);
    Section<UI::AchievementsButton>(achievements);

    // The panels come after the tiles, so that an open one covers them, and before the listeners,
    // which capture these pointers.
    auto* emailsPanel = HubPanels::AddEmails(root);
    auto* newspaper = HubPanels::AddNewspaper(root);
    auto* seasonPanel = HubPanels::AddSeason(root);
    auto* cupPanel = HubPanels::AddWorldCup(root);
    auto* goalsPanel = HubPanels::AddGoals(root);
    auto* socialPanel = HubPanels::AddSocialNetwork(root);
    auto* shopPanel = HubPanels::AddShop(root);
    auto* statisticsPanel = HubPanels::AddStatistics(root);
    auto* achievementsPanel = HubPanels::AddAchievements(root);
    UI::BuildRulesPanel(root);

    emails->GetButton()->AddListener([emailsPanel] { emailsPanel->Show(); });
    news->GetButton()->AddListener([newspaper] { newspaper->Show(); });
    // Click() on the tile's component makes the choice: true opens the cup panel, false the season
    // panel. Both panels exist from the start, so the choice can change between clicks without
    // rebuilding anything.
    season->GetButton()->AddListener([seasonButton, seasonPanel, cupPanel] {
        if (seasonButton->Click())
            cupPanel->Show();
        else
            seasonPanel->Show();
    });
    goals->GetButton()->AddListener([goalsPanel] { goalsPanel->Show(); });
    social->GetButton()->AddListener([socialPanel] { socialPanel->Show(); });
    shop->GetButton()->AddListener([shopPanel] { shopPanel->Show(); });
    statistics->GetButton()->AddListener([statisticsPanel] { statisticsPanel->Show(); });
    achievements->GetButton()->AddListener([achievementsPanel] { achievementsPanel->Show(); });
    // ReturnScene is static, so it survives the change of scene and tells the settings screen
    // where to go back. It is set before the load, because the main menu sets the same field to
    // its own value.
    settings->GetButton()->AddListener([loader] {
        UI::SettingsMenuController::ReturnScene = SceneLoader::Game;
        loader->LoadSettings();
    });

    // Once per career: the goal is reached.
    Style::DialogParts end =
        Style::Dialog(root, "GameEndDialog", "GAME_END_DIALOG_TITLE", "OK_BUTTON", "", {1200, 700});
    // The cup takes the left 400, and the text runs from 420 to 1072 beside it.
    Style::Picture(end.Body, "Cup", "Sprites/Basketball/Images/Cup/Cup", {0, 0, 400, 225});
    Style::KeyLabel(end.Body, "Text", "GAME_END_DIALOG_TEXT", {420, 0, 652, 340});
    home->GameEndDialog = AttachDialog<UI::ConfirmationDialog>(end);
    Node* change = Style::Box(root, "LevelChangeNotice", {0, 0, 1200, 360}, Palette::NavyDark, 32);
    // The rect above gives just a size at the origin. The anchor then centres the notice, whatever
    // the width of the canvas.
    change->Anchor({0.5f, 0.5f}, {0, 0}, {1200, 360});
    home->LevelChangeTitle =
        Style::Label(change, "Title", "", {48, 24, 1104, 80}, Style::HeadingSize, Palette::OrangeLight);
    home->LevelChangeTitle->GetText()->bold = true;
    home->LevelChangeText = Style::Label(change, "Text", "", {48, 110, 1104, 230});
    // The pop of 0.4 s plays on the trigger "Activate". Showing the node and firing the trigger
    // are separate steps, and neither happens here.
    change->AddAnimator().BindTrigger("Activate", Engine::Animator::Effect::Pop, 0.4f);
    change->SetActive(false);
    home->LevelChangeNotice = change;

    Node* notice = Style::Box(root, "SaveNotice", {0, 0, 720, 96}, Palette::Good, 48);
    // The anchor is the middle of the bottom edge, and the negative offset lifts the notice above
    // it.
    notice->Anchor({0.5f, 1}, {0, -96}, {720, 96});
    home->SaveNoticeText =
        Style::Label(notice, "Text", "", {24, 0, 672, 96}, Style::BodySize, Palette::White, TextAlign::Center);
    home->SaveNoticeText->GetText()->bold = true;
    notice->AddAnimator().BindTrigger("Activate", Engine::Animator::Effect::Pop, 0.4f);
    notice->SetActive(false);
    home->SaveNotice = notice;

    // Takes the same services that BeginScreenScene returned and comes after the last node has
    // been added.
    FinishScreenScene(services);
}

} // namespace Core
