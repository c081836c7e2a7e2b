#pragma once

#include "core/simulation/fouls/FoulDecisionPanel.h"
#include "core/simulation/fouls/model/FoulDecisionOverview.h"
#include "core/simulation/fouls/model/GameResumeKind.h"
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
class Coach;
class FoulEventBase;
class GameTime;
class Player;
class Team;
class TeamsController;
} // namespace Core::Simulation

namespace Core::UI {

class CoachFoulActionList;
class PlayerFoulActionList;

// The referee's decision panel for one foul situation. The foul page shows the situation and a decision list
// for each player involved, with the ignore, interrupt and finish controls; the possession page chooses how
// play resumes. Finishing grades the decision through the event and keeps the record for the decision flow.
class FoulOverlayPanel : public OverlayCanvas, public Simulation::FoulDecisionPanel {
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
    void Show() override { OverlayCanvas::Show(); }
    bool IsActive() const override { return OverlayCanvas::IsActive(); }

    // Bound to the panel's controls.
    void Ignore() override;
    // The referee's own choice to let play go on.
    void PlayOn();
    void Interrupt();
    void ContinueToPossessionPage();
    void BackToFoulPage();
    void SetPossession(int teamIndex);
    void SetFreeThrows(int teamIndex);
    void SetFreeThrowsAndPossession(int teamIndex);
    // False, with the panel left open on the possession page and a hint shown, when the situation does not
    // accept the chosen resume.
    bool Finish();

    void SetFoulEvent(std::shared_ptr<Simulation::FoulEventBase> foulEvent) override;
    void ResetUI();
    void UpdateFoulActionButtons();
    bool IsAnyActionPerformed() const;
    Simulation::FoulDecisionOverview GetRefereeDecision(const Simulation::RefereeDecisionKind& decisionKind) const;
    std::vector<std::pair<Simulation::Player*, Simulation::PlayerDecision>> GetPlayerDecisions() const;
    std::vector<std::pair<Simulation::Coach*, Simulation::CoachDecision>> GetCoachDecisions() const;
    Simulation::GameResumeKind GetResumeKind() const { return gameResumeKind; }
    Simulation::Team* GetTeamPossession(int teamIndex) const;
    Simulation::Team* GetTeamWithPossession() const { return teamWithPossession; }
    // The record of the last Ignore or Finish for the current situation; none before either.
    const std::optional<Simulation::FoulDecisionOverview>& GetPlayerDecisionOverview() const override {
        return decisionOverview;
    }
    bool IsDecided() const override { return decisionOverview.has_value(); }
    Simulation::FoulEventBase* GetCurrentEvent() const override { return currentEvent.get(); }
    bool IsPossessionPageShown() const;

private:
    void SetResume(Simulation::GameResumeKind kind, int teamIndex);
    void UpdateResumeUI();
    void SetHint(const char* key);
    void Decide(const Simulation::RefereeDecisionKind& grade);

    Simulation::GameTime* gameTime = nullptr;
    Simulation::TeamsController* teamsController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    std::shared_ptr<Simulation::FoulEventBase> currentEvent;
    std::optional<Simulation::FoulDecisionOverview> decisionOverview;
    bool interrupted = false;
    bool playOn = false;
    Simulation::GameResumeKind gameResumeKind = Simulation::GameResumeKind::TipOff;
    Simulation::Team* teamWithPossession = nullptr;
    bool bound = false;
};

} // namespace Core::UI
