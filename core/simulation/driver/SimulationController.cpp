#include "core/simulation/driver/SimulationController.h"

#include "core/simulation/driver/MatchEnd.h"
#include "core/simulation/driver/MatchHeader.h"
#include "core/simulation/driver/ScreenElements.h"

#include "core/audio/VibrationController.h"
#include "core/localization/LocalizationManager.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/SubstitutionController.h"
#include "core/simulation/ai/TeamStrategyImpl.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/court/SimulationUtil.h"
#include "core/simulation/fouls/FoulDecisionPanel.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/FoulEventProvider.h"
#include "core/simulation/fouls/FoulWhistleTemplate.h"
#include "core/simulation/fouls/RateCalculationManager.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <optional>
#include <stdexcept>

namespace Core::Simulation {

namespace {

bool IsShown(const Engine::Node* node) {
    return node && node->IsActiveSelf();
}

} // namespace

SimulationController::SimulationController() = default;

SimulationController::~SimulationController() {
    Engine::Device::SetKeepAwake(false);
}

void SimulationController::OnCreate() {
    if (Match.Time) {
        Match.Time->OnTimeChanged.Subscribe([this] { ProcessTimeChange(); });
        Match.Time->OnHalftime.Subscribe([this] { ProcessHalfTime(); });
        Match.Time->OnFinish.Subscribe([this] { ProcessFinish(); });
    }
    if (!FoulOverlay) FoulOverlay = Find<FoulDecisionPanel>(true);
    if (!WhistleTemplate) WhistleTemplate = Find<FoulWhistleTemplate>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    vibrationController = Find<Audio::VibrationController>(true);
}

void SimulationController::OnSceneStart() {
    Engine::Device::SetKeepAwake(true);
    if (Match.Teams) gameType = Match.Teams->GetGameInfo()->Type;
    SetShown(GoalAnimation, false);
    SetShown(HalfTimeOverlayPanel, false);
    LogMissingBindings("SimulationController", {{"GoalAnimation", GoalAnimation != nullptr},
                                                {"ScoreLabel", ScoreLabel != nullptr},
                                                {"GameStatusOverlay", GameStatusOverlay != nullptr},
                                                {"StartGameButton", StartGameButton != nullptr},
                                                {"ContinueGameButton", ContinueGameButton != nullptr},
                                                {"PauseButton", PauseButton != nullptr},
                                                {"HalfTimeOverlayPanel", HalfTimeOverlayPanel != nullptr},
                                                {"HalfTimeLabel", HalfTimeLabel != nullptr},
                                                {"FoulOverlay", FoulOverlay != nullptr},
                                                {"WhistleTemplate", WhistleTemplate != nullptr},
                                                {"Header", Header != nullptr},
                                                {"End", End != nullptr}});
}

void SimulationController::OnFrame() {
    if (!Match.Status || !Match.Teams || !Match.Teams->HomeTeam || !Match.Teams->AwayTeam) return;
    if (!initialLoad) InitialLoad();
    if (!Match.Status->GameStarted) {
        UpdateStaticElements();
        UpdateDynamicElements();
        if (!IsShown(GameStatusOverlay)) ShowGameStatusOverlay();
        return;
    }
    if (PauseButton) PauseButton->SetActive(CanPause());
    // At the buzzer nobody starts anything new: the period ends as soon as the last shot has landed.
    if (Match.Time && Match.Time->IsAtPeriodEnd()) return;
    if (!Match.Status->GamePaused() && !Match.Status->GameFinished && Match.Processor && Match.Processor->IsCompleted())
        MakePlayStep();
}

void SimulationController::InitialLoad() {
    // On the first frame, once every team and player has finished its own start-up.
    Team* first = Match.Teams->GetRandomTeam();
    Team* second = Match.Teams->GetOpponentTeam(first);
    teamPeriodStartPossessions = {first, first, second, second};
    first->SetPossession(true);
    Team* home = Match.Teams->HomeTeam;
    Team* away = Match.Teams->AwayTeam;
    home->Strategy = CreateTeamStrategy(home);
    away->Strategy = CreateTeamStrategy(away);
    initialLoad = true;
}

std::unique_ptr<TeamStrategy> SimulationController::CreateTeamStrategy(Team* team) {
    if (TeamStrategyFactory) return TeamStrategyFactory(*this, team);
    return std::make_unique<TeamStrategyImpl>(team, Match);
}

void SimulationController::MakePlayStep() {
    Team* home = Match.Teams->HomeTeam;
    Team* away = Match.Teams->AwayTeam;
    bool homeFirst = home->HasPossession();
    for (Team* team : {homeFirst ? home : away, homeFirst ? away : home})
        if (team->Strategy) team->Strategy->MakePlayStep();
}

void SimulationController::StartGame() {
    if (!Match.Status || Match.Status->GameStarted) return;
    Match.Status->GameStarted = true;
    HideGameStatusOverlay();
}

void SimulationController::PauseGame() {
    if (!CanPause()) return;
    Match.Status->SetUserPaused(true);
    ShowGameStatusOverlay();
}

void SimulationController::ResumeGame() {
    if (!Match.Status) return;
    Match.Status->SetUserPaused(false);
    HideGameStatusOverlay();
}

bool SimulationController::CanPause() const {
    return Match.Status && Match.Status->IsRunning();
}

void SimulationController::ShowGameStatusOverlay() {
    if (!GameStatusOverlay) return;
    SetShown(StartGameButton, !Match.Status->GameStarted);
    SetShown(ContinueGameButton, Match.Status->GameStarted && !Match.Status->GameFinished);
    SetShown(GameStatusOverlay, true);
}

void SimulationController::HideGameStatusOverlay() {
    SetShown(GameStatusOverlay, false);
}

void SimulationController::ProcessTimeChange() {
    UpdateDynamicElements();
}

void SimulationController::ProcessHalfTime() {
    Match.Status->HoldPlay();
    halfTimePending = true;
    Start(StartProcessingHalfTime());
}

void SimulationController::ProcessFinish() {
    Match.Status->GameFinished = true;
    Start(StartProcessingGameFinish());
}

Engine::Task SimulationController::StartProcessingHalfTime() {
    Match.Processor->CancelAllEvents();
    co_await Engine::Run(Match.Processor->Wait());
    SimulationUtil::FreeAllCells(*Match.Court);
    Match.Status->ClockStopped = false;
    if (Match.Substitutions) Match.Substitutions->DoSubstitution();
    Team* home = Match.Teams->HomeTeam;
    Team* away = Match.Teams->AwayTeam;
    if (Match.Time->PeriodNumber <= GameTime::RegularPeriods) {
        teamPeriodStartPossessions[Match.Time->PeriodNumber - 1]->SetPossession(true);
        for (Team* team : {home, away})
            if (team->Strategy) team->Strategy->GenerateStartLineUp(false);
    } else {
        Match.Teams->GetRandomTeam()->SetPossession(true);
        home->Strategy = CreateTeamStrategy(home);
        away->Strategy = CreateTeamStrategy(away);
    }
    UpdateCurrentRate();
    UpdateDynamicElements();
    SetLabel(HalfTimeLabel, GetText(Match.Time->IsOvertime() ? "EXTRA_TIME_TITLE" : "HALFTIME_TITLE"));
    SetShown(HalfTimeOverlayPanel, true);
}

void SimulationController::CloseHalfTimeOverlay() {
    SetShown(HalfTimeOverlayPanel, false);
    if (!halfTimePending) return;
    halfTimePending = false;
    Match.Status->ReleasePlay();
}

Engine::Task SimulationController::StartProcessingGameFinish() {
    Match.Processor->CancelAllEvents();
    co_await Engine::Run(Match.Processor->Wait());
    // The rating is fixed before the career update, so a failure there still shows the right one.
    UpdateCurrentRate();
    Match.Status->RefereeRate = currentRate;
    if (End) End->Conclude();
}

void SimulationController::GenerateNextGame() {
    if (End) End->GenerateNextGame();
}

void SimulationController::OnScore(Team* scoredTeam, ShotKind shotKind, GameEvent* sourceEvent) {
    Match.Status->HoldPlay();
    Vibrate();
    Start(StartProcessingGoalEvent(scoredTeam, shotKind, sourceEvent));
}

void SimulationController::OnFreeThrowMiss(Team* teamWithPossession, GameEvent* sourceEvent) {
    Match.Status->HoldPlay();
    Start(StartProcessingFreeThrowMissEvent(teamWithPossession, sourceEvent));
}

Engine::Task SimulationController::StartProcessingGoalEvent(Team* scoredTeam, ShotKind shotKind,
                                                            GameEvent* sourceEvent) {
    Match.Processor->CancelAllEventsExcept(sourceEvent);
    co_await Engine::Run(Match.Processor->Wait());
    SetLabel(ScoreLabel, GetScoreTitle(shotKind));
    SetShown(GoalAnimation, true);
    if (GoalAnimation) GoalAnimation->AddAnimator().SetTrigger("Goal");
    co_await Engine::WaitSeconds{GoalBannerSeconds};
    SetShown(GoalAnimation, false);
    UpdateScore(scoredTeam, shotKind);
    UpdateCurrentRate();
    UpdateDynamicElements();
    if (Match.Substitutions) Match.Substitutions->DoSubstitution();

    bool freeThrow = shotKind == ShotKind::FreeThrow;
    if (freeThrow) --freeThrowShotsLeft;
    Team* home = Match.Teams->HomeTeam;
    Team* away = Match.Teams->AwayTeam;
    // The clock runs again once the series is over.
    Match.Status->ClockStopped = freeThrow && freeThrowShotsLeft > 0;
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
        Match.Teams->GetOpponentTeam(scoredTeam)->SetPossession(true);
        for (Team* team : {home, away})
            if (team->Strategy) team->Strategy->GenerateScoreResumeLineUp();
        co_await Engine::WaitSeconds{RestartAfterBasketSeconds};
    }
    Match.Status->ReleasePlay();
}

Engine::Task SimulationController::StartProcessingFreeThrowMissEvent(Team* teamWithPossession, GameEvent* sourceEvent) {
    Match.Processor->CancelAllEventsExcept(sourceEvent);
    co_await Engine::Run(Match.Processor->Wait());
    UpdateDynamicElements();
    --freeThrowShotsLeft;
    Team* home = Match.Teams->HomeTeam;
    Team* away = Match.Teams->AwayTeam;
    Match.Status->ClockStopped = freeThrowShotsLeft > 0;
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
    Match.Status->ReleasePlay();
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
        Match.Status->HomeTeamGoals += points;
    else
        Match.Status->AwayTeamGoals += points;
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
    currentRate = RateCalculationManager(*Match.Status).CalculateRate();
}

void SimulationController::SetFreeThrows(int shotsLeft, bool takePossessionAfter) {
    freeThrowShotsLeft = shotsLeft;
    takePossessionAfterFreeThrows = takePossessionAfter;
    // The clock stands until the series is over.
    if (Match.Status) Match.Status->ClockStopped = shotsLeft > 0;
}

void SimulationController::UpdateStaticElements() {
    if (Header) Header->UpdateStaticElements(Match);
}

void SimulationController::UpdateDynamicElements() {
    if (Header) Header->UpdateDynamicElements(Match, currentRate);
}

void SimulationController::OnFoul(std::shared_ptr<FoulEventBase> foulEvent) {
    Match.Status->HoldPlay();
    Vibrate();
    Start(StartProcessingFoulEvent(std::move(foulEvent)));
}

void SimulationController::StartFoulCheck() {
    if (FoulOverlay && FoulOverlay->GetCurrentEvent() && !FoulOverlay->IsDecided()) FoulOverlay->Show();
}

Engine::Node* SimulationController::SpawnFoulEventButton(CourtCell* cell, FoulKind foulKind,
                                                         FoulAreaZone foulAreaZone) {
    return WhistleTemplate ? WhistleTemplate->Spawn(cell, foulKind, foulAreaZone, FoulWaitTime) : nullptr;
}

void SimulationController::ProcessInjury(Player* player, bool ignored) {
    ProcessCall(Match.Fouls ? Match.Fouls->GenerateInjuryEvent(player) : nullptr, ignored);
}

void SimulationController::ProcessBackCourt(Player* player, bool ignored) {
    ProcessCall(Match.Fouls ? Match.Fouls->GenerateBackCourtEvent(player) : nullptr, ignored);
}

void SimulationController::ProcessCall(std::shared_ptr<FoulEventBase> event, bool ignored) {
    if (!event) return;
    Match.Status->HoldPlay();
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
        decision->Minute = Match.Time->Minutes;
        decision->Period = Match.Time->PeriodNumber;
    }
    if (decision) Match.Status->FoulDecisions.push_back(*decision);

    if (!decision || decision->IsIgnored) {
        co_await Engine::WaitSeconds{IgnoredFoulSeconds};
    } else {
        UpdatePlayersDecisions(*decision);
        Match.Processor->CancelAllEventsExcept(foulEvent.get());
        co_await Engine::Run(Match.Processor->Wait());
        ApplyFoulDecision(*decision, *foulEvent);
        co_await Engine::WaitSeconds{AppliedFoulSeconds};
    }
    UpdateCurrentRate();
    currentFoul.reset();
    Match.Status->ReleasePlay();
}

void SimulationController::UpdatePlayersDecisions(const FoulDecisionOverview& decision) {
    for (const auto& [player, playerDecision] : decision.PlayerDecisions)
        if (playerDecision.IsDisqualifyingFoul) player->IsDisqualified = true;
}

void SimulationController::ApplyFoulDecision(const FoulDecisionOverview& decision, FoulEventBase& foulEvent) {
    SimulationUtil::FreeAllCells(*Match.Court);
    // A decision ends a series it interrupted; its own free throws stop the clock again below.
    Match.Status->ClockStopped = false;
    if (Match.Substitutions) Match.Substitutions->DoSubstitution();
    Team* home = Match.Teams->HomeTeam;
    Team* away = Match.Teams->AwayTeam;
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

void SimulationController::Vibrate() {
    if (vibrationController) vibrationController->Vibrate();
}

std::string SimulationController::GetText(const std::string& key,
                                          std::initializer_list<Localization::FormatArg> args) const {
    return TextOrKey(localizationManager, key, args);
}

} // namespace Core::Simulation
