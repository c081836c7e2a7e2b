/*
 * Builds the team line-up panel and the player dialog in code and connects the preview and pause
 * overlay to them. BuildMatchScreen makes the team panel first, because the overlay's component
 * needs its pointer. Both panels are made even without a driver or an overlay; only the overlay's
 * own wiring is then left out. The helpers place nodes at fixed coordinates and hand them to the
 * public fields of the components.
 */
#include "core/ui/match/MatchScreen.h"

#include "core/simulation/driver/SimulationController.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/match/GameStatusOverlay.h"
#include "core/ui/match/PlayerInfo.h"
#include "core/ui/match/PlayerInfoDialog.h"
#include "core/ui/match/TeamInfoPanel.h"
#include "engine/Node.h"

namespace Core::UI {

namespace {

using Engine::Node;
using Engine::TextAlign;

// Two columns of this width fit the 1600 wide team panel: they span 64 to 764 and 836 to 1536,
// with 64 free at each side and 72 between them.
constexpr float RowWidth = 700;
constexpr float RowHeight = 112;

// Serves as the team panel's row template, so it only lays out the parts; picture, name and
// position start empty and are reached through the returned PlayerInfo.
PlayerInfo* PlayerRow(Node* parent) {
    Node* row = Style::Card(parent, "Player", {0, 0, RowWidth, RowHeight});
    auto* info = row->AddComponent<PlayerInfo>();
    Node* avatar = Style::Box(row, "Avatar", {16, 10, 92, 92}, Palette::NavyLighter, 46);
    info->Icon = Style::Picture(avatar, "Icon", "", {2, 2, 88, 88});
    info->Icon->GetImage()->color = Palette::White;
    info->PlayerName = Style::Label(row, "PlayerName", "", {128, 8, 470, 60}, Style::BodySize, Palette::White);
    info->PlayerName->GetText()->bold = true;
    info->Position = Style::Label(row, "Position", "", {128, 62, 470, 44}, 34, Palette::Muted);
    // The star starts at 604, just past the labels' end at 598, and its 72 width leaves 24 to the
    // row's edge.
    info->SuperStarIcon = Style::Picture(row, "SuperStarIcon", "Sprites/Icons/SuperStar", {RowWidth - 96, 20, 72, 72});
    return info;
}

// The title ends at 226, 10 above the column. Rows are created at 0, 0, so the layout group is
// what sets them below each other.
Node* Column(Node* panel, const std::string& name, const std::string& titleKey, float x) {
    Style::KeyLabel(panel, name + "Title", titleKey, {x, 170, RowWidth, 56}, 36, Palette::Muted)->GetText()->bold =
        true;
    Node* column = panel->AddChild(name);
    column->SetRect(x, 236, RowWidth, 620);
    auto& layout = column->AddLayoutGroup();
    layout.spacing = 14;
    return column;
}

TeamInfoPanel* AddTeamInfoPanel(Node* root) {
    Node* holder = root->AddChild("TeamInfoPanel");
    holder->Stretch();
    auto* panel = holder->AddComponent<TeamInfoPanel>();
    Style::OverlayParts parts = Style::Overlay(holder, "Overlay", "", {1600, 800});
    panel->Overlay = parts.Root;
    panel->Title = parts.Title;
    parts.Close->GetButton()->AddListener([panel] { panel->Hide(); });
    panel->Forwards = Column(parts.Panel, "Forwards", "TEAM_INFO_FORWARDS", 64);
    panel->Defenders = Column(parts.Panel, "Defenders", "TEAM_INFO_DEFENDERS", 836);
    panel->PlayerRowTemplate = PlayerRow;
    return panel;
}

void AddPlayerInfoDialog(Node* root) {
    Style::DialogParts parts = Style::Dialog(root, "PlayerInfoDialog", "", "", "CLOSE_BUTTON", {1100, 640});
    auto* dialog = parts.Root->AddComponent<PlayerInfoDialog>();
    dialog->OverlayContent = parts.Root;
    dialog->CancelButton = parts.Cancel;
    // The dialog's title node doubles as the player's name, so no separate label is made.
    dialog->PlayerName = parts.Title;
    Node* avatar = Style::Box(parts.Body, "Avatar", {0, 0, 240, 240}, Palette::NavyLighter, 120);
    dialog->Icon = Style::Picture(avatar, "Icon", "", {8, 8, 224, 224});
    dialog->Icon->GetImage()->color = Palette::White;
    dialog->FoulsLabel = Style::Label(parts.Body, "FoulsLabel", "", {280, 40, 692, 70}, 40, Palette::White);
    Node* star = parts.Body->AddChild("SuperStarLabel");
    star->SetRect(280, 140, 692, 80);
    Style::Picture(star, "Star", "Sprites/Icons/SuperStar", {0, 4, 72, 72});
    Style::KeyLabel(star, "Text", "SUPER_STAR_LABEL", {88, 0, 604, 80}, 40, Palette::Gold)->GetText()->bold = true;
    // The star label starts hidden and is handed over, leaving it to the dialog when to show it.
    star->SetActive(false);
    dialog->SuperStarLabel = star;
}

// A control over each line-up title of the preview and pause overlay that opens that team's panel.
void AddTeamControls(const StatusOverlayParts& overlay, GameStatusOverlay* status) {
    for (bool home : {true, false}) {
        Node* title = home ? overlay.HomeTitle : overlay.AwayTitle;
        if (!title) continue;
        // The tap area keeps the title's width but is 100 high and starts 20 above it: a title at
        // y 50 gets an area from 30 to 130.
        Engine::Rect r{title->position.x, title->position.y - 20, title->size.x, 100};
        Node* button = overlay.Panel->AddChild(home ? "HomeTeamButton" : "AwayTeamButton");
        button->SetRect(r.x, r.y, r.w, r.h);
        // The loop variable is captured by value, since it is gone by the time of a tap. The
        // status component must live as long as the button.
        button->AddButton().AddListener([status, home] { status->ShowTeamInfo(home); });
        Style::AddClickSound(button);
        // On a title 600 wide the mark spans 512 to 592, which leaves 8 to the right edge.
        Node* mark = Style::Box(button, "InfoMark", {r.w - 88, 10, 80, 80}, Palette::NavyLighter, 40);
        Style::Picture(mark, "Icon", "Sprites/Icons/Hub/Info", {12, 12, 56, 56});
    }
}

} // namespace

void BuildMatchScreen(Node* root, Simulation::SimulationController* driver, const StatusOverlayParts& statusOverlay) {
    TeamInfoPanel* teamPanel = AddTeamInfoPanel(root);
    AddPlayerInfoDialog(root);
    if (!driver || !statusOverlay.Root || !statusOverlay.Panel) return;
    auto* status = statusOverlay.Root->AddComponent<GameStatusOverlay>();
    status->Overlay = statusOverlay.Root;
    // The driver and the overlay share these button nodes, and the pointers are copied here, so
    // the driver must have its buttons before this call.
    status->StartGameButton = driver->StartGameButton;
    status->ContinueGameButton = driver->ContinueGameButton;
    status->TeamInfoPanel = teamPanel;
    status->SuperStarsLabel = statusOverlay.SuperStars;
    AddTeamControls(statusOverlay, status);
}

} // namespace Core::UI
