#include "core/simulation/driver/MatchEnd.h"

#include "core/simulation/driver/ScreenElements.h"

#include "core/career/CareerEvents.h"
#include "core/career/CareerSaving.h"
#include "core/career/GameDataController.h"
#include "core/career/life/EmailDataController.h"
#include "core/career/life/InterviewDataController.h"
#include "core/career/life/NewspaperDataController.h"
#include "core/competitions/PlayerNameController.h"
#include "core/competitions/TournamentWinner.h"
#include "core/logs/LogsManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/progress/CareerStep.h"
#include "core/progress/LevelManager.h"
#include "core/progress/ProgressLevelManager.h"
#include "core/progress/StatisticsDataController.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/MatchResultBuilder.h"
#include "core/simulation/fouls/GameEndReview.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/CommonColors.h"
#include "engine/Log.h"

#include <exception>
#include <optional>

namespace Core::Simulation {

void MatchEnd::OnCreate() {
    playerNameController = Find<PlayerNameController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    gameDataController = Find<GameDataController>(true);
    sceneLoader = Find<SceneLoader>(true);
    levelManager = Find<LevelManager>(true);
    statisticsDataController = Find<StatisticsDataController>(true);
}

void MatchEnd::OnSceneStart() {
    SetShown(WinnersOverlayPanel, false);
    SetShown(LevelUpOverlayPanel, false);
    LogMissingBindings("MatchEnd", {{"WinnersOverlayPanel", WinnersOverlayPanel != nullptr},
                                    {"WinnersLabel", WinnersLabel != nullptr},
                                    {"LevelUpOverlayPanel", LevelUpOverlayPanel != nullptr}});
}

void MatchEnd::Conclude() {
    matchResult = MakeMatchResult(*Match.Status, *Match.Teams->HomeTeam, *Match.Teams->AwayTeam);
    try {
        if (Career()) {
            if (Progress) Progress->UpdateProgressAfterGame(matchResult);
            Match.Status->PointsDelta = matchResult.PointsDelta;
            if (statisticsDataController) statisticsDataController->UpdateStatisticsData(matchResult);
        }
        UpdateGameData();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Update GameData: ") + error.what());
        Logs::LogsManager::LogException(error, "Update GameData");
    }
    std::optional<std::string> winner;
    const GameData* career = Career();
    if (career) winner = TryGetTournamentWinner(*Match.Teams->GetGameInfo(), matchResult, *career);
    if (winner && WinnersOverlayPanel) {
        std::string tournament =
            localizationManager ? Match.Teams->GetGameInfo()->GetTournamentKind(*localizationManager, *career) : "";
        SetLabel(WinnersLabel, GetText("WINNERS_TITLE", {Util::CommonColors::ORANGE, GetText(*winner), tournament}));
        winnersPending = true;
        SetShown(WinnersOverlayPanel, true);
    } else {
        ShowGameEndOverview();
    }
}

void MatchEnd::UpdateGameData() {
    GameData* data = Career();
    if (!data) return;
    achievementsBefore = CareerEvents::UnlockedAchievements(*data);
    levelBeforeStep = data->Player->Level;
    // Points, status, judging style, achievements and shop earnings; then the season or the cup; then the save.
    data->ProcessGameEnd(matchResult, levelManager);
    // What the articles and the interview need from before the career step: the level, the team knocked out.
    if (auto* newspaper = Find<NewspaperDataController>(true))
        newspaper->RememberMatchResult(matchResult, *Match.Teams->GetGameInfo());
    CareerStep::RecordResult(*data, matchResult, *Match.Teams->GetGameInfo());
    // The cup's result is stored only now: the final's own achievements unlock with it, not a match later.
    data->UpdateAchievements(matchResult);
    gameDataController->Save();
}

GameData* MatchEnd::Career() const {
    if (!gameDataController || !gameDataController->Data || gameDataController->Data->IsDefault()) return nullptr;
    return gameDataController->Data.get();
}

void MatchEnd::CloseWinnersOverlay() {
    SetShown(WinnersOverlayPanel, false);
    if (!winnersPending) return;
    winnersPending = false;
    ShowGameEndOverview();
}

void MatchEnd::ShowGameEndOverview() {
    if (gameEndOverviewShown) return;
    gameEndOverviewShown = true;
    if (auto* review = Find<GameEndReview>(true)) review->Show();
}

void MatchEnd::ContinueFromReview() {
    // One continuation per match, however often the control is tapped.
    if (reviewContinued) return;
    reviewContinued = true;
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

void MatchEnd::TakeLevelUp() {
    AnswerLevelUpOffer(true);
}

void MatchEnd::ContinueCurrentSeason() {
    AnswerLevelUpOffer(false);
}

void MatchEnd::AnswerLevelUpOffer(bool levelUp) {
    if (!levelUpOffered || levelUpAnswered) return;
    levelUpAnswered = true;
    SetShown(LevelUpOverlayPanel, false);
    if (GameData* data = Career()) {
        if (levelUp)
            CareerStep::TakeLevelUp(*data, levelManager);
        else
            CareerStep::ContinueCurrentSeason(*data);
        SaveCareer(gameDataController);
    }
    FinishAfterReview();
}

void MatchEnd::FinishAfterReview() {
    // What the hub tells next: the level the step changed, the achievements the match unlocked.
    GameData* data = Career();
    if (auto* events = Find<CareerEvents>(true); events && data) {
        events->NoteLevelChange(levelBeforeStep, data->Player->Level);
        events->NoteUnlocked(achievementsBefore, CareerEvents::UnlockedAchievements(*data));
    }
    GenerateNextGame();
    if (sceneLoader) sceneLoader->LoadInterview();
}

void MatchEnd::GenerateNextGame() {
    if (nextGameGenerated) return;
    nextGameGenerated = true;
    GameData* data = Career();
    if (!data) return;
    // The match's own record stays with the teams; the career gets a new one.
    const std::shared_ptr<GameInfo> lastGame = Match.Teams->GetGameInfo();
    data->Player->NextGameInfo = LevelManager::GenerateNextGame(*data, lastGame.get());
    // Career life: the article, the inbox settled and refilled, the interview, the post.
    matchResult = MakeMatchResult(*Match.Status, *Match.Teams->HomeTeam, *Match.Teams->AwayTeam);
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

std::string MatchEnd::GetText(const std::string& key, std::initializer_list<Localization::FormatArg> args) const {
    return TextOrKey(localizationManager, key, args);
}

} // namespace Core::Simulation
