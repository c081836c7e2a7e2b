#include "core/simulation/driver/SimulationController.h"
#include "core/simulation/fouls/BackCourtButtonController.h"
#include "core/simulation/fouls/BackCourtFoulEvent.h"
#include "core/simulation/fouls/FightEvent.h"
#include "core/simulation/fouls/InjuryButtonController.h"
#include "core/simulation/fouls/InjuryEvent.h"
#include "core/simulation/fouls/OffensiveFoul.h"
#include "core/simulation/fouls/PersonalDefensiveFoul.h"
#include "core/simulation/fouls/ShootingFoul.h"
#include "core/simulation/fouls/TechnicalFoulEvent.h"
#include "core/simulation/fouls/TechnicalOffensiveFoulEvent.h"
#include "core/simulation/fouls/TravellingFoulEvent.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/match/FoulEventButton.h"
#include "core/ui/match/FoulOverlayPanel.h"
#include "core/ui/match/PlayerFoulActionList.h"
#include "core/util/Percent.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

#include "tools/sim/RefereePolicy.h"
#include <cstdint>
#include <memory>

namespace Sim {

namespace {

namespace S = Core::Simulation;
namespace UI = Core::UI;

// The referee's controls as a player reaches them: the whistle icon, the decision panel's handlers and the
// injury and back-court calls. Every policy acts through these alone. They are looked up again only when the
// scene's components have changed since the last look: a whistle comes and goes with its situation.
struct Controls {
    UI::FoulOverlayPanel* Panel = nullptr;
    UI::FoulEventButton* Whistle = nullptr;
    S::InjuryButtonController* Injury = nullptr;
    S::BackCourtButtonController* BackCourt = nullptr;

    void Refresh(RefereeContext& match) {
        Panel = dynamic_cast<UI::FoulOverlayPanel*>(match.Driver.FoulOverlay);
        const std::uint64_t now = match.Runtime.ComponentsVersion();
        if (found && now == version) return;
        found = true;
        version = now;
        Whistle = match.Runtime.FindComponent<UI::FoulEventButton>(false);
        Injury = match.Runtime.FindComponent<S::InjuryButtonController>(true);
        BackCourt = match.Runtime.FindComponent<S::BackCourtButtonController>(true);
    }
    // A situation waits for the referee on the open panel.
    bool PanelOpen() const { return Panel && Panel->IsActive() && Panel->GetCurrentEvent() && !Panel->IsDecided(); }
    bool WhistleWaiting() const { return Whistle && !Whistle->IsTapped() && Panel && !Panel->IsDecided(); }

private:
    bool found = false;
    std::uint64_t version = 0;
};

int TeamIndex(const S::Team* team) {
    return team && team->IsHomeTeam ? 0 : 1;
}

S::Team* Opponent(const S::Player* player) {
    return player->Team->GetTeamsController()->GetOpponentTeam(player);
}

// Taps every whistle and presses every call, and takes for each situation a decision that it grades correct
// without a random draw.
class PerfectReferee {
public:
    void OnFrame(RefereeContext& match) {
        controls.Refresh(match);
        if (controls.Injury && controls.Injury->IsButtonShown()) controls.Injury->ProcessInjury();
        if (controls.BackCourt && controls.BackCourt->IsButtonShown()) controls.BackCourt->Process();
        if (controls.WhistleWaiting()) controls.Whistle->CheckFoul();
        if (controls.PanelOpen()) Decide(*controls.Panel);
    }

private:
    static void Decide(UI::FoulOverlayPanel& panel) {
        S::FoulEventBase* event = panel.GetCurrentEvent();
        UI::PlayerFoulActionList* first = panel.Player1ActionList;
        UI::PlayerFoulActionList* second = panel.Player2ActionList;
        if (auto* travelling = dynamic_cast<S::TravellingFoulEvent*>(event)) {
            panel.Interrupt();
            panel.SetPossession(TeamIndex(Opponent(travelling->Player)));
        } else if (auto* backCourt = dynamic_cast<S::BackCourtFoulEvent*>(event)) {
            panel.Interrupt();
            panel.SetPossession(TeamIndex(Opponent(backCourt->Player)));
        } else if (auto* injury = dynamic_cast<S::InjuryEvent*>(event)) {
            panel.Interrupt();
            panel.SetPossession(TeamIndex(injury->Player->Team));
        } else if (auto* technical = dynamic_cast<S::TechnicalFoulEvent*>(event)) {
            first->DoTechnicalFoul();
            panel.SetPossession(TeamIndex(Opponent(technical->Player)));
        } else if (auto* offensive = dynamic_cast<S::OffensiveFoul*>(event)) {
            second->DoPersonalFoul();
            panel.SetPossession(TeamIndex(offensive->Defender->Team));
        } else if (auto* personal = dynamic_cast<S::PersonalDefensiveFoul*>(event)) {
            first->DoPersonalFoul();
            panel.SetPossession(TeamIndex(personal->Forward->Team));
        } else if (auto* shooting = dynamic_cast<S::ShootingFoul*>(event)) {
            first->DoPersonalFoul();
            panel.SetFreeThrows(TeamIndex(shooting->Forward->Team));
        } else if (auto* technicalOffensive = dynamic_cast<S::TechnicalOffensiveFoulEvent*>(event)) {
            second->DoTechnicalFoul();
            panel.SetFreeThrows(TeamIndex(technicalOffensive->Defender->Team));
        } else if (auto* fight = dynamic_cast<S::FightEvent*>(event)) {
            first->DoTechnicalFoul();
            second->DoTechnicalFoul();
            panel.SetPossession(TeamIndex(fight->Forward->Team));
        }
        panel.ContinueToPossessionPage();
        panel.Finish();
    }

    Controls controls;
};

// Taps most whistles and calls, and takes random decisions among those the panel allows.
class RandomReferee {
public:
    void OnFrame(RefereeContext& match) {
        controls.Refresh(match);
        if (controls.Injury && controls.Injury->IsButtonShown() && Core::Percent::TakeChance(TapPercent))
            controls.Injury->ProcessInjury();
        if (controls.BackCourt && controls.BackCourt->IsButtonShown() && Core::Percent::TakeChance(TapPercent))
            controls.BackCourt->Process();
        // One draw per situation whether to tap its whistle, in the frame it shows. Not by the situation's address:
        // a later one may get the same, depending on what ran before in the process.
        const bool waiting = controls.WhistleWaiting();
        if (waiting && !whistleWasWaiting && Core::Percent::TakeChance(TapPercent)) controls.Whistle->CheckFoul();
        whistleWasWaiting = waiting;
        if (controls.PanelOpen()) Decide(*controls.Panel);
    }

private:
    static constexpr int TapPercent = 80;

    static void DecidePlayer(UI::PlayerFoulActionList* list) {
        if (!list || !list->GetNode()->IsActiveSelf()) return;
        switch (Engine::Random::Range(0, 6)) {
        case 1:
            list->DoPersonalFoul();
            break;
        case 2:
            list->DoTechnicalFoul();
            break;
        case 3:
            list->DoDisqualifyingFoul();
            break;
        case 4:
            list->DoDisqualifyingFoul();
            list->DoPersonalFoul();
            break;
        case 5:
            list->DoDisqualifyingFoul();
            list->DoTechnicalFoul();
            break;
        default:
            break;
        }
    }

    static void Decide(UI::FoulOverlayPanel& panel) {
        DecidePlayer(panel.Player1ActionList);
        DecidePlayer(panel.Player2ActionList);
        if (!panel.IsAnyActionPerformed()) {
            // Interrupting is the only action of a situation without players; otherwise ignore.
            if (panel.InterruptGameButton && panel.InterruptGameButton->IsActiveSelf() &&
                Core::Percent::TakeChance(TapPercent))
                panel.Interrupt();
            else
                return panel.Ignore();
        }
        int team = Engine::Random::Range(0, 2);
        switch (Engine::Random::Range(0, 4)) {
        case 1:
            panel.SetPossession(team);
            break;
        case 2:
            panel.SetFreeThrows(team);
            break;
        case 3:
            panel.SetFreeThrowsAndPossession(team);
            break;
        default:
            break;
        }
        if (!panel.Finish()) {
            // The situation did not accept the resume: the panel asks for another, as a player would be asked.
            panel.SetPossession(team);
            panel.Finish();
        }
    }

    Controls controls;
    bool whistleWasWaiting = false;
};

// A referee acts on the running match each frame and never decides in place of the panel. Each match gets a
// referee of its own.
template <class Referee> RefereePolicy Acting() {
    return RefereePolicy({},
                         [referee = std::make_shared<Referee>()](RefereeContext& match) { referee->OnFrame(match); });
}

// "ignore", which never taps, is the commands' own.
const RefereePolicyRegistration PerfectPolicy("perfect", [] { return Acting<PerfectReferee>(); });
const RefereePolicyRegistration RandomPolicy("random", [] { return Acting<RandomReferee>(); });

} // namespace

} // namespace Sim
