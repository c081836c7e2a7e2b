/*
 * Builds the node trees of the hub's career panels and ties them to the components that run them.
 * Each public builder first calls AddPanel, which makes the holder, the component and the overlay
 * and fills an OverlayParts, then lays out children at fixed coordinates under parts.Body, or
 * under parts.Panel for what sits outside the body. The nodes that must change later are stored in
 * the component's fields, so a builder has done its work once the fields are set. Longer content
 * is split with PagedPanel, and the shop and the achievements make one card for each named
 * catalogue entry. Elements that replace one another share the same area, and the builder hides
 * those that must not show at first.
 */
#include "core/scenes/GamePanels.h"

#include "core/scenes/GamePanelParts.h"
#include "core/scenes/ScreenScene.h"

#include "core/audio/ButtonClickBase.h"
#include "core/career/AchievementsData.h"
#include "core/career/ShopData.h"
#include "core/competitions/SeasonTable.h"
#include "core/competitions/SeasonTableCell.h"
#include "core/ui/PagedPanel.h"
#include "core/ui/Palette.h"
#include "core/ui/hub/AchievementItem.h"
#include "core/ui/hub/AchievementItemInfoDialog.h"
#include "core/ui/hub/AchievementsOverlayPanel.h"
#include "core/ui/hub/GoalsOverlayPanel.h"
#include "core/ui/hub/NewspaperOverlayPanel.h"
#include "core/ui/hub/PlayoffRoundPair.h"
#include "core/ui/hub/SeasonOverlayPanel.h"
#include "core/ui/hub/ShopBuyDialog.h"
#include "core/ui/hub/ShopItemObject.h"
#include "core/ui/hub/ShopOverlayPanel.h"
#include "core/ui/hub/StatisticsOverlayPanel.h"
#include "core/ui/hub/WorldCupObjects.h"
#include "core/ui/hub/WorldCupOverlayPanel.h"
#include "engine/Node.h"

namespace Core::HubPanels {

using namespace Parts;
using Engine::TextAlign;

// Lays the newspaper out as one sheet covering the whole body, with the headline and article as
// labels on it. The inner widths of BodyWidth - 96 leave a margin of 48 on both sides.
UI::NewspaperOverlayPanel* AddNewspaper(Node* root) {
    // AddPanel fills this through a reference, so Body, Panel and Title can be used after that
    // call and not before. The other builders follow the same order.
    Style::OverlayParts parts;
    auto* panel = AddPanel<UI::NewspaperOverlayPanel>(root, "NewspaperPanel", "NEWSPAPER_TITLE", parts);
    Node* paper = Style::Box(parts.Body, "Paper", {0, 0, BodyWidth, BodyHeight}, Palette::Paper, 20);
    Style::KeyLabel(paper, "Masthead", "NEWSPAPER_MASTHEAD", {48, 24, 900, 80}, 56, Palette::Navy)->GetText()->bold =
        true;
    Style::Box(paper, "Rule", {48, 112, BodyWidth - 96, 6}, Palette::Navy, 0);
    panel->Title = Style::Label(paper, "Title", "", {48, 140, BodyWidth - 96, 150}, 52, Palette::InkHeadline);
    panel->Title->GetText()->bold = true;
    Style::Box(paper, "ThinRule", {48, 300, BodyWidth - 96, 2}, Palette::Muted, 0);
    // The text box runs from 320 to 710, which leaves 30 below it on the 740 high sheet. Top
    // alignment makes a short article start right under the thin rule instead of floating in the
    // box.
    panel->Content = Style::Label(paper, "Content", "", {48, 320, BodyWidth - 96, 390}, 38, Palette::InkBody);
    panel->Content->GetText()->valign = Engine::TextVAlign::Top;

    // The popup hangs on the panel frame rather than on the paper, so its place is measured from
    // the frame. Its label is laid out for the 560 width passed to Anchor (36 + 488 + 36), not for
    // the 640 in the picture's own rectangle.
    Node* popup = Style::Picture(parts.Panel, "BreakingNewsPopup", "Sprites/UI/Banners/Breaking", {0, 0, 640, 130});
    popup->Anchor({1, 0}, {-400, 230}, {560, 114});
    popup->rotation = -4;
    Style::KeyLabel(popup, "Label", "BREAKING_NEWS_LABEL", {36, 8, 488, 90}, 44, Palette::White, TextAlign::Center)
        ->GetText()
        ->bold = true;
    // The trigger name comes from the panel class, so the binding here and the code that fires it
    // share one constant. The popup starts inactive and is handed to the panel, which can then
    // show it.
    popup->AddAnimator().BindTrigger(UI::NewspaperOverlayPanel::PopupTrigger, Engine::Animator::Effect::Pop, 0.6f);
    popup->SetActive(false);
    panel->BreakingNewsPopup = popup;
    return panel;
}

namespace {

// Sets the slot on a page, the page of an item and the page count together. The card grid assumes
// five columns, so ten items make two rows ending at 2 * 290 + 30 = 610; fifteen would make a
// third row ending at 930, past the body's 740.
constexpr int ShopItemsPerPage = 10;

// Builds one shop card. `index` is the place in the whole catalogue, and the caller must pass the
// page that matches it. For index 17 the slot is 7, so the card goes to column 2 of row 1, at x =
// 632 and y = 320. Five columns take 5 * 286 + 4 * 30 = 1550 of the body's 1552.
void ShopItemCard(Node* page, const std::string& name, int index) {
    const float w = 286, h = 290, gap = 30;
    int slot = index % ShopItemsPerPage;
    Node* card = Style::Card(page, name, {float(slot % 5) * (w + gap), float(slot / 5) * (h + gap), w, h});
    // The button has to be added before GetButton is used at the end of this function to attach
    // the listener.
    card->AddButton();
    card->AddComponent<Audio::ButtonClick>();
    auto* item = card->AddComponent<UI::ShopItemObject>();
    // The catalogue name does several jobs: it is the node's name, the item's identity, the
    // sprite's file name and the stem of the title key. Renaming an item therefore also means
    // renaming its picture and its translation key.
    item->Name = name;
    item->Icon = Style::Picture(card, "Icon", "Sprites/Shop/" + name, {63, 16, 160, 160});
    Style::KeyLabel(card, "Name", name + "_TITLE", {12, 178, w - 24, 56}, 34, Palette::White, TextAlign::Center)
        ->GetText()
        ->bold = true;
    Style::Picture(card, "Coin", "Sprites/UI/Glyphs/Coin", {24, 238, 40, 40});
    item->CostLabel =
        Style::Label(card, "Cost", "", {70, 234, w - 94, 48}, 34, Palette::OrangeLight, TextAlign::Center);
    item->Check = Style::Picture(card, "Check", "Sprites/UI/Glyphs/CheckBadge", {w - 76, 12, 64, 64});
    item->Check->SetActive(false);
    // The listener holds a plain pointer to the item, which is a component of the same card that
    // carries the button.
    card->GetButton()->AddListener([item] { item->ShowInfo(); });
}

// Builds the purchase dialog directly under `root`, beside the shop panel and not inside it. The
// title and the buy button are those that the dialog frame already made; the rest is added to its
// body.
void AddBuyDialog(Node* root) {
    Style::DialogParts parts = Style::Dialog(root, "ShopBuyDialog", "", "BUY_BUTTON", "CLOSE_BUTTON");
    auto* dialog = AttachDialog<UI::ShopBuyDialog>(parts);
    Node* iconBack = Style::Box(parts.Body, "IconBack", {0, 10, 240, 240}, Palette::NavyLighter, 32);
    dialog->Icon = Style::Picture(iconBack, "Icon", "", {20, 20, 200, 200});
    dialog->Icon->GetImage()->color = Palette::White;
    dialog->Title = parts.Title;
    dialog->Description = Style::Label(parts.Body, "Description", "", {280, 0, 792, 250});
    dialog->Description->GetText()->valign = Engine::TextVAlign::Top;
    dialog->Profit = Style::Label(parts.Body, "Profit", "", {280, 260, 792, 60}, Style::SmallSize, Palette::Good);
    dialog->Cost = Style::Label(parts.Body, "Cost", "", {0, 300, 1072, 70}, Style::HeadingSize, Palette::OrangeLight);
    dialog->Cost->GetText()->bold = true;
    dialog->BuyButton = parts.Ok;
    // Shares the row at y = 300 with the cost. The cost label spans all 1072 units, while this
    // message takes the part from 560 to 1072 and is aligned right, so a long cost text would run
    // into it once the message is shown.
    dialog->NotEnoughMoney = Style::KeyLabel(parts.Body, "NotEnoughMoney", "SHOP_NOT_ENOUGH_MONEY", {560, 300, 512, 70},
                                             Style::BodySize, Palette::Text, TextAlign::Right);
    dialog->NotEnoughMoney->SetActive(false);
}

} // namespace

// Gathers the item names first, since the page count must be known before the pages are made and
// the pages must exist before cards are placed on them.
UI::ShopOverlayPanel* AddShop(Node* root) {
    Style::OverlayParts parts;
    auto* panel = AddPanel<UI::ShopOverlayPanel>(root, "ShopPanel", "SHOP_TITLE", parts);
    // The money sits in the panel's header, beside its title, so the catalogue gets the whole body.
    panel->MoneyAvailableLabel = Style::Label(parts.Panel, "MoneyAvailableLabel", "", {700, 50, 780, 72}, 40,
                                              Palette::OrangeLight, TextAlign::Right);
    panel->MoneyAvailableLabel->GetText()->bold = true;
    // Null entries and entries without a name are dropped here, so the indices used below have no
    // gaps and no card is made without a name. The names are copied into the list, so nothing
    // depends on the local catalogue after the lambda returns.
    const auto names = [] {
        std::vector<std::string> list;
        ShopData catalogue;
        for (ShopItemBase* item : catalogue.GetItems())
            if (item && item->Name) list.push_back(*item->Name);
        return list;
    }();
    // Division rounded up: 10 names give (10 + 9) / 10 = 1 page, 11 give 2, and an empty list
    // gives 0. With no names the loop below does not run, so page 0 is never asked for.
    int pageCount = int((names.size() + ShopItemsPerPage - 1) / ShopItemsPerPage);
    auto* pages = UI::PagedPanel::Create(parts.Body, {0, 0, BodyWidth, BodyHeight}, pageCount);
    for (std::size_t i = 0; i < names.size(); ++i)
        ShopItemCard(pages->Page(int(i) / ShopItemsPerPage), names[i], int(i));
    // The dialog is added once for the whole shop, not once per card.
    AddBuyDialog(root);
    return panel;
}

// Makes two pages, the referee's level on the first and the point rules on the second. The first
// page holds two alternative blocks under the level card, one for progress to the next level and
// one for the highest level.
UI::GoalsOverlayPanel* AddGoals(Node* root) {
    Style::OverlayParts parts;
    auto* panel = AddPanel<UI::GoalsOverlayPanel>(root, "GoalsPanel", "GOALS_TITLE", parts);
    auto* pages = UI::PagedPanel::Create(parts.Body, {0, 0, BodyWidth, BodyHeight}, 2);
    Node* level = pages->Page(0);
    Node* card = Style::Card(level, "LevelCard", {0, 0, BodyWidth, 260}, Palette::NavyDark);
    Style::Picture(card, "Icon", "Sprites/Icons/Hub/Goals", {40, 50, 160, 160});
    panel->LevelDescriptionLabel = Style::Label(card, "LevelDescriptionLabel", "", {240, 20, BodyWidth - 280, 220}, 40);

    Node* next = level->AddChild("NextLevelPanel");
    next->SetRect(0, 300, BodyWidth, 300);
    panel->NextLevelPanel = next;
    panel->NextLevelPointsLabel =
        Style::Label(next, "NextLevelPointsLabel", "", {0, 0, BodyWidth, 70}, Style::HeadingSize, Palette::OrangeLight);
    // The panel keeps the node that carries the slider, not the slider itself. The colours are set
    // here, while the progress value is left to other code.
    Node* slider = next->AddChild("NextLevelPointsSlider");
    slider->SetRect(0, 100, BodyWidth, 56);
    auto& bar = slider->AddSlider();
    bar.fill = Palette::Orange;
    bar.background = Palette::NavyDark;
    panel->NextLevelPointsSlider = slider;
    Style::KeyLabel(next, "Hint", "NEXT_LEVEL_HINT", {0, 180, BodyWidth, 100}, Style::BodySize, Palette::Muted);

    // Uses the same rectangle as NextLevelPanel, so both must not be active at once. This one
    // starts hidden and the other visible; code that switches them has to change both.
    Node* top = level->AddChild("HighestLevelPanel");
    top->SetRect(0, 300, BodyWidth, 300);
    Style::Picture(top, "Cup", "Sprites/Icons/Hub/Cup", {0, 20, 180, 180});
    Style::KeyLabel(top, "Text", "HIGHEST_LEVEL_TEXT", {220, 0, BodyWidth - 220, 220}, 40, Palette::Gold);
    top->SetActive(false);
    panel->HighestLevelPanel = top;

    Node* rules = pages->Page(1);
    Style::KeyLabel(rules, "Title", "POINT_RULES_TITLE", {0, 0, BodyWidth, 60}, 40, Palette::White)->GetText()->bold =
        true;
    // Holds the addresses of the panel's fields, so the loop can store each new label straight
    // into its field. This array and `names` are read with the same index and must stay in the
    // same order, or a label would end up in the wrong field.
    Node** labels[] = {&panel->FoulDescription, &panel->PersonalFoulDescription, &panel->TechnicalFoulDescription,
                       &panel->DisqualifyingFoulDescription};
    const char* names[] = {"FoulDescription", "PersonalFoulDescription", "TechnicalFoulDescription",
                           "DisqualifyingFoulDescription"};
    // Rows start at 76, 210, 344 and 478. With a height of 118 there are 16 units between them,
    // and the last one ends at 594 + 2 = 596.
    for (int i = 0; i < 4; ++i) {
        Node* row = Style::Card(rules, std::string(names[i]) + "Card", {0, 76 + float(i) * 134, BodyWidth, 118});
        *labels[i] = Style::Label(row, names[i], "", {32, 0, BodyWidth - 64, 118}, Style::BodySize);
    }
    return panel;
}

namespace {

// The league table: a position badge, the team and its points on each row, laid out as the table fills.
Core::SeasonTable* AddTable(Node* page) {
    // The header stays outside the scrolling view, so it remains in place as the rows move. Its
    // columns use the same x positions as the cells below (0, 150 and BodyWidth - 260), and a
    // change to one must be made to the other.
    Node* header = Style::Box(page, "Header", {0, 0, BodyWidth, 56}, Palette::NavyDark, 14);
    Style::KeyLabel(header, "Position", "TABLE_POSITION_HEADER", {0, 0, 120, 56}, Style::SmallSize, Palette::Muted,
                    TextAlign::Center);
    Style::KeyLabel(header, "Team", "TABLE_TEAM_HEADER", {150, 0, 1000, 56}, Style::SmallSize, Palette::Muted);
    Style::KeyLabel(header, "Points", "TABLE_POINTS_HEADER", {BodyWidth - 260, 0, 236, 56}, Style::SmallSize,
                    Palette::Muted, TextAlign::Right);
    // Starts 12 below the 56 high header and ends at 620. At 64 per row, a little over eight and a
    // half rows fit, and clipping hides the rest until it is scrolled into view.
    Node* view = page->AddChild("TableView");
    view->SetRect(0, 68, BodyWidth, 552);
    view->clipChildren = true;
    auto& scroll = view->AddScrollView();
    Node* table = view->AddChild("Table");
    // Starts with no height, because the cell factory below enlarges the node it fills as rows are
    // added. The scroll view uses this node as its content.
    table->size = {0, 0};
    scroll.content = table;
    auto* seasonTable = table->AddComponent<SeasonTable>();
    // Creates the next cell and works out its place from the number of cells the table already
    // has. Cells must therefore be requested in the order position, team, points, and each must be
    // in Cells() before the next request. With 7 cells present, 7 / 3 puts the new one in row 2 at
    // y = 128, and 7 % 3 = 1 makes it a team label.
    seasonTable->Cell = [seasonTable](Node* parent) {
        constexpr float RowHeight = 64;
        std::size_t index = seasonTable->Cells().size();
        float y = float(index / 3) * RowHeight;
        // Height is set from the row being filled, so the three cells of a row give the same
        // value. Row 2 gives 128 + 64 = 192.
        parent->size.y = y + RowHeight;
        Node* cell = nullptr;
        switch (index % 3) {
        // Each branch assigns `cell`, so it is not null when the component is added below. The 8
        // taken off the row height is the gap between rows.
        case 0:
            // The position in a badge of its own: one node, so clearing the table removes it whole.
            cell = Style::Box(parent, "Position", {0, y, 120, RowHeight - 8}, Palette::NavyLighter, 16);
            cell->AddText().fontSize = Style::SmallSize;
            cell->GetText()->align = TextAlign::Center;
            cell->GetText()->bold = true;
            break;
        case 1:
            cell = Style::Label(parent, "Team", "", {150, y, 1100, RowHeight - 8}, Style::BodySize);
            break;
        default:
            cell = Style::Label(parent, "Points", "", {BodyWidth - 260, y, 236, RowHeight - 8}, Style::BodySize,
                                Palette::OrangeLight, TextAlign::Right);
            cell->GetText()->bold = true;
            break;
        }
        return cell->AddComponent<SeasonTableCell>();
    };
    return seasonTable;
}

// Makes one playoff card at height `y` of its column. It starts inactive, so an undecided pair
// leaves no empty card until the panel's code turns it on.
UI::PlayoffRoundPair* PlayoffPair(Node* column, const std::string& name, float y) {
    Node* card = Style::Card(column, name, {0, y, 500, 134});
    auto* pair = card->AddComponent<UI::PlayoffRoundPair>();
    // Two long team names take two lines; the series score keeps its own line below them.
    pair->Title = Style::Label(card, "Title", "", {20, 4, 460, 86}, 34, Palette::White);
    pair->Title->GetText()->bold = true;
    pair->SeriesResult =
        Style::Label(card, "SeriesResult", "", {20, 88, 460, 42}, Style::SmallSize, Palette::OrangeLight);
    card->SetActive(false);
    return pair;
}

// Makes a bracket column with its heading in the top 56 units; pairs must be placed below that.
// The columns at 0, 526 and 1052 are 500 wide, so the last ends exactly at BodyWidth.
Node* BracketColumn(Node* page, const std::string& name, const std::string& titleKey, float x) {
    Node* column = page->AddChild(name);
    column->SetRect(x, 0, 500, 620);
    Style::KeyLabel(column, "Title", titleKey, {0, 0, 500, 56}, 36, Palette::Muted, TextAlign::Center)
        ->GetText()
        ->bold = true;
    return column;
}

} // namespace

UI::SeasonOverlayPanel* AddSeason(Node* root) {
    Style::OverlayParts parts;
    // The season's year is the panel's title; the match day sits beside it.
    auto* panel = AddPanel<UI::SeasonOverlayPanel>(root, "SeasonPanel", "", parts);
    panel->Year = parts.Title;
    panel->MatchDay =
        Style::Label(parts.Panel, "MatchDay", "", {700, 50, 780, 72}, 40, Palette::OrangeLight, TextAlign::Right);
    auto* pages = UI::PagedPanel::Create(parts.Body, {0, 0, BodyWidth, BodyHeight}, 2);
    panel->Table = AddTable(pages->Page(0));

    Node* playoffs = pages->Page(1);
    Node* quarter = BracketColumn(playoffs, "QuarterFinals", "QUARTER_FINALS_TITLE", 0);
    Node* semi = BracketColumn(playoffs, "SemiFinals", "SEMI_FINALS_TITLE", 526);
    Node* final = BracketColumn(playoffs, "Final", "FINAL_SERIES_TITLE", 1052);
    // The offsets centre each later round between the pairs that feed it. Quarter-final cards
    // start at 62 and 202, so their centres are 129 and 269; the first semi-final starts at 132
    // and has its centre at 199, halfway between. The final at 272 has its centre at 339, halfway
    // between 199 and 479.
    for (int i = 0; i < 4; ++i)
        panel->QuoterFinalPairs.push_back(PlayoffPair(quarter, "Pair" + std::to_string(i + 1), 62 + float(i) * 140));
    for (int i = 0; i < 2; ++i)
        panel->SemiFinalPairs.push_back(PlayoffPair(semi, "Pair" + std::to_string(i + 1), 132 + float(i) * 280));
    panel->FinalPair = PlayoffPair(final, "Pair", 272);
    // Lies across the area where the pairs appear. It is left active while the pairs start hidden,
    // so the page first shows this message under the column headings.
    panel->NoPlayoffsTitle = Style::KeyLabel(playoffs, "NoPlayoffsTitle", "NO_PLAYOFFS_TITLE", {0, 240, BodyWidth, 140},
                                             Style::HeadingSize, Palette::Muted, TextAlign::Center);
    return panel;
}

namespace {

// Builds one group card with four rows. They are added to Rows from top to bottom, so the index in
// that list is the place on screen, and the first two places have a lighter background. The last
// row ends at 96 + 3 * 112 + 100 = 532 of the card's 560.
UI::WorldCupGroupObject* CupGroup(Node* page, const std::string& name, float x) {
    Node* card = Style::Card(page, name, {x, 0, 760, 560}, Palette::NavyDark);
    auto* group = card->AddComponent<UI::WorldCupGroupObject>();
    group->Name = Style::Label(card, "Name", "", {32, 16, 696, 64}, 40, Palette::Gold);
    group->Name->GetText()->bold = true;
    for (int i = 0; i < 4; ++i) {
        Node* row = Style::Box(card, "Row" + std::to_string(i + 1), {24, 96 + float(i) * 112, 712, 100},
                               i < 2 ? Palette::NavyLighter : Palette::NavyLight, 18);
        auto* line = row->AddComponent<UI::WorldCupGroupRow>();
        line->Icon = Style::Picture(row, "Icon", "", {20, 17, 99, 66});
        line->Icon->GetImage()->color = Palette::White;
        line->CountryName = Style::Label(row, "CountryName", "", {140, 0, 380, 100}, Style::BodySize, Palette::White);
        line->Points = Style::Label(row, "Points", "", {520, 0, 172, 100}, Style::BodySize, Palette::OrangeLight,
                                    TextAlign::Right);
        group->Rows.push_back(line);
    }
    return group;
}

// Builds a heading with a game card under it. The component sits on the holder and not on the
// card, and it is the holder that is hidden, so heading and game appear and disappear together.
UI::WorldCupPlayoffPairObject* CupGame(Node* page, const std::string& name, const std::string& titleKey, float x,
                                       float y) {
    Node* holder = page->AddChild(name);
    holder->SetRect(x, y, 760, 230);
    Style::KeyLabel(holder, "Title", titleKey, {0, 0, 760, 56}, 36, Palette::Muted, TextAlign::Center)
        ->GetText()
        ->bold = true;
    Node* card = Style::Card(holder, "Game", {0, 64, 760, 150});
    auto* game = holder->AddComponent<UI::WorldCupPlayoffPairObject>();
    // The card is laid out as a mirror: flag, name, score, name, flag. The names and the score
    // meet at 324 and 436, and both flags keep 16 units from the card's edge, so widening one part
    // means moving those after it.
    game->FirstCountryIcon = Style::Picture(card, "FirstCountryIcon", "", {16, 43, 96, 64});
    game->FirstCountryName = Style::Label(card, "FirstCountryName", "", {124, 0, 200, 150}, 34, Palette::White);
    game->Score = Style::Label(card, "Score", "-", {324, 0, 112, 150}, 36, Palette::OrangeLight, TextAlign::Center);
    game->Score->GetText()->bold = true;
    game->SecondCountryName =
        Style::Label(card, "SecondCountryName", "", {436, 0, 200, 150}, 34, Palette::White, TextAlign::Right);
    game->SecondCountryIcon = Style::Picture(card, "SecondCountryIcon", "", {648, 43, 96, 64});
    for (Node* flag : {game->FirstCountryIcon, game->SecondCountryIcon})
        flag->GetImage()->color = Palette::White;
    holder->SetActive(false);
    return game;
}

} // namespace

UI::WorldCupOverlayPanel* AddWorldCup(Node* root) {
    Style::OverlayParts parts;
    auto* panel = AddPanel<UI::WorldCupOverlayPanel>(root, "WorldCupPanel", "", parts);
    panel->Title = parts.Title;
    auto* pages = UI::PagedPanel::Create(parts.Body, {0, 0, BodyWidth, BodyHeight}, 2);
    panel->GroupA = CupGroup(pages->Page(0), "GroupA", 0);
    panel->GroupB = CupGroup(pages->Page(0), "GroupB", 792);
    Node* knockout = pages->Page(1);
    // The knockout page is a grid of two by two: semi-finals on the left, bronze above the final
    // on the right. The order of the two push_back calls decides which semi-final has index 0.
    panel->SemiFinal.push_back(CupGame(knockout, "SemiFinal1", "CUP_SEMI_FINAL_TITLE", 0, 0));
    panel->SemiFinal.push_back(CupGame(knockout, "SemiFinal2", "CUP_SEMI_FINAL_TITLE", 0, 260));
    panel->Bronze = CupGame(knockout, "Bronze", "CUP_BRONZE_TITLE", 792, 0);
    panel->Final = CupGame(knockout, "Final", "CUP_FINAL_TITLE", 792, 260);
    // Covers the middle of the same area as the games. It starts active while the games start
    // hidden, and the hint at y = 530 stays clear of both, since the lower games end at 490.
    panel->NoGamesLabel = Style::KeyLabel(knockout, "NoGames", "CUP_KNOCKOUT_PENDING_LABEL",
                                          {120, 180, BodyWidth - 240, 160}, 40, Palette::White, TextAlign::Center);
    Style::KeyLabel(knockout, "Hint", "CUP_KNOCKOUT_HINT", {0, 530, BodyWidth, 80}, Style::SmallSize, Palette::Muted,
                    TextAlign::Center);
    return panel;
}

// Puts a profile card on the left and a grid of figures beside it. The icon and the name go into
// lists, so the panel can hold more than one of each.
UI::StatisticsOverlayPanel* AddStatistics(Node* root) {
    Style::OverlayParts parts;
    auto* panel = AddPanel<UI::StatisticsOverlayPanel>(root, "StatisticsPanel", "STATISTICS_TITLE", parts);
    auto* pages = UI::PagedPanel::Create(parts.Body, {0, 0, BodyWidth, BodyHeight}, 1);
    Node* page = pages->Page(0);
    Node* profile = Style::Card(page, "Profile", {0, 0, 480, 620}, Palette::NavyDark);
    Node* avatar = Style::Box(profile, "Avatar", {100, 36, 280, 280}, Palette::NavyLighter, 140);
    Node* icon = Style::Picture(avatar, "Icon", "", {10, 10, 260, 260});
    icon->GetImage()->color = Palette::White;
    panel->PlayerIcons.push_back(icon);
    // The player's name goes through Plain because it is free text: characters that look like
    // markup must appear as they are written.
    Node* name = Plain(Style::Label(profile, "PlayerName", "", {24, 332, 432, 70}, Style::HeadingSize, Palette::White,
                                    TextAlign::Center));
    name->GetText()->bold = true;
    panel->PlayerNameLabels.push_back(name);
    panel->RefereeStatusLabel =
        Style::Label(profile, "RefereeStatusLabel", "", {24, 420, 432, 80}, 34, Palette::Gold, TextAlign::Center);
    panel->JudgeKindLabel =
        Style::Label(profile, "JudgeKindLabel", "", {24, 510, 432, 80}, 34, Palette::Text, TextAlign::Center);

    // Describes one figure's card. Label is the address of a panel field, through which the loop
    // stores the label it creates; Name serves both that label and, with "Card" added, its card.
    struct Tile {
        const char* Name;
        const char* Icon;
        Node** Label;
    };
    Tile tiles[] = {{"TotalGamesLabel", "Sprites/Icons/Hub/Match", &panel->TotalGamesLabel},
                    {"AverageRatingLabel", "Sprites/UI/Glyphs/Star", &panel->AverageRatingLabel},
                    {"CorrectDecisionsLabel", "Sprites/UI/Glyphs/Check", &panel->CorrectDecisionsLabel},
                    {"WrongDecisionsLabel", "Sprites/UI/Glyphs/Close", &panel->WrongDecisionsLabel},
                    {"SubscribersLabel", "Sprites/UI/Glyphs/People", &panel->SubscribersLabel},
                    {"MoneyLabel", "Sprites/UI/Glyphs/Coin", &panel->MoneyLabel}};
    // The bound repeats the number of entries in `tiles`, so a new entry needs a new bound too.
    // Tiles fill two columns row by row: index 5 is in the right column of row 2, at y = 430, and
    // ends at 620, level with the profile card.
    for (int i = 0; i < 6; ++i) {
        const float w = 520, h = 190, x = 512 + float(i % 2) * (w + 20), y = float(i / 2) * (h + 25);
        Node* card = Style::Card(page, std::string(tiles[i].Name) + "Card", {x, y, w, h});
        Node* glyph = Style::Box(card, "IconBack", {24, 47, 96, 96}, Palette::NavyLighter, 48);
        Style::Picture(glyph, "Icon", tiles[i].Icon, {18, 18, 60, 60});
        *tiles[i].Label = Style::Label(card, tiles[i].Name, "", {140, 0, w - 160, h}, Style::BodySize, Palette::White);
    }
    return panel;
}

// Builds the pages of achievement cards and one dialog that is attached once for all of them.
UI::AchievementsOverlayPanel* AddAchievements(Node* root) {
    Style::OverlayParts parts;
    auto* panel = AddPanel<UI::AchievementsOverlayPanel>(root, "AchievementsPanel", "ACHIEVEMENTS_TITLE", parts);
    panel->TotalAchievements =
        Style::Label(parts.Panel, "TotalAchievements", "", {1100, 52, 380, 70}, 48, Palette::Gold, TextAlign::Right);
    panel->TotalAchievements->GetText()->bold = true;
    // Four columns by two rows. The width is used up exactly, 4 * 364 + 3 * 32 = 1552, so wider
    // cards or gaps would pass the edge of the body.
    constexpr int PerPage = 8;
    std::vector<std::string> names;
    for (const auto& achievement : AchievementsData().GetAllAchievements())
        if (achievement && achievement->Name) names.push_back(*achievement->Name);
    // Rounds up, so 9 names need (9 + 7) / 8 = 2 pages. The count comes from the filtered list,
    // which keeps it in step with the page index used in the loop.
    int pageCount = int((names.size() + PerPage - 1) / PerPage);
    auto* pages = UI::PagedPanel::Create(parts.Body, {0, 0, BodyWidth, BodyHeight}, pageCount);

    Style::DialogParts info = Style::Dialog(root, "AchievementInfoDialog", "", "OK_BUTTON", "", {1200, 700});
    auto* dialog = AttachDialog<UI::AchievementItemInfoDialog>(info);
    dialog->Title = info.Title;
    dialog->Icon = Style::Picture(info.Body, "Icon", "", {0, 20, 240, 240});
    dialog->Icon->GetImage()->color = Palette::White;
    dialog->Description = Style::Label(info.Body, "Description", "", {280, 0, 792, 300});

    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const float w = 364, h = 300, gap = 32;
        // Index 13 goes to page 1, slot 5, which is column 1 of row 1, at x = 396 and y = 332.
        int slot = int(i) % PerPage;
        Node* card = Style::Card(pages->Page(int(i) / PerPage), name,
                                 {float(slot % 4) * (w + gap), float(slot / 4) * (h + gap), w, h});
        card->AddButton();
        card->AddComponent<Audio::ButtonClick>();
        auto* item = card->AddComponent<UI::AchievementItem>();
        item->Name = name;
        // The keys are put together from the achievement's name, so each name needs matching title
        // and description entries as well as a badge picture of that name.
        item->TitleKey = "ACHIEVEMENT_" + name + "_TITLE";
        item->DescriptionKey = "ACHIEVEMENT_" + name + "_DESCRIPTION";
        item->Button = card;
        // Both states are built in advance as layers stretched over the same card. Badge and title
        // have the same rectangles in each, so nothing shifts when the card changes state.
        item->UnlockContent = card->AddChild("UnlockContent");
        item->UnlockContent->Stretch();
        Style::Picture(item->UnlockContent, "Badge", "Sprites/Achievements/" + name, {92, 16, 180, 180});
        Style::KeyLabel(item->UnlockContent, "Title", item->TitleKey, {16, 204, w - 32, 80}, 34, Palette::White,
                        TextAlign::Center)
            ->GetText()
            ->bold = true;
        item->LockContent = card->AddChild("LockContent");
        item->LockContent->Stretch();
        Style::Picture(item->LockContent, "Badge", "Sprites/Achievements/Locked", {92, 16, 180, 180});
        Style::KeyLabel(item->LockContent, "Title", item->TitleKey, {16, 204, w - 32, 80}, 34, Palette::Muted,
                        TextAlign::Center);
        // Comes after both layers are stored in the item, so the call finds them in place. Each
        // card starts locked.
        item->SetUnlocked(false);
        card->GetButton()->AddListener([item] { item->ShowInfo(); });
    }
    return panel;
}

} // namespace Core::HubPanels
