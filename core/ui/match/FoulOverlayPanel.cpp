/*
 * Takes one foul event from display to a graded record. SetFoulEvent loads the event and resets
 * both pages, the controls change the action lists and the resume choice, and Finish or Ignore
 * asks the event for a grade. Decide then stores the record and hides the panel; from that moment
 * IsDecided blocks another Ignore or Finish until the next SetFoulEvent. The event's concrete
 * type, found by dynamic_cast, selects the lists to show and the arguments to grade. Button
 * visibility is worked out again each frame while the panel is active, because the lists hold
 * their own state.
 */
#include "core/ui/match/FoulOverlayPanel.h"

#include "core/localization/LocalizationManager.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/fouls/CoachFoulEvent.h"
#include "core/simulation/fouls/PlayerFoulEvent.h"
#include "core/simulation/fouls/PlayerToPlayerFoulEvent.h"
#include "core/simulation/fouls/ResumeOnlyFoulEvent.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/Palette.h"
#include "core/ui/match/CoachFoulActionList.h"
#include "core/ui/match/PlayerFoulActionList.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"

#include <functional>

namespace Core::UI {

using namespace Simulation;

namespace {

// This helper and the two below accept null nodes, so a layout may leave out optional elements
// without checks at each call.
void SetShown(Engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetLabel(Engine::Node* node, const std::string& text) {
    if (node && node->GetText()) node->GetText()->SetText(text);
}

void Bind(Engine::Node* node, std::function<void()> handler) {
    if (node) node->AddButton().AddListener(std::move(handler));
}

const char* ResumeKey(GameResumeKind kind) {
    switch (kind) {
    case GameResumeKind::TipOff:
        return "RESUME_TIP_OFF";
    case GameResumeKind::Possession:
        return "POSSESSION_BUTTON";
    case GameResumeKind::FreeThrows:
        return "FREE_THROWS_BUTTON";
    case GameResumeKind::FreeThrowsAndPossession:
        return "FREE_THROWS_AND_POSSESSION_BUTTON";
    }
    // Reached only when the value matches none of the four cases, such as a bad cast from an
    // integer.
    throw std::out_of_range("gameResumeKind");
}

} // namespace

void FoulOverlayPanel::OnCreate() {
    gameTime = Find<GameTime>(true);
    teamsController = Find<TeamsController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void FoulOverlayPanel::OnSceneStart() {
    // Bind adds listeners, so binding again would run a handler more than once for a single tap.
    if (bound) return;
    bound = true;
    Bind(IgnoreEpisodeButton, [this] { PlayOn(); });
    Bind(InterruptGameButton, [this] { Interrupt(); });
    Bind(FinishEpisodeButton, [this] { Finish(); });
    Bind(PossessionFinishButton, [this] { Finish(); });
    Bind(ContinueToPossessionButton, [this] { ContinueToPossessionPage(); });
    Bind(BackToFoulPageButton, [this] { BackToFoulPage(); });
    for (int team = 0; team < 2; ++team) {
        // The team index is captured by value because the handler runs long after the loop has
        // ended. Index 0 is home and 1 is away, as in GetTeamPossession.
        Bind(ResumeButtons[team][0], [this, team] { SetPossession(team); });
        Bind(ResumeButtons[team][1], [this, team] { SetFreeThrows(team); });
        Bind(ResumeButtons[team][2], [this, team] { SetFreeThrowsAndPossession(team); });
    }
}

void FoulOverlayPanel::OnFrame() {
    if (IsActive()) UpdateFoulActionButtons();
}

void FoulOverlayPanel::SetFoulEvent(std::shared_ptr<FoulEventBase> foulEvent) {
    currentEvent = std::move(foulEvent);
    // Clearing the record is what opens the panel for a new decision. A null event still clears
    // it, but ResetUI then returns at once and leaves the pages as they were.
    decisionOverview.reset();
    playOn = false;
    ResetUI();
}

void FoulOverlayPanel::ResetUI() {
    if (!currentEvent) return;
    SetLabel(FoulText, currentEvent->Text);
    interrupted = false;
    bool withPlayers = false;
    // A single-player event uses the first list only, while a pair puts the defender in the first
    // and the forward in the second; Finish and GetPlayerDecisions rely on the same order. The
    // methods do not all test the two types in the same order, so neither type may derive from the
    // other.
    if (auto* single = dynamic_cast<PlayerFoulEvent*>(currentEvent.get())) {
        if (Player1ActionList) Player1ActionList->ResetState(single->Player, localizationManager);
        withPlayers = true;
        if (Player1ActionList) SetShown(Player1ActionList->GetNode(), true);
        if (Player2ActionList) SetShown(Player2ActionList->GetNode(), false);
    } else if (auto* pair = dynamic_cast<PlayerToPlayerFoulEvent*>(currentEvent.get())) {
        if (Player1ActionList) Player1ActionList->ResetState(pair->Defender, localizationManager);
        if (Player2ActionList) Player2ActionList->ResetState(pair->Forward, localizationManager);
        withPlayers = true;
        if (Player1ActionList) SetShown(Player1ActionList->GetNode(), true);
        if (Player2ActionList) SetShown(Player2ActionList->GetNode(), true);
    }
    // Events that name no player hide both lists and show the label in their place.
    if (!withPlayers) {
        if (Player1ActionList) SetShown(Player1ActionList->GetNode(), false);
        if (Player2ActionList) SetShown(Player2ActionList->GetNode(), false);
    }
    SetShown(NoPlayersLabel, !withPlayers);
    if (CoachActionList) SetShown(CoachActionList->GetNode(), false);
    // Reads the lists and the interrupted flag, so it has to follow their reset; earlier, the
    // buttons would reflect the previous situation.
    UpdateFoulActionButtons();
    SetShown(FoulPage, true);
    SetShown(PossessionPage, false);
    SetHint(nullptr);
    gameResumeKind = GameResumeKind::TipOff;
    if (teamsController) {
        if (teamsController->HomeTeam) SetLabel(HomeTeam, teamsController->HomeTeam->GetColoredTeamName());
        if (teamsController->AwayTeam) SetLabel(AwayTeam, teamsController->AwayTeam->GetColoredTeamName());
    }
    UpdateResumeUI();
}

bool FoulOverlayPanel::IsAnyActionPerformed() const {
    FoulEventBase* event = currentEvent.get();
    // Only the lists that belong to the event's type count, so state left in an unused list cannot
    // make a new situation look acted upon.
    if (dynamic_cast<PlayerToPlayerFoulEvent*>(event))
        return (Player1ActionList && Player1ActionList->IsAnyActionPerformed()) ||
               (Player2ActionList && Player2ActionList->IsAnyActionPerformed());
    if (dynamic_cast<PlayerFoulEvent*>(event)) return Player1ActionList && Player1ActionList->IsAnyActionPerformed();
    if (dynamic_cast<CoachFoulEvent*>(event)) return CoachActionList && CoachActionList->IsAnyActionPerformed();
    // An event with no player or coach has no list to act on, so the flag set by Interrupt stands
    // in for an action.
    return interrupted;
}

void FoulOverlayPanel::UpdateFoulActionButtons() {
    bool acted = IsAnyActionPerformed();
    bool resumeOnly = dynamic_cast<ResumeOnlyFoulEvent*>(currentEvent.get()) != nullptr;
    // A resume-only event starts with Ignore and Interrupt; pressing Interrupt replaces them with
    // Finish and Continue. A player event starts with Ignore alone, and the first foul given makes
    // the same swap.
    SetShown(IgnoreEpisodeButton, !acted);
    SetShown(FinishEpisodeButton, acted);
    SetShown(ContinueToPossessionButton, acted);
    SetShown(InterruptGameButton, resumeOnly && !acted);
}

void FoulOverlayPanel::Ignore() {
    if (!currentEvent || IsDecided()) return;
    Decide(currentEvent->Ignore());
}

void FoulOverlayPanel::PlayOn() {
    if (!currentEvent || IsDecided()) return;
    // Must be set before Ignore, which builds the record and reads this flag on the way. A direct
    // call to Ignore leaves it false, and the confirmation line then warns of a missed call.
    playOn = true;
    Ignore();
}

void FoulOverlayPanel::Interrupt() {
    interrupted = true;
    // Updates the buttons at once instead of waiting for the next frame.
    UpdateFoulActionButtons();
}

void FoulOverlayPanel::ContinueToPossessionPage() {
    SetShown(FoulPage, false);
    SetShown(PossessionPage, true);
    UpdateResumeUI();
}

void FoulOverlayPanel::BackToFoulPage() {
    SetShown(PossessionPage, false);
    SetShown(FoulPage, true);
}

bool FoulOverlayPanel::IsPossessionPageShown() const {
    return PossessionPage && PossessionPage->IsActiveSelf();
}

Team* FoulOverlayPanel::GetTeamPossession(int teamIndex) const {
    if (!teamsController) return nullptr;
    return teamIndex == 0 ? teamsController->HomeTeam : teamsController->AwayTeam;
}

void FoulOverlayPanel::SetResume(GameResumeKind kind, int teamIndex) {
    gameResumeKind = kind;
    teamWithPossession = GetTeamPossession(teamIndex);
    // A refusal hint refers to the previous choice, so a new choice removes it.
    SetHint(nullptr);
    UpdateResumeUI();
}

void FoulOverlayPanel::SetPossession(int teamIndex) {
    SetResume(GameResumeKind::Possession, teamIndex);
}

void FoulOverlayPanel::SetFreeThrows(int teamIndex) {
    SetResume(GameResumeKind::FreeThrows, teamIndex);
}

void FoulOverlayPanel::SetFreeThrowsAndPossession(int teamIndex) {
    SetResume(GameResumeKind::FreeThrowsAndPossession, teamIndex);
}

bool FoulOverlayPanel::Finish() {
    if (!currentEvent || IsDecided()) return false;
    // Stays empty when the event refuses the chosen resume; a refusal is not a grade and leaves
    // the situation undecided.
    std::optional<RefereeDecisionKind> grade;
    FoulEventBase* event = currentEvent.get();
    if (auto* resumeOnly = dynamic_cast<ResumeOnlyFoulEvent*>(event)) {
        grade = resumeOnly->Process(gameResumeKind, teamWithPossession);
    } else if (auto* single = dynamic_cast<PlayerFoulEvent*>(event)) {
        grade = single->Process(Player1ActionList ? Player1ActionList->GetRefereeDecision() : PlayerDecision{},
                                gameResumeKind, teamWithPossession);
    } else if (auto* pair = dynamic_cast<PlayerToPlayerFoulEvent*>(event)) {
        grade = pair->Process(Player1ActionList ? Player1ActionList->GetRefereeDecision() : PlayerDecision{},
                              Player2ActionList ? Player2ActionList->GetRefereeDecision() : PlayerDecision{},
                              gameResumeKind, teamWithPossession);
    } else {
        // A situation the panel cannot decide is recorded as ignored rather than left without a record.
        Engine::Log::Error("Unknown foul event: " + event->GetClassName());
        Decide(event->Ignore());
        return true;
    }
    if (!grade) {
        // The situation does not accept this resume: keep the panel open and ask for another one.
        ContinueToPossessionPage();
        // The hint stays until another resume is chosen or the panel is reset. No record is stored
        // on this path, so Finish can be tried again.
        SetHint("RESUME_NOT_ACCEPTED_HINT");
        return false;
    }
    Decide(*grade);
    return true;
}

void FoulOverlayPanel::Decide(const RefereeDecisionKind& grade) {
    // Stored before hiding, so that anyone who sees the panel closed after a decision already
    // finds the record.
    decisionOverview = GetRefereeDecision(grade);
    Hide();
}

FoulDecisionOverview FoulOverlayPanel::GetRefereeDecision(const RefereeDecisionKind& decisionKind) const {
    FoulDecisionOverview overview;
    overview.PlayerDecisions = GetPlayerDecisions();
    overview.CoachDecisions = GetCoachDecisions();
    overview.DecisionKind = decisionKind;
    if (currentEvent) {
        overview.FoulKind = currentEvent->Kind;
        overview.FoulArea = currentEvent->Area;
    }
    // Depends on what was done, not on which button ended the decision. PlayOn without an action
    // gives ignored and play-on, Ignore without one gives ignored alone, and Finish after a foul
    // gives neither.
    overview.IsIgnored = !IsAnyActionPerformed();
    overview.IsPlayOn = overview.IsIgnored && playOn;
    // Without a game clock the minute and period keep the record's defaults.
    if (gameTime) {
        overview.Minute = gameTime->Minutes;
        overview.Period = gameTime->PeriodNumber;
    }
    overview.ResumeKind = gameResumeKind;
    overview.TeamWithPossession = teamWithPossession;
    return overview;
}

std::vector<std::pair<Player*, PlayerDecision>> FoulOverlayPanel::GetPlayerDecisions() const {
    std::vector<std::pair<Player*, PlayerDecision>> decisions;
    FoulEventBase* event = currentEvent.get();
    // A player whose list is absent still gets an entry, with a default decision. Events without
    // players give an empty result.
    if (auto* pair = dynamic_cast<PlayerToPlayerFoulEvent*>(event)) {
        decisions.emplace_back(pair->Defender,
                               Player1ActionList ? Player1ActionList->GetRefereeDecision() : PlayerDecision{});
        decisions.emplace_back(pair->Forward,
                               Player2ActionList ? Player2ActionList->GetRefereeDecision() : PlayerDecision{});
    } else if (auto* single = dynamic_cast<PlayerFoulEvent*>(event)) {
        decisions.emplace_back(single->Player,
                               Player1ActionList ? Player1ActionList->GetRefereeDecision() : PlayerDecision{});
    }
    return decisions;
}

std::vector<std::pair<Coach*, CoachDecision>> FoulOverlayPanel::GetCoachDecisions() const {
    std::vector<std::pair<Coach*, CoachDecision>> decisions;
    if (auto* coachFoul = dynamic_cast<CoachFoulEvent*>(currentEvent.get()))
        decisions.emplace_back(coachFoul->Coach,
                               CoachActionList ? CoachActionList->GetRefereeDecision() : CoachDecision{});
    return decisions;
}

void FoulOverlayPanel::SetHint(const char* key) {
    // A null key hides the label and leaves its old text in place.
    SetShown(HintLabel, key != nullptr);
    if (key && localizationManager) SetLabel(HintLabel, localizationManager->GetText(key));
}

void FoulOverlayPanel::UpdateResumeUI() {
    for (int team = 0; team < 2; ++team) {
        for (int i = 0; i < 3; ++i) {
            Engine::Node* button = ResumeButtons[team][i];
            if (!button || !button->GetImage()) continue;
            // The match relies on the numeric values of GameResumeKind: the button at index 1
            // lights up for value 2, so reordering the enum would light the wrong button. The null
            // test on the team matters too, because without a teams controller both sides of the
            // comparison would be null and both columns would light up.
            bool chosen =
                int(gameResumeKind) == i + 1 && teamWithPossession && teamWithPossession == GetTeamPossession(team);
            // The chosen resume is drawn in the accent colour, the others plain.
            button->GetImage()->color = chosen ? Palette::Untinted : Palette::ResumeNotChosen;
            button->scale = chosen ? 1.04f : 1.0f;
        }
    }
    // The label is optional, so the buttons are updated before this exit.
    if (!ResumeLabel || !localizationManager) return;
    std::string choice = localizationManager->GetText(ResumeKey(gameResumeKind));
    // A tip-off belongs to neither team, so the name is added only for the other kinds.
    if (gameResumeKind != GameResumeKind::TipOff && teamWithPossession)
        choice += " - " + teamWithPossession->GetColoredTeamName();
    SetLabel(ResumeLabel, localizationManager->GetText("RESUME_CHOSEN_LABEL", {choice}));
}

} // namespace Core::UI
