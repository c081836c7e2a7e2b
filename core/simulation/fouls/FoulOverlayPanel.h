#pragma once

#include "core/simulation/FoulDecisionOverview.h"
#include "core/simulation/GameResumeKind.h"
#include "core/ui/OverlayCanvas.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Node;
}

namespace Core::Localization {
class LocalizationManager;
}

namespace Core::Simulation {

class CoachFoulActionList;
class FoulEventBase;
class GameTime;
class PlayerFoulActionList;
class Team;
class TeamsController;

// The referee's decision panel for one foul situation. The foul page shows the situation and a decision list
// for each player involved, with the ignore, interrupt and finish controls; the possession page chooses how
// play resumes. Finishing grades the decision through the event and keeps the record for the decision flow.
class FoulOverlayPanel : public UI::OverlayCanvas {
public:
    Engine::Node* FoulText = nullptr;
    PlayerFoulActionList* Player1ActionList = nullptr;
    PlayerFoulActionList* Player2ActionList = nullptr;
    CoachFoulActionList* CoachActionList = nullptr;
    Engine::Node* IgnoreEpisodeButton = nullptr;
    Engine::Node* FinishEpisodeButton = nullptr;
    Engine::Node* InterruptGameButton = nullptr;
    Engine::Node* FoulPage = nullptr;
    Engine::Node* PossessionPage = nullptr;
    Engine::Node* HomeTeam = nullptr;
    Engine::Node* AwayTeam = nullptr;
    // Scene elements of our layout beyond the two pages' essentials; each optional.
    Engine::Node* ContinueToPossessionButton = nullptr;
    Engine::Node* PossessionFinishButton = nullptr;
    Engine::Node* BackToFoulPageButton = nullptr;
    Engine::Node* ResumeLabel = nullptr;
    Engine::Node* HintLabel = nullptr;
    // Shown in place of the decision lists when no player is to blame.
    Engine::Node* NoPlayersLabel = nullptr;
    // Per team (home, away): possession, free throws, free throws and possession.
    std::array<std::array<Engine::Node*, 3>, 2> ResumeButtons{};

    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;

    // Bound to the panel's controls.
    void Ignore();
    void Interrupt();
    void ContinueToPossessionPage();
    void BackToFoulPage();
    void SetPossession(int teamIndex);
    void SetFreeThrows(int teamIndex);
    void SetFreeThrowsAndPossession(int teamIndex);
    // False, with the panel left open on the possession page and a hint shown, when the situation does not
    // accept the chosen resume.
    bool Finish();

    // A new situation: the previous record is dropped and the panel reset (it stays hidden).
    void SetFoulEvent(std::shared_ptr<FoulEventBase> foulEvent);
    void ResetUI();
    void UpdateFoulActionButtons();
    bool IsAnyActionPerformed() const;
    FoulDecisionOverview GetRefereeDecision(const RefereeDecisionKind& decisionKind) const;
    std::vector<std::pair<Player*, PlayerDecision>> GetPlayerDecisions() const;
    std::vector<std::pair<Coach*, CoachDecision>> GetCoachDecisions() const;
    GameResumeKind GetResumeKind() const { return gameResumeKind; }
    Team* GetTeamPossession(int teamIndex) const;
    Team* GetTeamWithPossession() const { return teamWithPossession; }
    // The record of the last Ignore or Finish for the current situation; none before either.
    const std::optional<FoulDecisionOverview>& GetPlayerDecisionOverview() const { return decisionOverview; }
    // The current situation has been ignored or finished (the record above is set).
    bool IsDecided() const { return decisionOverview.has_value(); }
    FoulEventBase* GetCurrentEvent() const { return currentEvent.get(); }
    bool IsPossessionPageShown() const;

private:
    void SetResume(GameResumeKind kind, int teamIndex);
    void UpdateResumeUI();
    void SetHint(const char* key);
    void Decide(const RefereeDecisionKind& grade);

    GameTime* gameTime = nullptr;
    TeamsController* teamsController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    std::shared_ptr<FoulEventBase> currentEvent;
    std::optional<FoulDecisionOverview> decisionOverview;
    bool interrupted = false;
    GameResumeKind gameResumeKind = GameResumeKind::TipOff;
    Team* teamWithPossession = nullptr;
    bool bound = false;
};

} // namespace Core::Simulation
