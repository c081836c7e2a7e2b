#include "core/audio/AudioController.h"
#include "core/audio/ButtonClickBase.h"
#include "core/audio/SoundController.h"
#include "core/career/GameInfo.h"
#include "core/localization/LocalizationManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/Scenes.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/Widgets.h"
#include "core/ui/match/FoulSceneBuilder.h"
#include "core/ui/match/FoulWhistleIcons.h"
#include "core/ui/match/MatchScreen.h"
#include "core/ui/match/NameLabelLayout.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"
#include "engine/Node.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;

namespace Sim = Simulation;
using UI::Widgets::Button;

// Spacing of the grid on screen: the court pictures are drawn for 40 px between cell centres.
constexpr int CellSize = 40;
constexpr float CourtOffsetY = 70;
// Real seconds per game second before the clock's slow-down of 1.5: a regular period of 12 minutes lasts
// 12 x 60 x 0.05 x 1.5 = 54 s of running play, long enough for a match of lively scores in under 4 minutes.
constexpr float SecondsPerGameTime = 0.05f;

Engine::Node* Text(Engine::Node* parent, const std::string& name, float fontSize, Engine::Rect rect,
                   Engine::TextAlign align = Engine::TextAlign::Center, bool bold = false) {
    Engine::Node* node =
        Style::Label(parent, name, "", rect, fontSize, Palette::Text, Engine::TextAlign::Left, Style::CompactFit);
    node->GetText()->align = align;
    node->GetText()->bold = bold;
    return node;
}

Engine::Node* Image(Engine::Node* parent, const std::string& name, const std::string& sprite, Engine::Vec2 anchor,
                    Engine::Vec2 offset, Engine::Vec2 size) {
    Engine::Node* node = parent->AddChild(name);
    node->Anchor(anchor, offset, size);
    Engine::Image& image = node->AddImage();
    image.sprite = Engine::Resources::LoadSprite(sprite);
    image.preserveAspect = false;
    return node;
}

// A full-screen modal layer that dims the match, with a panel in the middle.
Engine::Node* Overlay(Engine::Node* root, const std::string& name, Engine::Vec2 panelSize, Engine::Node*& panel) {
    Engine::Node* overlay = root->AddChild(name);
    overlay->Stretch();
    overlay->modal = true;
    overlay->AddImage().color = UI::Palette::MatchScrim;
    panel = Image(overlay, "Panel", "Sprites/UI/Panels/Dialog", {0.5f, 0.5f}, {0, 0}, panelSize);
    overlay->SetActive(false);
    return overlay;
}

// Narrows the crowd group to the venue's clip, which the sound controller then plays; a clip the group lacks
// leaves it whole.
void KeepCrowd(Audio::SoundGroup& crowds, const std::string& clip) {
    auto it = std::find_if(crowds.begin(), crowds.end(), [&](const auto& crowd) { return crowd.GetClip() == clip; });
    if (it == crowds.end()) return;
    Audio::SoundGroup kept;
    kept.push_back(std::move(*it));
    crowds = std::move(kept);
}

// The venue of the match by its competition: a street, a division gym or an arena, its picture and its crowd.
// Created before the sound controller, so the crowd is chosen before it starts.
class MatchBackground : public Engine::Component {
public:
    Engine::Node* Background = nullptr;
    std::string HallCrowd = "Sounds/Match/Stadiums/Crowd1";
    std::string ArenaCrowd = "Sounds/Match/Stadiums/Crowd2";
    // Labels drawn straight on the background: black on the light ones, white on the others.
    std::vector<Engine::Node*> ForegroundLabels;

    void OnSceneStart() override {
        auto* teams = Find<Sim::TeamsController>(true);
        if (!teams || !Background) return;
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
        GameType type = teams->GetGameInfo()->Type;
        const auto& choices = type == GameType::Street                                     ? street
                              : type == GameType::Division3 || type == GameType::Division2 ? divisions
                                                                                           : arenas;
        std::string path = Util::Utils::TakeRandom(choices);
        // The venue's own crowd, a hall's smaller than an arena's (a street has none).
        if (auto* audio = Find<Audio::AudioController>(true); audio && type != GameType::Street)
            KeepCrowd(audio->Stadiums, &choices == &arenas ? ArenaCrowd : HallCrowd);
        Engine::Image& image = Background->AddImage();
        image.sprite = Engine::Resources::LoadSprite(path);
        image.color = UI::Palette::Untinted;
        static const std::vector<std::string> light = {
            "Sprites/Basketball/Court Background/Street/5/5", "Sprites/Basketball/Court Background/Street/6/6",
            "Sprites/Basketball/Court Background/Street/8/8", "Sprites/Basketball/Court Background/League 1/17/17",
            "Sprites/Basketball/Court Background/League 1/19/19"};
        bool dark = std::find(light.begin(), light.end(), path) == light.end();
        for (Engine::Node* label : ForegroundLabels)
            label->GetText()->color = dark ? UI::Palette::White : UI::Palette::Black;
    }
};

// The two line-ups of the preview and pause overlay: number, name, position and star of every player.
class LineUpPanel : public Engine::Component {
public:
    Engine::Node* Title = nullptr;
    std::array<Engine::Node*, 2> Titles{};
    std::array<Engine::Node*, 2> Rows{};
    Engine::Node* SuperStarsLabel = nullptr;

    void OnCreate() override {
        teams = Find<Sim::TeamsController>(true);
        status = Find<Sim::GameStatus>(true);
        localization = Find<Localization::LocalizationManager>(true);
    }

    void OnFrame() override {
        if (!teams || !teams->HomeTeam || !teams->AwayTeam) return;
        const char* title = status && status->GameStarted ? "MATCH_PAUSED_TITLE" : "MATCH_PREVIEW_TITLE";
        if (localization && localization->HasText(title)) Title->GetText()->SetText(localization->GetText(title));
        std::array<Sim::Team*, 2> both = {teams->HomeTeam, teams->AwayTeam};
        for (std::size_t i = 0; i < both.size(); ++i) {
            Titles[i]->GetText()->SetText(both[i]->GetColoredTeamName());
            std::string rows;
            for (Sim::Player* player : both[i]->Players)
                rows += Util::TextUtils::ToColor("#" + std::to_string(player->GetNumber()),
                                                 UI::Palette::Markup::PlayerNumber) +
                        "  " + Engine::EscapeMarkup(player->GetName()) + "  " + Position(player->Role) +
                        (player->IsSuperStar ? Util::TextUtils::ToColor("  \u2605", UI::Palette::Markup::Gold) : "") +
                        "\n";
            Rows[i]->GetText()->SetText(rows);
        }
        SuperStarsLabel->SetActive(teams->HomeTeam->HasSuperStars() || teams->AwayTeam->HasSuperStars());
    }

private:
    std::string Position(Sim::PlayerRole role) const {
        const char* key = role == Sim::PlayerRole::Forward ? "FW_LABEL" : "DF_LABEL";
        if (role == Sim::PlayerRole::None || !localization || !localization->HasText(key)) return "";
        return Util::TextUtils::ToColor(localization->GetText(key), UI::Palette::Markup::PlayerPosition);
    }

    Sim::TeamsController* teams = nullptr;
    Sim::GameStatus* status = nullptr;
    Localization::LocalizationManager* localization = nullptr;
};

void BuildHeader(Engine::Node* root, Sim::SimulationController* driver) {
    Engine::Node* board = Image(root, "Scoreboard", "Sprites/UI/Panels/Scoreboard", {0.5f, 0}, {0, 84}, {760, 150});
    driver->HomeTeamLabels.push_back(Text(board, "HomeTeam", 34, {24, 22, 270, 70}, Engine::TextAlign::Left, true));
    driver->AwayTeamLabels.push_back(Text(board, "AwayTeam", 34, {466, 22, 270, 70}, Engine::TextAlign::Right, true));
    driver->ScoreLabels.push_back(Text(board, "Score", 60, {290, 10, 180, 90}, Engine::TextAlign::Center, true));
    driver->QuarterLabels.push_back(Text(board, "Quarter", 28, {180, 104, 400, 40}, Engine::TextAlign::Center, true));
    driver->QuarterLabels.back()->GetText()->color = UI::Palette::Navy;
    for (Engine::Node* label : {driver->HomeTeamLabels.back(), driver->AwayTeamLabels.back()})
        label->GetText()->minFontScale = 0.5f;

    Engine::Node* clock = root->AddChild("Clock");
    clock->Anchor({0.5f, 0}, {0, 190}, {190, 50});
    clock->AddImage().color = UI::Palette::ClockBack;
    clock->GetImage()->cornerRadius = 14;
    driver->TimeLabels.push_back(Text(clock, "Time", 36, {0, 0, 190, 50}, Engine::TextAlign::Center, true));

    driver->HomeTeamColorIcons.push_back(
        Image(root, "HomeColor", "Sprites/UI/Glyphs/TeamColor", {0.5f, 0}, {-430, 70}, {64, 64}));
    driver->AwayTeamColorIcons.push_back(
        Image(root, "AwayColor", "Sprites/UI/Glyphs/TeamColor", {0.5f, 0}, {430, 70}, {64, 64}));

    // The top right corner belongs to the developer tools.
    Engine::Node* pause = Image(root, "PauseButton", "Sprites/UI/Buttons/Round/Navy", {0, 0}, {70, 70}, {96, 96});
    Image(pause, "Glyph", "Sprites/UI/Glyphs/Pause", {0.5f, 0.5f}, {0, 0}, {48, 48});
    pause->AddButton().AddListener([driver] { driver->PauseGame(); });
    pause->AddComponent<Audio::ButtonClick>();
    pause->SetActive(false);
    driver->PauseButton = pause;
    Engine::Node* viewers = Text(root, "Viewers", 28, {150, 48, 360, 44}, Engine::TextAlign::Left, true);
    driver->ViewersLabels.push_back(viewers);
    driver->RateTextLabel = Text(root, "Rate", 32, {0, 0, 400, 50}, Engine::TextAlign::Left, true);
    driver->RateTextLabel->Anchor({0.5f, 0}, {320, 190}, {400, 50});
}

void BuildStatusOverlay(Engine::Node* root, Sim::SimulationController* driver) {
    Engine::Node* panel = nullptr;
    Engine::Node* overlay = Overlay(root, "GameStatusOverlay", {1300, 800}, panel);
    driver->GameStatusOverlay = overlay;
    auto* lineUps = overlay->AddComponent<LineUpPanel>();
    lineUps->Title = Text(panel, "Title", 56, {0, 40, 1300, 80}, Engine::TextAlign::Center, true);
    for (int i = 0; i < 2; ++i) {
        float x = 80.0f + float(i) * 600;
        lineUps->Titles[i] =
            Text(panel, i == 0 ? "HomeTitle" : "AwayTitle", 40, {x, 150, 540, 60}, Engine::TextAlign::Left, true);
        lineUps->Rows[i] =
            Text(panel, i == 0 ? "HomeLineUp" : "AwayLineUp", 30, {x, 220, 540, 300}, Engine::TextAlign::Left);
        lineUps->Rows[i]->GetText()->valign = Engine::TextVAlign::Top;
        lineUps->Rows[i]->GetText()->lineSpacing = 1.25f;
    }
    lineUps->SuperStarsLabel = Style::KeyLabel(panel, "SuperStars", "MATCH_SUPER_STARS_LABEL", {80, 540, 1140, 50}, 28,
                                               Palette::Text, Engine::TextAlign::Left, Style::CompactFit);
    lineUps->SuperStarsLabel->GetText()->align = Engine::TextAlign::Center;
    lineUps->SuperStarsLabel->GetText()->color = UI::Palette::Gold;

    Engine::Node* start = Button(panel, "StartGameButton", "MATCH_START_BUTTON", {450, 620, 400, 112});
    start->GetButton()->AddListener([driver] { driver->StartGame(); });
    Engine::Node* resume = Button(panel, "ContinueGameButton", "MATCH_CONTINUE_BUTTON", {450, 620, 400, 112});
    resume->GetButton()->AddListener([driver] { driver->ResumeGame(); });
    driver->StartGameButton = start;
    driver->ContinueGameButton = resume;
    // The scene opens on the preview: shown from the start, its line-ups are filled in the first frame, after the
    // driver has set up the teams, instead of one frame later (an empty panel on the first drawn frame).
    resume->SetActive(false);
    overlay->SetActive(true);
}

void BuildGoalBanner(Engine::Node* root, Sim::SimulationController* driver) {
    Engine::Node* goal = Image(root, "GoalAnimation", "Sprites/UI/Banners/Goal", {0.5f, 0.5f}, {0, 40}, {960, 208});
    goal->AddAnimator().BindTrigger("Goal", Engine::Animator::Effect::Pop, 0.35f);
    driver->GoalAnimation = goal;
    driver->ScoreLabel = Text(goal, "ScoreLabel", 76, {60, 40, 840, 128}, Engine::TextAlign::Center, true);
    driver->ScoreLabel->GetText()->color = UI::Palette::White;
}

void BuildBreakOverlays(Engine::Node* root, Sim::SimulationController* driver) {
    Engine::Node* panel = nullptr;
    driver->HalfTimeOverlayPanel = Overlay(root, "HalfTimeOverlay", {900, 480}, panel);
    driver->HalfTimeLabel = Text(panel, "Title", 64, {0, 70, 900, 100}, Engine::TextAlign::Center, true);
    Engine::Node* score = Text(panel, "Score", 44, {0, 180, 900, 80});
    driver->ScoreLabels.push_back(score);
    Engine::Node* resume = Button(panel, "ContinueButton", "MATCH_CONTINUE_BUTTON", {250, 310, 400, 112});
    resume->GetButton()->AddListener([driver] { driver->CloseHalfTimeOverlay(); });

    driver->WinnersOverlayPanel = Overlay(root, "WinnersOverlay", {1300, 760}, panel);
    Image(panel, "Banner", "Sprites/UI/Banners/Winner", {0.5f, 0}, {0, 230}, {800, 336});
    driver->WinnersLabel = Text(panel, "Text", 52, {60, 420, 1180, 160}, Engine::TextAlign::Center, true);
    Engine::Node* close = Button(panel, "CloseButton", "MATCH_CONTINUE_BUTTON", {450, 610, 400, 112});
    close->GetButton()->AddListener([driver] { driver->CloseWinnersOverlay(); });

    // Offered after the review when a level-up is due within a running season.
    driver->LevelUpOverlayPanel = Overlay(root, "LevelUpOverlay", {1300, 760}, panel);
    Image(panel, "Banner", "Sprites/UI/Banners/LevelUp", {0.5f, 0}, {0, 230}, {800, 336});
    Engine::Node* title = Style::KeyLabel(panel, "Title", "MATCH_LEVEL_UP_TITLE", {60, 430, 1180, 140}, 48,
                                          Palette::Text, Engine::TextAlign::Left, Style::CompactFit);
    title->GetText()->align = Engine::TextAlign::Center;
    title->GetText()->bold = true;
    Engine::Node* take = Button(panel, "LevelUpButton", "MATCH_LEVEL_UP_BUTTON", {190, 600, 440, 112});
    take->GetButton()->AddListener([driver] { driver->TakeLevelUp(); });
    Engine::Node* stay =
        Button(panel, "StayButton", "MATCH_CONTINUE_SEASON_BUTTON", {670, 600, 440, 112}, "Sprites/UI/Buttons/White");
    stay->GetButton()->AddListener([driver] { driver->ContinueCurrentSeason(); });
}

// The substitution banners sit beside the court, the home team's on the left.
void LayOutSubstitutionPanel(Engine::Node* root, UI::SubstitutionPanel* panel, bool home) {
    Engine::Node* node = panel->GetNode();
    node->Anchor({home ? 0.0f : 1.0f, 0.5f}, {home ? 200.0f : -200.0f, 40}, {380, 150});
    Engine::Node* back = Image(node, "Banner", "Sprites/UI/Banners/Substitution", {0.5f, 0.5f}, {0, 0}, {380, 150});
    back->SetSiblingIndex(0);
    Style::KeyLabel(node, "InCaption", "MATCH_SUBSTITUTION_IN", {20, 12, 170, 30}, 22, Palette::Text,
                    Engine::TextAlign::Left, Style::CompactFit);
    Style::KeyLabel(node, "OutCaption", "MATCH_SUBSTITUTION_OUT", {200, 12, 170, 30}, 22, Palette::Text,
                    Engine::TextAlign::Left, Style::CompactFit);
    panel->InPlayer->SetRect(20, 50, 170, 80);
    panel->OutPlayer->SetRect(200, 50, 170, 80);
    for (Engine::Node* label : {panel->InPlayer, panel->OutPlayer}) {
        Engine::Text& text = *label->GetText();
        text.fontSize = 26;
        text.bold = true;
        text.color = UI::Palette::White;
        text.minFontScale = 0.6f;
    }
    (void)root;
}

void DressPlayers(const std::array<Sim::Player*, 5>& players, UI::NameLabelLayout* names) {
    for (Sim::Player* player : players) {
        Engine::Node* name = player->Name;
        Engine::Node* back = name->GetParent()->AddChild("NameBack");
        back->Anchor({0.5f, 0.5f}, name->position, {name->size.x * 0.8f, name->size.y * 1.1f});
        back->AddImage().color = UI::Palette::NameBack;
        back->GetImage()->cornerRadius = 8;
        back->SetSiblingIndex(name->GetSiblingIndex());
        name->GetText()->fontSize = 19;
        name->GetText()->bold = true;
        names->Add(player, back);
    }
}

} // namespace

void BuildMatchDayScene(Engine::Scene& scene) {
    Engine::Node* root = scene.Root();
    Engine::Node* background = Style::Backdrop(root, "Background", "", 0, UI::Palette::Navy);
    SceneServices services = AddSceneServices(scene);

    // The game shown when the scene is opened without a career's next game.
    auto demo = std::make_shared<GameInfo>();
    demo->HomeTeam = "BOSTON_TEAM";
    demo->HomeTeamColor = TeamColor::Green;
    demo->AwayTeam = "LA_YELLOW_TEAM";
    demo->AwayTeamColor = TeamColor::Yellow;
    demo->Viewers = 18250;
    demo->Type = GameType::Division1;
    Sim::MatchSetup m = Sim::MatchSetup::Build(root, {.CellSize = CellSize, .Game = demo, .Strategies = {}});
    m.Time->SecondsPerGameTime = SecondsPerGameTime;
    UI::SubstitutionPanels banners = UI::BuildSubstitutionPanels(root, *m.Substitutions);
    auto* theme = root->AddComponent<MatchBackground>();
    auto* crowd = root->AddChild("SoundController")->AddComponent<Audio::SoundController>();
    crowd->MatchGoesOn = [status = m.Status] { return !status->GameFinished; };
    theme->Background = background;

    m.Court->GetNode()->position = {0, CourtOffsetY};
    auto* names = m.Court->GetNode()->AddComponent<UI::NameLabelLayout>();
    DressPlayers(m.HomePlayers, names);
    DressPlayers(m.AwayPlayers, names);
    LayOutSubstitutionPanel(root, banners.Home, true);
    LayOutSubstitutionPanel(root, banners.Away, false);

    Sim::SimulationController* driver = m.Driver;
    driver->BuiltInStrategyRaisesFouls = true;
    Engine::Node* whistle = root->AddChild("FoulWhistle");
    whistle->Anchor({0.5f, 0.5f}, {0, 0}, {72, 72});
    whistle->AddImage();
    whistle->AddButton().AddListener([driver] { driver->StartFoulCheck(); });
    UI::Style::AddClickSound(whistle, UI::Style::ClickSound::Whistle);
    whistle->AddAnimator().BindBool("Shown", Engine::Animator::Effect::Pulse, 0.6f);
    whistle->GetAnimator()->SetBool("Shown", true);

    BuildHeader(root, driver);
    theme->ForegroundLabels = {driver->ViewersLabels.front(), driver->RateTextLabel};
    BuildGoalBanner(root, driver);
    BuildStatusOverlay(root, driver);
    BuildBreakOverlays(root, driver);
    // The referee's part: the decision panel, the injury and back-court calls and the review of the match.
    UI::BuildFoulScene(root, m.BackCourt).Whistles->Whistle = whistle;
    UI::BuildMatchScreen(root, driver);
    // The loading indicator lies over everything.
    services.Loader->Loading->SetSiblingIndex(root->GetChildren().size() - 1);
}

} // namespace Core
