#pragma once

#include "core/career/GameType.h"
#include "core/simulation/MatchContext.h"
#include "core/simulation/ScoringFlow.h"
#include "core/simulation/ShotKind.h"
#include "core/simulation/fouls/RefereeDecisionFlow.h"
#include "core/simulation/fouls/model/FoulDecisionOverview.h"
#include "core/simulation/teams/TeamStrategy.h"
#include "engine/Background.h"
#include "engine/Component.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Node;
}

namespace Core {
namespace Audio {
class VibrationController;
} // namespace Audio
namespace Localization {
class LocalizationManager;
class FormatArg;
} // namespace Localization
} // namespace Core

namespace Core::Simulation {

class BackCourtButtonController;
class Ball;
class Court;
class CourtCell;
class FoulEventBase;
class FoulDecisionPanel;
class FoulEventProvider;
class FoulWhistleTemplate;
class GameEvent;
class GameEventProcessor;
class GameStatus;
class GameTime;
class InjuryProvider;
class MatchEnd;
class MatchHeader;
class Player;
class SubstitutionController;
class Team;
class TeamsController;

// The match driver. It holds the match in a preview until the user starts it, then on every frame asks the two
// team strategies for a play step whenever play runs and no event is in progress; it reacts to the clock
// (period breaks, the end of the match), runs the goal, free-throw and foul flows, and when the match is over
// hands it to the end-of-match sequence (MatchEnd) once the pipeline is empty and the rating is fixed.
class SimulationController : public Engine::Component,
                             public ScoringFlow,
                             public RefereeDecisionFlow,
                             public Engine::BackgroundListener {
public:
    using StrategyFactory = std::function<std::unique_ptr<TeamStrategy>(SimulationController&, Team*)>;

    // Seconds between the whistle and the decision (scene setting).
    float FoulWaitTime = 1.5f;
    static constexpr float GoalBannerSeconds = 1;
    static constexpr float RestartAfterBasketSeconds = 0.5f;
    static constexpr float RestartAfterFreeThrowSeconds = 1;
    static constexpr float IgnoredFoulSeconds = 0.2f;
    static constexpr float DecisionPollSeconds = 0.5f;
    static constexpr float AppliedFoulSeconds = 1;

    // Screen elements (scene settings; a missing one is logged when the scene starts).
    Engine::Node* GoalAnimation = nullptr;
    Engine::Node* ScoreLabel = nullptr;
    Engine::Node* GameStatusOverlay = nullptr;
    Engine::Node* StartGameButton = nullptr;
    Engine::Node* ContinueGameButton = nullptr;
    Engine::Node* PauseButton = nullptr;
    Engine::Node* HalfTimeOverlayPanel = nullptr;
    Engine::Node* HalfTimeLabel = nullptr;
    // The referee's decision panel and the whistle icons of the court; found in the scene when not set.
    FoulDecisionPanel* FoulOverlay = nullptr;
    FoulWhistleTemplate* WhistleTemplate = nullptr;
    // The header of the match screen (MatchSetup makes it).
    MatchHeader* Header = nullptr;
    // What follows the final whistle (MatchSetup makes it).
    MatchEnd* End = nullptr;

    // Who is in the match (MatchSetup fills it).
    MatchContext Match;
    // Makes the team strategies; tests and tools give scripted ones.
    StrategyFactory TeamStrategyFactory;
    // Whether the built-in team strategy raises foul situations and injuries (the match scene asks for them;
    // tests and tools that count on a clean match do not).
    bool BuiltInStrategyRaisesFouls = false;
    // Decides a foul situation in place of the referee (tests, tools); no decision means not called.
    std::function<std::optional<FoulDecisionOverview>(FoulEventBase&)> ScriptedReferee;

    SimulationController();
    ~SimulationController() override;

    void OnCreate() override;
    // A match in play pauses when the app goes to the background.
    void OnBackground() override { PauseGame(); }
    void OnSceneStart() override;
    void OnFrame() override;

    Core::GameType GameType() const { return gameType; }

    // Handlers of the match screen's controls.
    void StartGame();
    void PauseGame();
    void ResumeGame();
    // The pause control is offered only while play runs.
    bool CanPause() const;
    void CloseHalfTimeOverlay();

    void OnScore(Team* scoredTeam, ShotKind shotKind, GameEvent* sourceEvent) override;
    void OnFreeThrowMiss(Team* teamWithPossession, GameEvent* sourceEvent) override;
    void OnFoul(std::shared_ptr<FoulEventBase> foulEvent) override;
    void StartFoulCheck();
    // The whistle icon of a situation at its cell; none without a cell on screen or icons in the scene.
    Engine::Node* SpawnFoulEventButton(CourtCell* cell, FoulKind foulKind, FoulAreaZone foulAreaZone);
    void ProcessInjury(Player* player, bool ignored) override;
    void ProcessBackCourt(Player* player, bool ignored) override;
    // The career's next game and its news after this match (the end-of-match sequence does it once).
    void GenerateNextGame();
    std::unique_ptr<TeamStrategy> CreateTeamStrategy(Team* team);

    void MakePlayStep();
    void UpdateScore(Team* scoredTeam, ShotKind shotKind);
    void UpdateScore(Team* scoredTeam, int points);
    std::string GetScoreTitle(ShotKind shotKind) const;
    void UpdateCurrentRate();
    void UpdateStaticElements();
    void UpdateDynamicElements();
    // Starts a free-throw series for the decision flow.
    void SetFreeThrows(int shotsLeft, bool takePossessionAfter);
    // Sends off every player whose decision has a disqualifying foul.
    void UpdatePlayersDecisions(const FoulDecisionOverview& decision);

    float CurrentRate() const { return currentRate; }
    int FreeThrowShotsLeft() const { return freeThrowShotsLeft; }
    bool TakePossessionAfterFreeThrows() const { return takePossessionAfterFreeThrows; }
    const std::array<Team*, 4>& PeriodStartPossessions() const { return teamPeriodStartPossessions; }
    bool IsHalfTimePending() const { return halfTimePending; }

    // The flows.
    Engine::Task StartProcessingHalfTime();
    Engine::Task StartProcessingGameFinish();
    Engine::Task StartProcessingGoalEvent(Team* scoredTeam, ShotKind shotKind, GameEvent* sourceEvent);
    Engine::Task StartProcessingFreeThrowMissEvent(Team* teamWithPossession, GameEvent* sourceEvent);
    Engine::Task StartProcessingFoulEvent(std::shared_ptr<FoulEventBase> foulEvent);
    Engine::Task DoProcessFoulEvent(std::shared_ptr<FoulEventBase> foulEvent);

private:
    void InitialLoad();
    void ProcessTimeChange();
    void ProcessHalfTime();
    void ProcessFinish();
    void ShowGameStatusOverlay();
    void HideGameStatusOverlay();
    // An injury or back-court call enters the decision flow without the whistle's wait.
    void ProcessCall(std::shared_ptr<FoulEventBase> event, bool ignored);
    void ApplyFoulDecision(const FoulDecisionOverview& decision, FoulEventBase& foulEvent);
    void Vibrate();
    std::string GetText(const std::string& key, std::initializer_list<Localization::FormatArg> args = {}) const;

    Localization::LocalizationManager* localizationManager = nullptr;
    Audio::VibrationController* vibrationController = nullptr;

    Core::GameType gameType = Core::GameType::Street;
    float currentRate = 5;
    bool initialLoad = false;
    int freeThrowShotsLeft = 0;
    bool takePossessionAfterFreeThrows = false;
    std::array<Team*, 4> teamPeriodStartPossessions{};
    std::shared_ptr<FoulEventBase> currentFoul;
    bool halfTimePending = false;
};

} // namespace Core::Simulation
