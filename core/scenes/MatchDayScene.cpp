/*
 * Assembles the match screen round a simulation. MatchSetup builds the court, the players and the
 * driver; the functions here then add the header, the overlays, the controls and the guide, and
 * store the nodes they make in the driver, its Header or its End, which so reach the screen.
 * Buttons call back into the same objects. The calls in BuildMatchDayScene have a fixed order:
 * later nodes cover earlier ones, and several steps use what a former one returned or stored. Two
 * small components choose the venue and write the line-ups while the scene runs.
 */
#include "core/audio/AudioController.h"
#include "core/audio/ButtonClickBase.h"
#include "core/audio/SoundController.h"
#include "core/career/GameDataController.h"
#include "core/career/GameInfo.h"
#include "core/localization/LocalizationManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/Scenes.h"
#include "core/scenes/ScreenScene.h"
#include "core/scenes/SettingsRows.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/driver/MatchEnd.h"
#include "core/simulation/driver/MatchHeader.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/simulation/fouls/InjuryButtonController.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/BackKey.h"
#include "core/ui/ConfirmationDialog.h"
#include "core/ui/Palette.h"
#include "core/ui/RulesPanel.h"
#include "core/ui/Style.h"
#include "core/ui/match/DecisionConfirmation.h"
#include "core/ui/match/FoulSceneBuilder.h"
#include "core/ui/match/FoulWhistleIcons.h"
#include "core/ui/match/GuidedMatch.h"
#include "core/ui/match/MatchScreen.h"
#include "core/ui/match/MatchSpeed.h"
#include "core/ui/match/NameLabelLayout.h"
#include "core/ui/match/ShirtRing.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "core/ui/menu/SettingsMenuController.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"
#include "engine/Node.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;

namespace Sim = Simulation;

// Spacing of the grid on screen: the court pictures are drawn for 40 px between cell centres.
constexpr int CellSize = 40;
// Added to the court's vertical position. Positive values move it down, away from the scoreboard
// and the clock at the top.
constexpr float CourtOffsetY = 70;
// Real seconds per game second before the clock's slow-down of 1.5: a regular period of 12 minutes lasts
// 12 x 60 x 0.05 x 1.5 = 54 s of running play, long enough for a match of lively scores in under 4 minutes.
constexpr float SecondsPerGameTime = 0.05f;

using Engine::TextAlign;
using Style::Weight;

// Narrows the crowd group to the venue's clip, which the sound controller then plays; a clip the group lacks
// leaves it whole.
void KeepCrowd(Audio::SoundGroup& crowds, const std::string& clip) {
    // Takes the first entry whose clip name matches exactly.
    auto it = std::find_if(crowds.begin(), crowds.end(), [&](const auto& crowd) { return crowd.GetClip() == clip; });
    if (it == crowds.end()) return;
    // The match is moved into a fresh group before the old one is overwritten. Assigning to crowds
    // first would destroy the element that it points to.
    Audio::SoundGroup kept;
    kept.push_back(std::move(*it));
    crowds = std::move(kept);
}

// The venue of the match by its competition: a street, a division gym or an arena, its picture and its crowd.
// Created before the sound controller, so the crowd is chosen before it starts.
class MatchBackground : public Engine::Component {
public:
    // Set by the scene builder after the component is added and before the scene starts. Without
    // it no venue is chosen and the crowds stay as they are.
    Engine::Node* Background = nullptr;
    // These names must equal the clip of an entry in the Stadiums group, otherwise the narrowing
    // has no effect.
    std::string HallCrowd = "Sounds/Match/Stadiums/Crowd1";
    std::string ArenaCrowd = "Sounds/Match/Stadiums/Crowd2";

    // Runs at scene start because the choice needs the game's type, which it reads from the teams
    // controller.
    void OnSceneStart() override {
        auto* teams = Find<Sim::TeamsController>(true);
        if (!teams || !Background) return;
        // The lists are static, so they are built at the first match and reused by later ones.
        static const std::vector<std::string> street = {
            "Sprites/Basketball/Court Background/Street/2/2", "Sprites/Basketball/Court Background/Street/5/5",
            "Sprites/Basketball/Court Background/Street/6/6", "Sprites/Basketball/Court Background/Street/8/8"};
        static const std::vector<std::string> divisions = {
            "Sprites/Basketball/Court Background/Leagues/1/1", "Sprites/Basketball/Court Background/Leagues/5/5",
            "Sprites/Basketball/Court Background/Leagues/13/13", "Sprites/Basketball/Court Background/Leagues/14/14"};
        static const std::vector<std::string> arenas = {
            "Sprites/Basketball/Court Background/League 1/2/2", "Sprites/Basketball/Court Background/League 1/17/17",
            "Sprites/Basketball/Court Background/League 1/18/18", "Sprites/Basketball/Court Background/League 1/19/19",
            "Sprites/Basketball/Court Background/League 1/20/20"};
        // The game has to be set on the teams controller by now, as its type is read straight
        // away.
        GameType type = teams->GetGameInfo()->Type;
        // A reference to one of the three lists, not a copy, since the operands are all const
        // vectors. The crowd is later chosen by comparing its address with that of arenas, which a
        // copy would break. Types other than Street, Division2 and Division3 fall through to the
        // arenas: Division1 is one.
        const auto& choices = type == GameType::Street                                     ? street
                              : type == GameType::Division3 || type == GameType::Division2 ? divisions
                                                                                           : arenas;
        std::string path = Util::Utils::TakeRandom(choices);
        // The venue's own crowd, a hall's smaller than an arena's (a street has none).
        if (auto* audio = Find<Audio::AudioController>(true); audio && type != GameType::Street)
            KeepCrowd(audio->Stadiums, &choices == &arenas ? ArenaCrowd : HallCrowd);
        // The background node was built without a picture, so the sprite is loaded here, once the
        // path is known.
        Engine::Image& image = Background->AddImage();
        image.sprite = Engine::Resources::LoadSprite(path);
        image.color = Palette::Untinted;
    }
};

// The two line-ups of the preview and pause overlay: number, name, position and star of every player.
class LineUpPanel : public Engine::Component {
public:
    // In both arrays index 0 is the home team and index 1 the away team, the order in which
    // OnFrame walks them. The builder has to fill these fields before the first frame that finds
    // both teams, because they are used there unchecked.
    Engine::Node* Title = nullptr;
    std::array<Engine::Node*, 2> Titles{};
    std::array<Engine::Node*, 2> Rows{};
    Engine::Node* SuperStarsLabel = nullptr;

    // The lookups are done once and kept for OnFrame, so the three objects have to be in the scene
    // by this time.
    void OnCreate() override {
        teams = Find<Sim::TeamsController>(true);
        status = Find<Sim::GameStatus>(true);
        localization = Find<Localization::LocalizationManager>(true);
    }

    // The texts are written anew every frame, not on a signal. A substitution, or the change from
    // preview to pause, therefore shows in the next frame without anyone telling the panel.
    void OnFrame() override {
        // Until both teams are set the labels keep what they had.
        if (!teams || !teams->HomeTeam || !teams->AwayTeam) return;
        // Without a status object, or before the start, the overlay counts as the preview; once
        // the game has started it is the pause screen.
        const char* title = status && status->GameStarted ? "MATCH_PAUSED_TITLE" : "MATCH_PREVIEW_TITLE";
        // A title missing from the texts leaves the former one in place instead of blanking the
        // label.
        if (localization && localization->HasText(title)) Title->GetText()->SetText(localization->GetText(title));
        std::array<Sim::Team*, 2> both = {teams->HomeTeam, teams->AwayTeam};
        for (std::size_t i = 0; i < both.size(); ++i) {
            Titles[i]->GetText()->SetText(both[i]->GetColoredTeamName());
            std::string rows;
            // Builds one line per player, in the team's own order: a number such as #7, the name,
            // the position and, for a super star, a star. The label reads markup, so the name is
            // escaped, while the number, position and star bring their own colour tags.
            for (Sim::Player* player : both[i]->Players)
                rows +=
                    Util::TextUtils::ToColor("#" + std::to_string(player->GetNumber()), Palette::Markup::PlayerNumber) +
                    "  " + Engine::EscapeMarkup(player->GetName()) + "  " + Position(player->Role) +
                    (player->IsSuperStar ? Util::TextUtils::ToColor("  \u2605", Palette::Markup::Gold) : "") + "\n";
            Rows[i]->GetText()->SetText(rows);
        }
        // The legend for the star is shown when at least one of the teams has such a player.
        SuperStarsLabel->SetActive(teams->HomeTeam->HasSuperStars() || teams->AwayTeam->HasSuperStars());
    }

private:
    // The key is DF_LABEL for any role but Forward, None included, so None is ruled out before the
    // key is used. A player without a role, or a missing text, gives an empty string, and the line
    // simply lacks the position.
    std::string Position(Sim::PlayerRole role) const {
        const char* key = role == Sim::PlayerRole::Forward ? "FW_LABEL" : "DF_LABEL";
        if (role == Sim::PlayerRole::None || !localization || !localization->HasText(key)) return "";
        return Util::TextUtils::ToColor(localization->GetText(key), Palette::Markup::PlayerPosition);
    }

    // Found in the scene and not owned here. Each of them may be null, which OnFrame and Position
    // allow for.
    Sim::TeamsController* teams = nullptr;
    Sim::GameStatus* status = nullptr;
    Localization::LocalizationManager* localization = nullptr;
};

// Labels are appended to lists in driver->Header rather than assigned, because one figure can
// stand in several places: the half-time overlay adds a second score label to the same list. The
// driver's Header has to exist before this call.
void BuildHeader(Engine::Node* root, Sim::SimulationController* driver) {
    Engine::Node* board = Style::Picture(root, "Scoreboard", "Sprites/UI/Panels/Scoreboard", {0, 0, 760, 150}, false);
    board->Anchor({0.5f, 0}, {0, 84}, {760, 150});
    // The board mirrors round its middle at 380: the home name ends at 294, the away name starts
    // at 466, and the score spans 290 to 470 between them.
    driver->Header->HomeTeamLabels.push_back(
        Style::Label(board, "HomeTeam", "", {24, 22, 270, 70}, 34, Palette::Text, TextAlign::Left, 0.5f, Weight::Bold));
    driver->Header->AwayTeamLabels.push_back(Style::Label(board, "AwayTeam", "", {466, 22, 270, 70}, 34, Palette::Text,
                                                          TextAlign::Right, 0.5f, Weight::Bold));
    driver->Header->ScoreLabels.push_back(Style::Label(board, "Score", "", {290, 10, 180, 90}, 60, Palette::Text,
                                                       TextAlign::Center, Style::CompactFit, Weight::Bold));
    driver->Header->QuarterLabels.push_back(Style::Label(board, "Quarter", "", {180, 104, 400, 40}, 28, Palette::Navy,
                                                         TextAlign::Center, Style::CompactFit, Weight::Bold));

    Engine::Node* clock = Style::Box(root, "Clock", {0, 0, 190, 50}, Palette::ClockBack, 14);
    clock->Anchor({0.5f, 0}, {0, 190}, {190, 50});
    driver->Header->TimeLabels.push_back(Style::Label(clock, "Time", "", {0, 0, 190, 50}, 36, Palette::Text,
                                                      TextAlign::Center, Style::CompactFit, Weight::Bold));

    for (bool home : {true, false}) {
        Engine::Node* icon = Style::Picture(root, home ? "HomeColor" : "AwayColor", "Sprites/UI/Glyphs/TeamColor",
                                            {0, 0, 64, 64}, false);
        // The board reaches 380 to either side of the centre, so an offset of 430 puts the icon of
        // 64 just outside it, from 398 to 462.
        icon->Anchor({0.5f, 0}, {home ? -430.0f : 430.0f, 70}, {64, 64});
        (home ? driver->Header->HomeTeamColorIcons : driver->Header->AwayTeamColorIcons).push_back(icon);
    }

    // The top right corner belongs to the developer tools.
    Style::ButtonParts pause = Style::IconButton(root, "PauseButton", "Sprites/UI/Glyphs/Pause", {0, 0, 96, 96});
    Style::KeepToSide(&pause.Root->Anchor({0, 0}, {70, 70}, {96, 96}));
    // The pause glyph is drawn on the face's very centre.
    pause.Icon->position = {0, 0};
    pause.Root->GetButton()->AddListener([driver] { driver->PauseGame(); });
    // The scene opens on the preview, where there is nothing to pause. The driver gets the button
    // so that it can be shown later.
    pause.Root->SetActive(false);
    driver->PauseButton = pause.Root;
    // The venue's picture differs under every pixel, so its two lines get a plate of their own to read on.
    Style::KeepToSide(Style::Box(root, "HeaderPlate", {136, 44, 344, 96}, Palette::ClockBack, 14));
    driver->Header->ViewersLabels.push_back(Style::KeepToSide(Style::Label(
        root, "Viewers", "", {150, 48, 316, 44}, 28, Palette::Text, TextAlign::Left, Style::CompactFit, Weight::Bold)));
    driver->Header->GameKindLabels.push_back(Style::KeepToSide(
        Style::Label(root, "GameKind", "", {150, 94, 316, 40}, 26, Palette::Text, TextAlign::Left, Style::CompactFit)));
    // The rating's colours read on navy, whatever the venue behind it.
    Engine::Node* rateBack = Style::Box(root, "RateBack", {0, 0, 250, 50}, Palette::RateBack, 14);
    // The plate reaches from 125 to 375 right of the centre line, 30 past the clock, which ends at
    // 95. Both have the same vertical offset and height, so they read as one row.
    rateBack->Anchor({0.5f, 0}, {250, 190}, {250, 50});
    driver->Header->RateTextLabel = Style::Label(rateBack, "Rate", "", {12, 0, 226, 50}, 32, Palette::Text,
                                                 TextAlign::Center, Style::CompactFit, Weight::Bold);
}

// The preview and pause panel, and its bottom row: Start alone, or the pause screen's four controls.
constexpr float StatusWidth = 1500;
// The vertical position of the bottom row, shared by Start and the four pause controls, which so
// appear in the same place.
constexpr float PauseRowY = 660;
// Place counts from 0 at the left to 3. The four buttons and three gaps take 4 x 330 + 3 x 20 =
// 1380, so the row starts at (1500 - 1380) / 2 = 60; place 3 starts at 1110 and ends at 1440, 60
// from the right edge.
Engine::Rect PauseButtonRect(int place) {
    constexpr float Width = 330;
    constexpr float Spacing = 20;
    return {(StatusWidth - 4 * Width - 3 * Spacing) / 2 + float(place) * (Width + Spacing), PauseRowY, Width, 112};
}

// A full-screen layer that dims the match, with a panel in the middle.
struct MatchOverlayParts {
    // Root is what gets shown and hidden, scrim included. Panel is the parent for the contents,
    // whose positions are relative to it.
    Engine::Node* Root = nullptr;
    Engine::Node* Panel = nullptr;
};
MatchOverlayParts MatchOverlay(Engine::Node* root, const std::string& name, Engine::Vec2 size) {
    MatchOverlayParts parts;
    parts.Root = Style::ModalLayer(root, name, "", Palette::MatchScrim);
    parts.Panel = Style::Panel(parts.Root, "Panel", "Sprites/UI/Panels/Dialog", {0, 0, size.x, size.y});
    parts.Panel->Anchor({0.5f, 0.5f}, {0, 0}, size);
    return parts;
}

// One overlay serves as preview and as pause screen. Start and Continue are both built, and the
// driver receives both along with the overlay. The returned parts let BuildMatchScreen and
// BuildPauseScreen work on the same panel afterwards.
UI::StatusOverlayParts BuildStatusOverlay(Engine::Node* root, Sim::SimulationController* driver) {
    MatchOverlayParts overlay = MatchOverlay(root, "GameStatusOverlay", {StatusWidth, 820});
    Engine::Node* panel = overlay.Panel;
    driver->GameStatusOverlay = overlay.Root;
    auto* lineUps = overlay.Root->AddComponent<LineUpPanel>();
    lineUps->Title = Style::Label(panel, "Title", "", {0, 40, StatusWidth, 80}, 56, Palette::Text, TextAlign::Center,
                                  Style::CompactFit, Weight::Bold);
    for (int i = 0; i < 2; ++i) {
        // The columns start at 140 and 800 and are 560 wide. The second ends at 1360, which leaves
        // 140 on either side of the panel.
        float x = 140.0f + float(i) * 660;
        lineUps->Titles[i] = Style::Label(panel, i == 0 ? "HomeTitle" : "AwayTitle", "", {x, 150, 560, 60}, 40,
                                          Palette::Text, TextAlign::Left, Style::CompactFit, Weight::Bold);
        lineUps->Rows[i] = Style::Label(panel, i == 0 ? "HomeLineUp" : "AwayLineUp", "", {x, 220, 560, 300}, 30,
                                        Palette::Text, TextAlign::Left, Style::CompactFit);
        // With the text at the top, both line-ups begin at the same height even when they differ
        // in length.
        lineUps->Rows[i]->GetText()->valign = Engine::TextVAlign::Top;
        lineUps->Rows[i]->GetText()->lineSpacing = 1.25f;
    }
    lineUps->SuperStarsLabel =
        Style::KeyLabel(panel, "SuperStars", "MATCH_SUPER_STARS_LABEL", {80, 540, StatusWidth - 160, 50}, 28,
                        Palette::Gold, TextAlign::Center, Style::CompactFit);

    // Start stands alone, so it is centred by its own width: (1500 - 400) / 2 = 550.
    Engine::Node* start = Style::TextButton(panel, "StartGameButton", "MATCH_START_BUTTON",
                                            {(StatusWidth - 400) / 2, PauseRowY, 400, 112}, Style::ButtonKind::Primary,
                                            Style::CompactButton)
                              .Root;
    start->GetButton()->AddListener([driver] { driver->StartGame(); });
    // Continue takes place 0 of the row; BuildPauseScreen fills places 1 to 3.
    Engine::Node* resume = Style::TextButton(panel, "ContinueGameButton", "MATCH_CONTINUE_BUTTON", PauseButtonRect(0),
                                             Style::ButtonKind::Primary, Style::CompactButton)
                               .Root;
    resume->GetButton()->AddListener([driver] { driver->ResumeGame(); });
    // Before the start the preview keeps the key; once paused it continues the match.
    UI::OnBack(overlay.Root, resume);
    driver->StartGameButton = start;
    driver->ContinueGameButton = resume;
    // The scene opens on the preview: shown from the start, its line-ups are filled in the first frame, after the
    // driver has set up the teams, instead of one frame later (an empty panel on the first drawn frame).
    resume->SetActive(false);
    overlay.Root->SetActive(true);
    return {.Root = overlay.Root,
            .Panel = panel,
            .HomeTitle = lineUps->Titles[0],
            .AwayTitle = lineUps->Titles[1],
            .SuperStars = lineUps->SuperStarsLabel};
}

// The pause screen's other controls beside Continue: the rules, the match's settings and leaving the match.
class PauseControls : public Engine::Component {
public:
    // Continue is the switch that is read, and Others is the group that follows it.
    Engine::Node* Continue = nullptr;
    Engine::Node* Others = nullptr;

    // Copies Continue's own active flag to the group each frame. The driver so has to switch just
    // the one button, and the preview, which hides Continue, hides the others too.
    void OnFrame() override {
        if (Continue && Others) Others->SetActive(Continue->IsActiveSelf());
    }
};

// The match's settings: the speed of play, the sound and the vibration (the language stays with the menus, as
// the situations' texts are written when they happen).
Engine::Node* BuildMatchSettings(Engine::Node* root, UI::MatchSpeed* speed) {
    constexpr float RowWidth = 1120;
    Style::OverlayParts overlay = Style::Overlay(root, "MatchSettingsPanel", "SETTINGS_TITLE", {1300, 780});
    // The listener captures the node alone, since the parts structure is a local that is gone by
    // the time of the click.
    overlay.Close->GetButton()->AddListener([node = overlay.Root] { node->SetActive(false); });
    Engine::Node* rows = overlay.Body->AddChild("Rows");
    // Three rows of 160 with two gaps of 30 make 540, so the rows start at 0, 190 and 380, the
    // offsets used below.
    rows->SetRect(70, 20, RowWidth, 3 * 160 + 2 * 30);

    Engine::Node* speedRow = Style::Card(rows, "Speed", {0, 0, RowWidth, 160});
    Style::KeyLabel(speedRow, "Label", "MATCH_SPEED_SETTING", {48, 0, 440, 160}, Style::HeadingSize, Palette::White);
    // One button per entry of Speeds. The same index is used for Choices, so the two arrays need
    // the same length. The buttons start at 520 and step by 196, a width of 176 and a gap of 20.
    for (std::size_t i = 0; i < UI::MatchSpeed::Speeds.size(); ++i) {
        const int value = UI::MatchSpeed::Speeds[i];
        Style::ButtonParts choice = Style::TextButton(
            speedRow, "Speed" + std::to_string(value), "", {520 + float(i) * 196, 32, 176, 96},
            Style::ButtonKind::Secondary, {.Face = Style::ButtonFace::Plain, .Compact = true, .CaptionSize = 44});
        // The caption is built from the number, a 2 giving "2x", so it needs no localised text.
        choice.Caption->GetText()->SetText(std::to_string(value) + "x");
        choice.Root->GetButton()->AddListener([speed, value] { speed->SetSpeed(value); });
        // MatchSpeed keeps the choice buttons, which gives the panel and the speed button on the
        // court one common owner.
        speed->Choices[i] = choice.Root;
    }

    // The menu's settings controller is reused, with just the sound and vibration switches filled
    // in. The speed is no part of it and goes to MatchSpeed.
    auto* controller = overlay.Root->AddComponent<UI::SettingsMenuController>();
    Engine::Node* sound = SettingsRow(rows, "Sound", "Sprites/UI/Glyphs/SoundOn", "SOUND_SETTING", 190, RowWidth).Root;
    controller->Sound = AddSettingsSwitch(sound);
    sound->GetButton()->AddListener([controller] { controller->ToggleSwitch(controller->Sound); });
    Engine::Node* vibration =
        SettingsRow(rows, "Vibration", "Sprites/UI/Glyphs/Vibration", "VIBRATION_SETTING", 380, RowWidth).Root;
    controller->Vibration = AddSettingsSwitch(vibration);
    vibration->GetButton()->AddListener([controller] { controller->ToggleSwitch(controller->Vibration); });
    return overlay.Root;
}

// Continue, Rules, Settings and Leave match on the pause screen; leaving asks first, then goes to the hub as if the
// game had been quit: the match does not count and the career stays as it was last saved.
void BuildPauseScreen(Engine::Node* root, const UI::StatusOverlayParts& status, Engine::Node* resume,
                      UI::MatchSpeed* speed, SceneLoader* loader) {
    Engine::Node* others = status.Panel->AddChild("PauseControls");
    // The group has the panel's origin and size, so PauseButtonRect gives the right places inside
    // it without a shift.
    others->SetRect(0, 0, StatusWidth, 820);
    auto* controls = status.Root->AddComponent<PauseControls>();
    controls->Continue = resume;
    controls->Others = others;
    // Hidden at the start like Continue, so the preview shows Start alone even before the first
    // frame of PauseControls.
    others->SetActive(false);

    Engine::Node* rules = UI::BuildRulesPanel(root).Overlay.Root;
    Engine::Node* settings = BuildMatchSettings(root, speed);
    Style::DialogParts leave = Style::Dialog(root, "LeaveMatchDialog", "LEAVE_MATCH_TITLE", "LEAVE_MATCH_OK",
                                             "CANCEL_BUTTON", {1200, 700}, Style::ButtonKind::Bad);
    Engine::Node* text = Style::KeyLabel(leave.Body, "Text", "LEAVE_MATCH_TEXT", {0, 0, 1072, 340}, Style::BodySize,
                                         Palette::Text, TextAlign::Center);
    text->GetText()->valign = Engine::TextVAlign::Middle;
    auto* leaveDialog = AttachDialog<UI::ConfirmationDialog>(leave);
    // Loading the stored career drops what the match has changed in memory, and it has to come
    // before the hub opens, which would otherwise show those changes. With no stored career the
    // load is skipped and the hub opens all the same. The store is looked up at the click, as none
    // is passed in.
    leave.Ok->GetButton()->AddListener([loader] {
        if (auto* store = Engine::Runtime::Get().FindComponent<GameDataController>(true); store && store->Exist())
            store->Load();
        if (loader) loader->LoadGame();
    });

    // A local table, so that the three buttons are made by one loop. The actions hold copies of
    // the pointers they need and outlive the table, because each listener gets its own copy.
    struct Entry {
        const char* Name;
        const char* Key;
        Style::ButtonKind Kind;
        std::function<void()> Action;
    };
    const Entry entries[] = {
        {"RulesButton", "RULES_BUTTON", Style::ButtonKind::Secondary, [rules] { rules->SetActive(true); }},
        {"SettingsButton", "MATCH_SETTINGS_BUTTON", Style::ButtonKind::Secondary,
         [settings] { settings->SetActive(true); }},
        {"LeaveButton", "LEAVE_MATCH_BUTTON", Style::ButtonKind::Bad, [leaveDialog] { leaveDialog->Show(); }},
    };
    // Place 0 belongs to Continue, so the entries take 1, 2 and 3 in the table's order. A fourth
    // entry would fall outside the panel.
    int place = 1;
    for (const Entry& entry : entries)
        Style::TextButton(others, entry.Name, entry.Key, PauseButtonRect(place++), entry.Kind, Style::CompactButton)
            .Root->GetButton()
            ->AddListener(entry.Action);
}

// The line that confirms each decision, at the foot of the court, under the overlays.
void BuildDecisionConfirmation(Engine::Node* root) {
    // The component sits on the root and not on the banner, so it does not depend on whether the
    // banner is shown.
    auto* confirmation = root->AddComponent<UI::DecisionConfirmation>();
    Engine::Node* banner = Style::Box(root, "DecisionConfirmation", {0, 0, 1500, 72}, Palette::ClockBack, 24);
    banner->Anchor({0.5f, 1}, {0, -42}, {1500, 72});
    confirmation->Banner = banner;
    confirmation->Label = Style::Label(banner, "Text", "", {24, 0, 1452, 72}, Style::BodySize, Palette::White,
                                       TextAlign::Center, Style::CompactFit, Weight::Bold);
}

// The guided first match, over everything but the loading indicator: its card with the two controls, the ring
// round what the card points at, and the line over the decision panel.
void BuildGuide(Engine::Node* root, Engine::Node* whistle, Engine::Node* injuryCall, Engine::Node* backCourtCall) {
    // The stretched layer holds all of the guide's parts, so their positions refer to the full
    // screen and one node decides what they lie over.
    Engine::Node* layer = root->AddChild("Guide");
    layer->Stretch();
    auto* guide = layer->AddComponent<UI::GuidedMatch>();
    // These three are nodes of the match that the guide can point at. The injury call may be null,
    // as the caller passes null when the scene has no injury button.
    guide->Whistle = whistle;
    guide->InjuryCall = injuryCall;
    guide->BackCourtCall = backCourtCall;
    // A square of 120 with a radius of 60 is a circle. It is translucent, so what it surrounds can
    // still be seen.
    guide->Highlight = Style::Box(layer, "Highlight", {0, 0, 120, 120}, Palette::Alpha(Palette::Orange, 90), 60);
    Engine::Node* card = Style::Card(layer, "Card", {40, 250, 840, 640}, Palette::NavyDark);
    guide->Card = card;
    guide->CardTitle = Style::KeyLabel(card, "Title", "GUIDE_WHISTLE_TITLE", {48, 32, 744, 70}, Style::HeadingSize,
                                       Palette::Orange, TextAlign::Left, Style::NormalFit, Weight::Bold);
    guide->CardText = Style::KeyLabel(card, "Text", "GUIDE_WHISTLE_TEXT", {48, 116, 744, 360}, Style::BodySize,
                                      Palette::Text, TextAlign::Left, Style::CompactFit);
    guide->CardText->GetText()->valign = Engine::TextVAlign::Top;
    // Neither this button nor the next gets a listener here; GuidedMatch receives the nodes. The
    // two fill the card's inner width: 48 to 408 and 432 to 792, with 48 left at the right.
    guide->SkipButton = Style::TextButton(card, "SkipButton", "GUIDE_SKIP", {48, 504, 360, 104},
                                          Style::ButtonKind::Neutral, Style::CompactButton)
                            .Root;
    guide->GotIt = Style::TextButton(card, "GotItButton", "GUIDE_GOT_IT", {432, 504, 360, 104},
                                     Style::ButtonKind::Primary, Style::CompactButton)
                       .Root;
    // Above the decision panel, which starts 100 px below the top.
    Engine::Node* line = Style::Box(layer, "PanelLine", {0, 0, 1700, 92}, Palette::NavyDark, 20);
    // Anchored to the middle of the top edge, with a height of 92, to fit the strip that the
    // decision panel leaves free.
    line->Anchor({0.5f, 0}, {0, 50}, {1700, 92});
    Style::KeyLabel(line, "Text", "GUIDE_PANEL_TEXT", {24, 0, 1652, 92}, 32, Palette::OrangeLight, TextAlign::Center,
                    Style::CompactFit, Weight::Bold);
    guide->PanelLine = line;
}

// The speed control under the pause control: a tap steps to the next speed.
UI::MatchSpeed* BuildSpeedControl(Engine::Node* root) {
    // The component has a node of its own, so hiding the button does not switch it off, and the
    // settings can still change the speed through it.
    auto* speed = root->AddChild("MatchSpeed")->AddComponent<UI::MatchSpeed>();
    Style::ButtonParts button =
        Style::TextButton(root, "SpeedButton", "", {0, 0, 96, 96}, Style::ButtonKind::Secondary,
                          {.Face = Style::ButtonFace::Plain, .Compact = true, .CaptionSize = 36});
    // The pause button lies at the same distance from the side, 110 higher. As it is 96 high, a
    // gap of 14 remains between them.
    Style::KeepToSide(&button.Root->Anchor({0, 0}, {70, 180}, {96, 96}));
    button.Root->GetButton()->AddListener([speed] { speed->Next(); });
    // Hidden at first, like the pause button. MatchSpeed gets the node and the caption.
    button.Root->SetActive(false);
    speed->Button = button.Root;
    speed->Caption = button.Caption;
    // Returned so that the pause screen's settings act on the same object; a second one would give
    // two speeds that do not know of each other.
    return speed;
}

// The driver gets the banner and its label separately: the banner to animate through the trigger
// "Goal", the label to write to.
void BuildGoalBanner(Engine::Node* root, Sim::SimulationController* driver) {
    Engine::Node* goal = Style::Picture(root, "GoalAnimation", "Sprites/UI/Banners/Goal", {0, 0, 960, 208}, false);
    goal->Anchor({0.5f, 0.5f}, {0, 40}, {960, 208});
    goal->AddAnimator().BindTrigger("Goal", Engine::Animator::Effect::Pop, 0.35f);
    driver->GoalAnimation = goal;
    driver->ScoreLabel = Style::Label(goal, "ScoreLabel", "", {60, 40, 840, 128}, 76, Palette::White, TextAlign::Center,
                                      Style::CompactFit, Weight::Bold);
}

// The banner of a break overlay, centred at the top of its panel.
void Banner(Engine::Node* panel, const std::string& sprite) {
    // Positioned from the top of the panel, so the same call suits the winners' and the level-up
    // panel, both 1300 x 760.
    Engine::Node* banner = Style::Picture(panel, "Banner", sprite, {0, 0, 800, 336}, false);
    banner->Anchor({0.5f, 0}, {0, 230}, {800, 336});
}

// Builds the overlays that interrupt or end the match. Half time belongs to the driver, the other
// two to driver->End, so that object has to exist already; the listeners of its buttons capture it
// directly.
void BuildBreakOverlays(Engine::Node* root, Sim::SimulationController* driver) {
    MatchOverlayParts halfTime = MatchOverlay(root, "HalfTimeOverlay", {900, 480});
    driver->HalfTimeOverlayPanel = halfTime.Root;
    driver->HalfTimeLabel = Style::Label(halfTime.Panel, "Title", "", {0, 70, 900, 100}, 64, Palette::Text,
                                         TextAlign::Center, Style::CompactFit, Weight::Bold);
    // Joins the scoreboard's label in the same list, so the Header serves both and the overlay
    // needs no score handling of its own.
    driver->Header->ScoreLabels.push_back(Style::Label(halfTime.Panel, "Score", "", {0, 180, 900, 80}, 44,
                                                       Palette::Text, TextAlign::Center, Style::CompactFit));
    Engine::Node* halfTimeContinue =
        Style::TextButton(halfTime.Panel, "ContinueButton", "MATCH_CONTINUE_BUTTON", {250, 310, 400, 112},
                          Style::ButtonKind::Primary, Style::CompactButton)
            .Root;
    halfTimeContinue->GetButton()->AddListener([driver] { driver->CloseHalfTimeOverlay(); });
    // The back key is tied to the button and not to a function, so both ways out run the same
    // close call. The winners' overlay does likewise.
    UI::OnBack(halfTime.Root, halfTimeContinue);

    Sim::MatchEnd* end = driver->End;
    MatchOverlayParts winners = MatchOverlay(root, "WinnersOverlay", {1300, 760});
    end->WinnersOverlayPanel = winners.Root;
    Banner(winners.Panel, "Sprites/UI/Banners/Winner");
    end->WinnersLabel = Style::Label(winners.Panel, "Text", "", {60, 420, 1180, 160}, 52, Palette::Text,
                                     TextAlign::Center, Style::CompactFit, Weight::Bold);
    Engine::Node* winnersClose =
        Style::TextButton(winners.Panel, "CloseButton", "MATCH_CONTINUE_BUTTON", {450, 610, 400, 112},
                          Style::ButtonKind::Primary, Style::CompactButton)
            .Root;
    winnersClose->GetButton()->AddListener([end] { end->CloseWinnersOverlay(); });
    UI::OnBack(winners.Root, winnersClose);

    // Offered after the review when a level-up is due within a running season.
    MatchOverlayParts levelUp = MatchOverlay(root, "LevelUpOverlay", {1300, 760});
    end->LevelUpOverlayPanel = levelUp.Root;
    Banner(levelUp.Panel, "Sprites/UI/Banners/LevelUp");
    Style::KeyLabel(levelUp.Panel, "Title", "MATCH_LEVEL_UP_TITLE", {60, 430, 1180, 140}, 48, Palette::Text,
                    TextAlign::Center, Style::CompactFit, Weight::Bold);
    Style::TextButton(levelUp.Panel, "LevelUpButton", "MATCH_LEVEL_UP_BUTTON", {190, 600, 440, 112},
                      Style::ButtonKind::Primary, Style::CompactButton)
        .Root->GetButton()
        ->AddListener([end] { end->TakeLevelUp(); });
    // The counterpart of LevelUpButton: the two are 440 wide with a gap of 40, and they start and
    // end 190 from the panel's edges.
    Style::TextButton(levelUp.Panel, "StayButton", "MATCH_CONTINUE_SEASON_BUTTON", {670, 600, 440, 112},
                      Style::ButtonKind::Light, Style::CompactButton)
        .Root->GetButton()
        ->AddListener([end] { end->ContinueCurrentSeason(); });
    // The two answers lead to different outcomes, so the back key is tied to neither of them and
    // is held by the overlay; the player has to choose.
    UI::KeepBack(levelUp.Root);
}

// The substitution banners sit beside the court, the home team's on the left.
void LayOutSubstitutionPanel(UI::SubstitutionPanel* panel, bool home) {
    // The panel and its two player labels already exist, made by BuildSubstitutionPanels. This
    // function places and dresses them and adds the picture and the captions.
    Engine::Node* node = panel->GetNode();
    // Home and away mirror each other: the anchor is the left or the right edge at half height,
    // and the offset of 200 points inwards.
    Style::KeepToSide(&node->Anchor({home ? 0.0f : 1.0f, 0.5f}, {home ? 200.0f : -200.0f, 40}, {380, 150}));
    Engine::Node* back = Style::Picture(node, "Banner", "Sprites/UI/Banners/Substitution", {0, 0, 380, 150}, false);
    back->Anchor({0.5f, 0.5f}, {0, 0}, {380, 150});
    // The picture is added after the labels that were already there and would cover them, so it is
    // moved to the very back.
    back->SetSiblingIndex(0);
    Style::KeyLabel(node, "InCaption", "MATCH_SUBSTITUTION_IN", {20, 12, 170, 30}, 22, Palette::Text, TextAlign::Left,
                    Style::CompactFit);
    Style::KeyLabel(node, "OutCaption", "MATCH_SUBSTITUTION_OUT", {200, 12, 170, 30}, 22, Palette::Text,
                    TextAlign::Left, Style::CompactFit);
    panel->InPlayer->SetRect(20, 50, 170, 80);
    panel->OutPlayer->SetRect(200, 50, 170, 80);
    for (Engine::Node* label : {panel->InPlayer, panel->OutPlayer}) {
        // The labels are changed in place, because others hold pointers to them. They may shrink
        // down to CompactFit in their 170 wide halves of the banner.
        Engine::Text& text = *label->GetText();
        text.fontSize = 26;
        text.bold = true;
        text.color = Palette::White;
        text.minFontScale = Style::CompactFit;
    }
}

// Every name at one size: the label is wide enough for the longest of the name lists, so none shrinks to fit.
constexpr float NameSize = 19;
// Works together with the minFontScale of 1 in DressPlayers, which forbids shrinking. A larger
// NameSize needs a larger width here.
constexpr float NameWidth = 300;

// Called once per team with the same layout object, so the names of both teams end up in one
// arrangement.
void DressPlayers(const std::array<Sim::Player*, 5>& players, UI::NameLabelLayout* names) {
    for (Sim::Player* player : players) {
        Engine::Node* name = player->Name;
        // Has to come first, as the plate below takes its size from the label: 300 x 0.8 = 240
        // wide.
        name->size.x = NameWidth;
        Engine::Node* back = Style::Box(name->GetParent(), "NameBack", {0, 0, 0, 0}, Palette::NameBack, 8);
        // The plate shares the name's position and is a little taller than it. It is narrower than
        // the label, whose width is a reserve for long names.
        back->Anchor({0.5f, 0.5f}, name->position, {name->size.x * 0.8f, name->size.y * 1.1f});
        // Taking the name's index puts the plate just before it, so the text is drawn over the
        // plate and not under it.
        back->SetSiblingIndex(name->GetSiblingIndex());
        name->GetText()->fontSize = NameSize;
        name->GetText()->bold = true;
        name->GetText()->minFontScale = 1;
        // The layout gets the plate along with the player, since a name that moves without its
        // plate would lose its background.
        names->Add(player, back);
        UI::AddShirtRing(player->TShirt);
    }
}

} // namespace

// The simulation is built first, then dressed, then covered with the interface from the header up
// to the guide. The calls cannot be reordered freely: the pause screen needs the status overlay
// and the speed object, and the guide needs the referee's buttons.
void BuildMatchDayScene(Engine::Scene& scene) {
    Engine::Node* root = scene.Root();
    // Built without a picture, in plain navy. MatchBackground puts the venue on it when the scene
    // starts.
    Engine::Node* background = Style::Backdrop(root, "Background", "", 0, Palette::Navy);
    SceneServices services = AddSceneServices(scene);

    // The game shown when the scene is opened without a career's next game.
    auto demo = std::make_shared<GameInfo>();
    demo->HomeTeam = "BOSTON_TEAM";
    demo->HomeTeamColor = TeamColor::Green;
    demo->AwayTeam = "LA_YELLOW_TEAM";
    demo->AwayTeamColor = TeamColor::Yellow;
    demo->Viewers = 18250;
    demo->Type = GameType::Division1;
    // The result gives access to the court, the players, the clock, the status, the substitutions
    // and the driver. Everything added below hangs on these, so nothing that uses them can move
    // above this line.
    Sim::MatchSetup m =
        Sim::MatchSetup::Build(root, {.CellSize = CellSize, .Game = demo, .Strategies = {}, .Audio = services.Audio});
    m.Time->SecondsPerGameTime = SecondsPerGameTime;
    UI::SubstitutionPanels banners = UI::BuildSubstitutionPanels(root, *m.Substitutions);
    auto* theme = root->AddComponent<MatchBackground>();
    auto* crowd = root->AddChild("SoundController")->AddComponent<Audio::SoundController>();
    // The lambda keeps the status pointer and reads the flag at each call, so the answer turns
    // false by itself once the game is finished.
    crowd->MatchGoesOn = [status = m.Status] { return !status->GameFinished; };
    theme->Background = background;

    m.Court->GetNode()->position = {0, CourtOffsetY};
    // Sits on the court's node and is created before the players are dressed, because DressPlayers
    // registers each name with it.
    auto* names = m.Court->GetNode()->AddComponent<UI::NameLabelLayout>();
    DressPlayers(m.HomePlayers, names);
    DressPlayers(m.AwayPlayers, names);
    LayOutSubstitutionPanel(banners.Home, true);
    LayOutSubstitutionPanel(banners.Away, false);

    Sim::SimulationController* driver = m.Driver;
    driver->BuiltInStrategyRaisesFouls = true;
    // Made here, before the referee's nodes, so it lies beneath the header and the overlays. It is
    // handed over twice below, to the whistle icons and to the guide.
    Engine::Node* whistle = root->AddChild("FoulWhistle");
    // One size and full light the whole time it is shown: a target that swells, shrinks or fades under the finger
    // is missed.
    const float size = UI::FoulWhistleIcons::IconSize;
    whistle->Anchor({0.5f, 0.5f}, {0, 0}, {size, size});
    // The image has no sprite yet at this point; the node goes to referee.Whistles further down.
    whistle->AddImage();
    whistle->AddButton().AddListener([driver] { driver->StartFoulCheck(); });
    // The whistle is a bare node with a button, so its sound has to be added by hand.
    Style::AddClickSound(whistle, Style::ClickSound::Whistle);

    // From here on the order of the calls is the order of the layers: the header, the goal banner
    // and the decision line lie under the pause and break overlays.
    BuildHeader(root, driver);
    BuildGoalBanner(root, driver);
    BuildDecisionConfirmation(root);
    // Built before the pause screen, which needs the returned object for its row of speeds.
    UI::MatchSpeed* speed = BuildSpeedControl(root);
    UI::StatusOverlayParts status = BuildStatusOverlay(root, driver);
    BuildBreakOverlays(root, driver);
    // The referee's part: the decision panel, the injury and back-court calls and the review of the match.
    UI::FoulSceneNodes referee = UI::BuildFoulScene(root, m);
    // The foul scene is built with the match and not with the whistle, so the button is handed
    // over afterwards.
    referee.Whistles->Whistle = whistle;
    UI::BuildMatchScreen(root, driver, status);
    // Needs the panel and the Continue button that BuildStatusOverlay has made and stored, so it
    // comes after that call.
    BuildPauseScreen(root, status, driver->ContinueGameButton, speed, services.Loader);
    // The referee's parts may lack an injury button, so its node is read only when it is there,
    // and the guide gets null otherwise.
    BuildGuide(root, whistle, referee.InjuryButton ? referee.InjuryButton->Button : nullptr, referee.BackCourtButton);
    // With no overlay claiming the back key, it pauses the match just as the pause button does.
    UI::OnBackFallback(root, [driver] { driver->PauseGame(); });
    // The loading indicator lies over everything.
    services.Loader->Loading->SetSiblingIndex(root->GetChildren().size() - 1);
}

} // namespace Core
