#include "core/simulation/driver/SimulationController.h"

#include "core/audio/AudioController.h"
#include "core/audio/VibrationController.h"
#include "core/career/GameDataController.h"
#include "core/career/life/EmailDataController.h"
#include "core/career/life/InterviewDataController.h"
#include "core/career/life/NewspaperDataController.h"
#include "core/competitions/PlayerNameController.h"
#include "core/competitions/TournamentWinner.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/UIUtil.h"
#include "core/logs/LogsManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/progress/CareerStep.h"
#include "core/progress/LevelManager.h"
#include "core/progress/ProgressLevelManager.h"
#include "core/progress/StatisticsDataController.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/MatchResultBuilder.h"
#include "core/simulation/SubstitutionController.h"
#include "core/simulation/ai/TeamStrategyImpl.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/court/SimulationUtil.h"
#include "core/simulation/fouls/BackCourtButtonController.h"
#include "core/simulation/fouls/FoulDecisionPanel.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/FoulEventProvider.h"
#include "core/simulation/fouls/FoulWhistleTemplate.h"
#include "core/simulation/fouls/GameEndReview.h"
#include "core/simulation/fouls/InjuryProvider.h"
#include "core/simulation/fouls/RateCalculationManager.h"
#include "core/simulation/teams/Ball.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/Utils.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace Core::Simulation {

namespace {

void SetLabel(Engine::Node* node, const std::string& text) {
    if (node) node->AddText().SetText(text);
}

void SetLabels(const std::vector<Engine::Node*>& nodes, const std::string& text) {
    for (Engine::Node* node : nodes)
        SetLabel(node, text);
}

void SetShown(Engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

bool IsShown(const Engine::Node* node) {
    return node && node->IsActiveSelf();
}

// As "%02d" would print it; the clock calls this at every tick, so without a formatter.
std::string TwoDigits(int value) {
    if (value < 0 || value > 99) return std::to_string(value);
    return {char('0' + value / 10), char('0' + value % 10)};
}

} // namespace

SimulationController::SimulationController() = default;

SimulationController::~SimulationController() {
    Engine::Device::SetKeepAwake(false);
}

void SimulationController::OnCreate() {
    gameTime = Find<GameTime>(true);
    if (gameTime) {
        gameTime->OnTimeChanged.Subscribe([this] { ProcessTimeChange(); });
        gameTime->OnHalftime.Subscribe([this] { ProcessHalfTime(); });
        gameTime->OnFinish.Subscribe([this] { ProcessFinish(); });
    }
    court = Find<Court>(true);
    ball = Find<Ball>(true);
    gameStatus = Find<GameStatus>(true);
    eventProcessor = Find<GameEventProcessor>(true);
    teamsController = Find<TeamsController>(true);
    foulEventProvider = Find<FoulEventProvider>(true);
    substitutionController = Find<SubstitutionController>(true);
    playerNameController = Find<PlayerNameController>(true);
    injuryProvider = Find<InjuryProvider>(true);
    backCourtButtonController = Find<BackCourtButtonController>(true);
    if (!FoulOverlay) FoulOverlay = Find<FoulDecisionPanel>(true);
    if (!WhistleTemplate) WhistleTemplate = Find<FoulWhistleTemplate>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    gameDataController = Find<GameDataController>(true);
    audioController = Find<Audio::AudioController>(true);
    vibrationController = Find<Audio::VibrationController>(true);
    sceneLoader = Find<SceneLoader>(true);
    levelManager = Find<LevelManager>(true);
    progressLevelManager = Find<ProgressLevelManager>(true);
    statisticsDataController = Find<StatisticsDataController>(true);
}

void SimulationController::OnSceneStart() {
    Engine::Device::SetKeepAwake(true);
    if (teamsController) gameType = teamsController->GetGameInfo()->Type;
    SetShown(GoalAnimation, false);
    SetShown(HalfTimeOverlayPanel, false);
    SetShown(WinnersOverlayPanel, false);
    SetShown(GameEndOverviewPanel, false);
    SetShown(LevelUpOverlayPanel, false);
}

void SimulationController::OnFrame() {
    if (!gameStatus || !teamsController || !teamsController->HomeTeam || !teamsController->AwayTeam) return;
    if (!initialLoad) InitialLoad();
    if (!gameStatus->GameStarted) {
        UpdateStaticElements();
        UpdateDynamicElements();
        if (!IsShown(GameStatusOverlay)) ShowGameStatusOverlay();
        return;
    }
    if (PauseButton) PauseButton->SetActive(CanPause());
    // At the buzzer nobody starts anything new: the period ends as soon as the last shot has landed.
    if (gameTime && gameTime->IsAtPeriodEnd()) return;
    if (!gameStatus->GamePaused() && !gameStatus->GameFinished && eventProcessor && eventProcessor->IsCompleted())
        MakePlayStep();
}

void SimulationController::InitialLoad() {
    // On the first frame, once every team and player has finished its own start-up.
    Team* first = teamsController->GetRandomTeam();
    Team* second = teamsController->GetOpponentTeam(first);
    teamPeriodStartPossessions = {first, first, second, second};
    first->SetPossession(true);
    Team* home = teamsController->HomeTeam;
    Team* away = teamsController->AwayTeam;
    home->Strategy = CreateTeamStrategy(home);
    away->Strategy = CreateTeamStrategy(away);
    initialLoad = true;
}

std::unique_ptr<TeamStrategy> SimulationController::CreateTeamStrategy(Team* team) {
    if (TeamStrategyFactory) return TeamStrategyFactory(*this, team);
    StrategyContext context;
    context.Court = court;
    context.Ball = ball;
    context.EventProcessor = eventProcessor;
    context.GameStatus = gameStatus;
    context.GameTime = gameTime;
    context.TeamsController = teamsController;
    context.SimulationController = this;
    context.FoulEventProvider = foulEventProvider;
    context.AudioController = audioController;
    context.InjuryProvider = injuryProvider;
    context.BackCourtButtonController = backCourtButtonController;
    return std::make_unique<TeamStrategyImpl>(team, context);
}

void SimulationController::MakePlayStep() {
    Team* home = teamsController->HomeTeam;
    Team* away = teamsController->AwayTeam;
    bool homeFirst = home->HasPossession();
    for (Team* team : {homeFirst ? home : away, homeFirst ? away : home})
        if (team->Strategy) team->Strategy->MakePlayStep();
}

void SimulationController::StartGame() {
    if (!gameStatus || gameStatus->GameStarted) return;
    gameStatus->GameStarted = true;
    HideGameStatusOverlay();
}

void SimulationController::PauseGame() {
    if (!CanPause()) return;
    gameStatus->SetUserPaused(true);
    ShowGameStatusOverlay();
}

void SimulationController::ResumeGame() {
    if (!gameStatus) return;
    gameStatus->SetUserPaused(false);
    HideGameStatusOverlay();
}

bool SimulationController::CanPause() const {
    return gameStatus && gameStatus->IsRunning();
}

void SimulationController::ShowGameStatusOverlay() {
    if (!GameStatusOverlay) return;
    SetShown(StartGameButton, !gameStatus->GameStarted);
    SetShown(ContinueGameButton, gameStatus->GameStarted && !gameStatus->GameFinished);
    SetShown(GameStatusOverlay, true);
}

void SimulationController::HideGameStatusOverlay() {
    SetShown(GameStatusOverlay, false);
}

void SimulationController::ProcessTimeChange() {
    UpdateDynamicElements();
}

void SimulationController::ProcessHalfTime() {
    gameStatus->HoldPlay();
    halfTimePending = true;
    Start(StartProcessingHalfTime());
}

void SimulationController::ProcessFinish() {
    gameStatus->GameFinished = true;
    Start(StartProcessingGameFinish());
}

Engine::Task SimulationController::StartProcessingHalfTime() {
    eventProcessor->CancelAllEvents();
    co_await Engine::Run(eventProcessor->Wait());
    SimulationUtil::FreeAllCells(*court);
    gameStatus->ClockStopped = false;
    if (substitutionController) substitutionController->DoSubstitution();
    Team* home = teamsController->HomeTeam;
    Team* away = teamsController->AwayTeam;
    if (gameTime->PeriodNumber <= GameTime::RegularPeriods) {
        teamPeriodStartPossessions[gameTime->PeriodNumber - 1]->SetPossession(true);
        for (Team* team : {home, away})
            if (team->Strategy) team->Strategy->GenerateStartLineUp(false);
    } else {
        teamsController->GetRandomTeam()->SetPossession(true);
        home->Strategy = CreateTeamStrategy(home);
        away->Strategy = CreateTeamStrategy(away);
    }
    UpdateCurrentRate();
    UpdateDynamicElements();
    SetLabel(HalfTimeLabel, GetText(gameTime->IsOvertime() ? "EXTRA_TIME_TITLE" : "HALFTIME_TITLE"));
    SetShown(HalfTimeOverlayPanel, true);
}

void SimulationController::CloseHalfTimeOverlay() {
    SetShown(HalfTimeOverlayPanel, false);
    if (!halfTimePending) return;
    halfTimePending = false;
    gameStatus->ReleasePlay();
}

Engine::Task SimulationController::StartProcessingGameFinish() {
    eventProcessor->CancelAllEvents();
    co_await Engine::Run(eventProcessor->Wait());
    // The rating is known before the career update, so a failure there still shows the right one.
    UpdateCurrentRate();
    gameStatus->RefereeRate = currentRate;
    matchResult = MakeMatchResult(*gameStatus, *teamsController->HomeTeam, *teamsController->AwayTeam);
    try {
        if (Career()) {
            if (progressLevelManager) progressLevelManager->UpdateProgressAfterGame(matchResult);
            gameStatus->PointsDelta = matchResult.PointsDelta;
            if (statisticsDataController) statisticsDataController->UpdateStatisticsData(matchResult);
        }
        UpdateGameData();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Update GameData: ") + error.what());
        Logs::LogsManager::LogException(error, "Update GameData");
    }
    std::optional<std::string> winner;
    const GameData* career = Career();
    if (career) winner = TryGetTournamentWinner(*teamsController->GetGameInfo(), matchResult, *career);
    if (winner && WinnersOverlayPanel) {
        std::string tournament =
            localizationManager ? teamsController->GetGameInfo()->GetTournamentKind(*localizationManager, *career) : "";
        SetLabel(WinnersLabel, GetText("WINNERS_TITLE", {"#FF8C00", GetText(*winner), tournament}));
        winnersPending = true;
        SetShown(WinnersOverlayPanel, true);
    } else {
        ShowGameEndOverview();
    }
}

void SimulationController::UpdateGameData() {
    GameData* data = Career();
    if (!data) return;
    // Points, status, judging style, achievements and shop earnings; then the season or the cup; then the save.
    data->ProcessGameEnd(matchResult, levelManager);
    // What the articles and the interview need from before the career step: the level, the team knocked out.
    if (auto* newspaper = Find<NewspaperDataController>(true))
        newspaper->RememberMatchResult(matchResult, *teamsController->GetGameInfo());
    CareerStep::RecordResult(*data, matchResult, *teamsController->GetGameInfo());
    gameDataController->Save();
}

GameData* SimulationController::Career() const {
    if (!gameDataController || !gameDataController->Data || gameDataController->Data->IsDefault()) return nullptr;
    return gameDataController->Data.get();
}

void SimulationController::CloseWinnersOverlay() {
    SetShown(WinnersOverlayPanel, false);
    if (!winnersPending) return;
    winnersPending = false;
    ShowGameEndOverview();
}

void SimulationController::ShowGameEndOverview() {
    if (gameEndOverviewShown) return;
    gameEndOverviewShown = true;
    if (auto* review = Find<GameEndReview>(true)) return review->Show();
    Team* home = teamsController->HomeTeam;
    Team* away = teamsController->AwayTeam;
    SetLabel(GameEndScoreTitle, home->GetTeamName() + " - " + away->GetTeamName() + "\n" +
                                    std::to_string(gameStatus->HomeTeamGoals) + "-" +
                                    std::to_string(gameStatus->AwayTeamGoals));
    std::string lines;
    for (const FoulDecisionOverview& decision : gameStatus->FoulDecisions) {
        const char* grade = decision.DecisionKind.IsCorrect         ? "CORRECT_DECISION_TITLE"
                            : decision.DecisionKind.IsSlightlyWrong ? "WRONG_DECISION_TITLE"
                                                                    : "COMPLETELY_WRONG_DECISION_TITLE";
        std::string period = decision.Period <= GameTime::RegularPeriods
                                 ? GetText("QUARTER_LABEL", {decision.Period})
                                 : GetText("OVERTIME_LABEL", {decision.Period - 4});
        lines += GetText("MINUTE_TITLE", {decision.Minute}) + "/" + period + "  " +
                 (decision.IsIgnored ? GetText("IGNORED_DECISION_TITLE") + " / " : std::string()) + GetText(grade) +
                 "\n";
    }
    SetLabel(GameEndDecisions, lines.empty() ? GetText("MATCH_NO_DECISIONS") : lines);
    SetLabel(GameEndRate, RateText(gameStatus->RefereeRate));
    SetShown(GameEndOverviewPanel, true);
}

void SimulationController::ContinueFromReview() {
    // One continuation per match, however often the control is tapped.
    if (reviewContinued) return;
    reviewContinued = true;
    SetShown(GameEndOverviewPanel, false);
    // A level drop, a completed season (its achievement, then a level-up or a new season and cup), or the
    // level-up offer, whose answers go on from here.
    if (GameData* data = Career(); data && CareerStep::Apply(*data, levelManager) == CareerStepResult::LevelUpOffer) {
        levelUpOffered = true;
        if (LevelUpOverlayPanel) {
            SetShown(LevelUpOverlayPanel, true);
            return;
        }
        // A screen without the offer must not strand the career: the season goes on, and the level-up comes
        // with its end.
        Engine::Log::Error("The match screen has no level-up offer: the current season goes on");
        return ContinueCurrentSeason();
    }
    FinishAfterReview();
}

void SimulationController::TakeLevelUp() {
    if (!levelUpOffered || levelUpAnswered) return;
    levelUpAnswered = true;
    SetShown(LevelUpOverlayPanel, false);
    if (GameData* data = Career()) CareerStep::TakeLevelUp(*data, levelManager);
    FinishAfterReview();
}

void SimulationController::ContinueCurrentSeason() {
    if (!levelUpOffered || levelUpAnswered) return;
    levelUpAnswered = true;
    SetShown(LevelUpOverlayPanel, false);
    if (GameData* data = Career()) CareerStep::ContinueCurrentSeason(*data);
    FinishAfterReview();
}

void SimulationController::FinishAfterReview() {
    GenerateNextGame();
    if (sceneLoader) sceneLoader->LoadInterview();
}

void SimulationController::GenerateNextGame() {
    if (nextGameGenerated) return;
    nextGameGenerated = true;
    GameData* data = Career();
    if (!data) return;
    // The match's own record stays with the teams; the career gets a new one.
    const std::shared_ptr<GameInfo> lastGame = teamsController->GetGameInfo();
    data->Player->NextGameInfo = LevelManager::GenerateNextGame(*data, lastGame.get());
    // Career life: the article, the inbox settled and refilled, the interview, the post.
    matchResult = MakeMatchResult(*gameStatus, *teamsController->HomeTeam, *teamsController->AwayTeam);
    if (auto* newspaper = Find<NewspaperDataController>(true)) newspaper->GenerateNewsAfterGame(matchResult);
    if (auto* emails = Find<EmailDataController>(true)) {
        emails->ProcessEmailsAfterGame(matchResult, *lastGame, levelManager);
        emails->GenerateEmailsAfterGame();
    }
    if (auto* interviews = Find<InterviewDataController>(true)) interviews->GenerateInterview(matchResult);
    if (data->SocialNetwork && playerNameController)
        data->SocialNetwork->TryGenerateNewPost(*data, *playerNameController);
    gameDataController->Save();
}

void SimulationController::OnScore(Team* scoredTeam, ShotKind shotKind, GameEvent* sourceEvent) {
    gameStatus->HoldPlay();
    Vibrate();
    Start(StartProcessingGoalEvent(scoredTeam, shotKind, sourceEvent));
}

void SimulationController::OnFreeThrowMiss(Team* teamWithPossession, GameEvent* sourceEvent) {
    gameStatus->HoldPlay();
    Start(StartProcessingFreeThrowMissEvent(teamWithPossession, sourceEvent));
}

Engine::Task SimulationController::StartProcessingGoalEvent(Team* scoredTeam, ShotKind shotKind,
                                                            GameEvent* sourceEvent) {
    eventProcessor->CancelAllEventsExcept(sourceEvent);
    co_await Engine::Run(eventProcessor->Wait());
    SetLabel(ScoreLabel, GetScoreTitle(shotKind));
    SetShown(GoalAnimation, true);
    if (GoalAnimation) GoalAnimation->AddAnimator().SetTrigger("Goal");
    co_await Engine::WaitSeconds{GoalBannerSeconds};
    SetShown(GoalAnimation, false);
    UpdateScore(scoredTeam, shotKind);
    UpdateCurrentRate();
    UpdateDynamicElements();
    if (substitutionController) substitutionController->DoSubstitution();

    bool freeThrow = shotKind == ShotKind::FreeThrow;
    if (freeThrow) --freeThrowShotsLeft;
    Team* home = teamsController->HomeTeam;
    Team* away = teamsController->AwayTeam;
    // The clock runs again once the series is over.
    gameStatus->ClockStopped = freeThrow && freeThrowShotsLeft > 0;
    if (freeThrow && freeThrowShotsLeft > 0) {
        scoredTeam->SetPossession(true);
        for (Team* team : {home, away})
            if (team->Strategy) team->Strategy->GenerateFreeThrowPossession();
        co_await Engine::WaitSeconds{RestartAfterFreeThrowSeconds};
    } else if (freeThrow && takePossessionAfterFreeThrows) {
        takePossessionAfterFreeThrows = false;
        scoredTeam->SetPossession(true);
        for (Team* team : {home, away})
            if (team->Strategy) team->Strategy->GenerateOffensivePossession();
        co_await Engine::WaitSeconds{RestartAfterFreeThrowSeconds};
    } else {
        teamsController->GetOpponentTeam(scoredTeam)->SetPossession(true);
        for (Team* team : {home, away})
            if (team->Strategy) team->Strategy->GenerateScoreResumeLineUp();
        co_await Engine::WaitSeconds{RestartAfterBasketSeconds};
    }
    gameStatus->ReleasePlay();
}

Engine::Task SimulationController::StartProcessingFreeThrowMissEvent(Team* teamWithPossession, GameEvent* sourceEvent) {
    eventProcessor->CancelAllEventsExcept(sourceEvent);
    co_await Engine::Run(eventProcessor->Wait());
    UpdateDynamicElements();
    --freeThrowShotsLeft;
    Team* home = teamsController->HomeTeam;
    Team* away = teamsController->AwayTeam;
    gameStatus->ClockStopped = freeThrowShotsLeft > 0;
    if (freeThrowShotsLeft > 0) {
        teamWithPossession->SetPossession(true);
        for (Team* team : {home, away})
            if (team->Strategy) team->Strategy->GenerateFreeThrowPossession();
        co_await Engine::WaitSeconds{RestartAfterFreeThrowSeconds};
    } else if (takePossessionAfterFreeThrows) {
        takePossessionAfterFreeThrows = false;
        teamWithPossession->SetPossession(true);
        for (Team* team : {home, away})
            if (team->Strategy) team->Strategy->GenerateOffensivePossession();
        co_await Engine::WaitSeconds{RestartAfterFreeThrowSeconds};
    }
    gameStatus->ReleasePlay();
}

void SimulationController::UpdateScore(Team* scoredTeam, ShotKind shotKind) {
    switch (shotKind) {
    case ShotKind::TwoPoints:
        return UpdateScore(scoredTeam, 2);
    case ShotKind::ThreePoints:
        return UpdateScore(scoredTeam, 3);
    case ShotKind::FreeThrow:
        return UpdateScore(scoredTeam, 1);
    }
    throw std::out_of_range("shotKind");
}

void SimulationController::UpdateScore(Team* scoredTeam, int points) {
    if (scoredTeam->IsHomeTeam)
        gameStatus->HomeTeamGoals += points;
    else
        gameStatus->AwayTeamGoals += points;
}

std::string SimulationController::GetScoreTitle(ShotKind shotKind) const {
    switch (shotKind) {
    case ShotKind::TwoPoints:
        return GetText("2_POINTS_SHOT");
    case ShotKind::ThreePoints:
        return GetText("3_POINTS_SHOT");
    case ShotKind::FreeThrow:
        return GetText("1_POINT_SHOT");
    }
    throw std::out_of_range("shotKind");
}

void SimulationController::UpdateCurrentRate() {
    currentRate = RateCalculationManager(*gameStatus).CalculateRate();
}

void SimulationController::SetFreeThrows(int shotsLeft, bool takePossessionAfter) {
    freeThrowShotsLeft = shotsLeft;
    takePossessionAfterFreeThrows = takePossessionAfter;
    // The clock stands until the series is over.
    if (gameStatus) gameStatus->ClockStopped = shotsLeft > 0;
}

void SimulationController::UpdateStaticElements() {
    Team* home = teamsController->HomeTeam;
    Team* away = teamsController->AwayTeam;
    SetLabels(HomeTeamLabels, home->GetTeamName());
    SetLabels(AwayTeamLabels, away->GetTeamName());
    SetLabels(ViewersLabels,
              GetText("VIEWERS_TEXT_LABEL", {Util::Utils::ToPrettyNumber(teamsController->GetGameInfo()->Viewers)}));
    if (const GameData* data = Career(); data && localizationManager)
        SetLabels(GameKindLabels, teamsController->GetGameInfo()->GetGameKind(*localizationManager, *data));
    for (Engine::Node* icon : HomeTeamColorIcons)
        SimulationUtil::UpdateTeamColor(home->Color, icon);
    for (Engine::Node* icon : AwayTeamColorIcons)
        SimulationUtil::UpdateTeamColor(away->Color, icon);
}

void SimulationController::UpdateDynamicElements() {
    if (!gameTime || !gameStatus) return;
    // Called at every tick of the clock: the texts are made again only when what they show has changed.
    int clock = gameTime->Minutes * 100 + gameTime->Seconds;
    if (clock != shownClock) {
        shownClock = clock;
        SetLabels(TimeLabels, TwoDigits(gameTime->Minutes) + ":" + TwoDigits(gameTime->Seconds));
    }
    if (gameStatus->HomeTeamGoals != shownHomeGoals || gameStatus->AwayTeamGoals != shownAwayGoals) {
        shownHomeGoals = gameStatus->HomeTeamGoals;
        shownAwayGoals = gameStatus->AwayTeamGoals;
        SetLabels(ScoreLabels,
                  std::to_string(gameStatus->HomeTeamGoals) + " - " + std::to_string(gameStatus->AwayTeamGoals));
    }
    int language = localizationManager ? int(localizationManager->CurrentLanguage()) : -1;
    if (shownPeriod.value != gameTime->PeriodNumber || shownPeriod.language != language) {
        shownPeriod = {double(gameTime->PeriodNumber), language,
                       gameTime->IsOvertime() ? GetText("OVERTIME_LABEL", {gameTime->PeriodNumber - 4})
                                              : GetText("QUARTER_LABEL", {gameTime->PeriodNumber})};
    }
    SetLabels(QuarterLabels, shownPeriod.text);
    if (shownRate.value != double(currentRate) || shownRate.language != language)
        shownRate = {double(currentRate), language, RateText(currentRate)};
    SetLabel(RateTextLabel, shownRate.text);
}

void SimulationController::OnFoul(std::shared_ptr<FoulEventBase> foulEvent) {
    gameStatus->HoldPlay();
    Vibrate();
    Start(StartProcessingFoulEvent(std::move(foulEvent)));
}

void SimulationController::StartFoulCheck() {
    if (FoulOverlay && FoulOverlay->GetCurrentEvent() && !FoulOverlay->IsDecided()) FoulOverlay->Show();
}

Engine::Node* SimulationController::SpawnFoulEventButton(CourtCell* cell, FoulKind foulKind,
                                                         FoulAreaZone foulAreaZone) {
    return WhistleTemplate ? WhistleTemplate->Spawn(cell, foulKind, foulAreaZone) : nullptr;
}

void SimulationController::ProcessInjury(Player* player, bool ignored) {
    std::shared_ptr<FoulEventBase> event = foulEventProvider ? foulEventProvider->GenerateInjuryEvent(player) : nullptr;
    if (!event) return;
    gameStatus->HoldPlay();
    if (FoulOverlay) {
        FoulOverlay->SetFoulEvent(event);
        if (!ignored) FoulOverlay->Show();
    }
    Start(DoProcessFoulEvent(std::move(event)));
}

void SimulationController::ProcessBackCourt(Player* player, bool ignored) {
    std::shared_ptr<FoulEventBase> event =
        foulEventProvider ? foulEventProvider->GenerateBackCourtEvent(player) : nullptr;
    if (!event) return;
    gameStatus->HoldPlay();
    if (FoulOverlay) {
        FoulOverlay->SetFoulEvent(event);
        if (!ignored) FoulOverlay->Show();
    }
    Start(DoProcessFoulEvent(std::move(event)));
}

Engine::Task SimulationController::StartProcessingFoulEvent(std::shared_ptr<FoulEventBase> foulEvent) {
    currentFoul = foulEvent;
    if (FoulOverlay) FoulOverlay->SetFoulEvent(foulEvent);
    Engine::Node* icon = SpawnFoulEventButton(foulEvent->GetFoulWhistleCell(), foulEvent->Kind, foulEvent->Area);
    co_await Engine::WaitSeconds{FoulWaitTime};
    if (WhistleTemplate) WhistleTemplate->Remove(icon);
    co_await Engine::Run(DoProcessFoulEvent(foulEvent));
}

Engine::Task SimulationController::DoProcessFoulEvent(std::shared_ptr<FoulEventBase> foulEvent) {
    std::optional<FoulDecisionOverview> decision;
    if (FoulOverlay) {
        while (FoulOverlay->IsActive())
            co_await Engine::WaitSeconds{DecisionPollSeconds};
        // A decision taken while the whistle still waited stands; only an untouched situation is ignored.
        if (!FoulOverlay->IsDecided()) FoulOverlay->Ignore();
        decision = FoulOverlay->GetPlayerDecisionOverview();
    } else {
        // Without the panel (tests, tools) a scripted referee may decide; otherwise the situation is ignored.
        decision = ScriptedReferee ? ScriptedReferee(*foulEvent) : std::nullopt;
        if (!decision) {
            decision = FoulDecisionOverview{};
            decision->DecisionKind = foulEvent->Ignore();
            decision->IsIgnored = true;
        }
        decision->FoulKind = foulEvent->Kind;
        decision->FoulArea = foulEvent->Area;
        decision->Minute = gameTime->Minutes;
        decision->Period = gameTime->PeriodNumber;
    }
    if (decision) gameStatus->FoulDecisions.push_back(*decision);

    if (!decision || decision->IsIgnored) {
        co_await Engine::WaitSeconds{IgnoredFoulSeconds};
    } else {
        UpdatePlayersDecisions(*decision);
        eventProcessor->CancelAllEventsExcept(foulEvent.get());
        co_await Engine::Run(eventProcessor->Wait());
        ApplyFoulDecision(*decision, *foulEvent);
        co_await Engine::WaitSeconds{AppliedFoulSeconds};
    }
    UpdateCurrentRate();
    currentFoul.reset();
    gameStatus->ReleasePlay();
}

void SimulationController::UpdatePlayersDecisions(const FoulDecisionOverview& decision) {
    for (const auto& [player, playerDecision] : decision.PlayerDecisions)
        if (playerDecision.IsDisqualifyingFoul) player->IsDisqualified = true;
}

void SimulationController::ApplyFoulDecision(const FoulDecisionOverview& decision, FoulEventBase& foulEvent) {
    SimulationUtil::FreeAllCells(*court);
    // A decision ends a series it interrupted; its own free throws stop the clock again below.
    gameStatus->ClockStopped = false;
    if (substitutionController) substitutionController->DoSubstitution();
    Team* home = teamsController->HomeTeam;
    Team* away = teamsController->AwayTeam;
    Team* team = decision.TeamWithPossession;
    GameResumeKind resume = decision.ResumeKind;
    if (resume != GameResumeKind::TipOff && !team) {
        Engine::Log::Error("Foul decision without a team to resume with");
        resume = GameResumeKind::TipOff;
    }
    switch (resume) {
    case GameResumeKind::Possession:
        team->SetPossession(true);
        for (Team* t : {home, away})
            if (t->Strategy) t->Strategy->GenerateOffensivePossession();
        break;
    case GameResumeKind::FreeThrows:
    case GameResumeKind::FreeThrowsAndPossession: {
        team->SetPossession(true);
        CourtCell* whistle = foulEvent.GetFoulWhistleCell();
        bool threePoints = whistle && GameUtil::GetShotKind(*whistle) == ShotKind::ThreePoints;
        bool anyFit = false;
        for (Player* player : team->Players)
            anyFit = anyFit || !player->IsInjured();
        SetFreeThrows(threePoints && anyFit ? 3 : 2, resume == GameResumeKind::FreeThrowsAndPossession);
        for (Team* t : {home, away})
            if (t->Strategy) t->Strategy->GenerateFreeThrowPossession();
        break;
    }
    case GameResumeKind::TipOff:
        // Nobody is lined up: every player stays where he stood, registered on his cell again.
        for (Team* t : {home, away})
            for (Player* player : t->Players)
                if (player->Cell) player->Cell->SetPlayer(player);
        break;
    }
}

std::string SimulationController::RateText(float rate) const {
    if (localizationManager && localizationManager->HasText("RATE_TITLE"))
        return Localization::UIUtil::GetRateText(rate, *localizationManager);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", rate);
    return text;
}

void SimulationController::Vibrate() {
    if (vibrationController) vibrationController->Vibrate();
}

std::string SimulationController::GetText(const std::string& key,
                                          std::initializer_list<Localization::FormatArg> args) const {
    // Without the text service (tests, tools) a label shows its key.
    if (!localizationManager || !localizationManager->HasText(key)) return key;
    return args.size() ? localizationManager->GetText(key, args) : localizationManager->GetText(key);
}

} // namespace Core::Simulation
