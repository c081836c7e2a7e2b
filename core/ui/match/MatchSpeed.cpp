/*
 * Turns the chosen speed into the engine's time scale, once per frame. Scene start reads the
 * stored choice and starts a coroutine that sets the scale at each frame's end. SetSpeed and Next
 * change only the number, the preference and the look of the controls, so a new speed reaches the
 * clock when that loop next runs. The whistle and the two offer buttons are asked afresh there, so
 * nothing has to report a change to this class.
 */
#include "core/ui/match/MatchSpeed.h"

#include "core/simulation/GameStatus.h"
#include "core/simulation/fouls/BackCourtButtonController.h"
#include "core/simulation/fouls/InjuryButtonController.h"
#include "core/ui/Palette.h"
#include "core/ui/match/FoulEventButton.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Time.h"

#include <algorithm>
#include <string>

namespace Core::UI {

MatchSpeed::~MatchSpeed() {
    // The menus after the match run at their own pace.
    Engine::Time::SetTimeScale(1);
}

void MatchSpeed::OnCreate() {
    status = Find<Simulation::GameStatus>(true);
    injury = Find<Simulation::InjuryButtonController>(true);
    backCourt = Find<Simulation::BackCourtButtonController>(true);
}

void MatchSpeed::OnSceneStart() {
    SetSpeed(Engine::Preferences::GetInt(PreferenceKey, 1));
    Start(ApplyAtFrameEnd());
}

void MatchSpeed::SetSpeed(int value) {
    // A stored 3 is not in the list, so it becomes 1; as 1 differs from the stored 3, the next
    // line also writes the 1 back.
    if (std::find(Speeds.begin(), Speeds.end(), value) == Speeds.end()) value = 1;
    if (value != Engine::Preferences::GetInt(PreferenceKey, 1)) Engine::Preferences::SetInt(PreferenceKey, value);
    speed = value;
    Refresh();
}

void MatchSpeed::Refresh() {
    if (Caption && Caption->GetText()) Caption->GetText()->SetText(std::to_string(speed) + "x");
    for (std::size_t i = 0; i < Choices.size(); ++i)
        if (Choices[i] && Choices[i]->GetImage())
            Choices[i]->GetImage()->color = Speeds[i] == speed ? Palette::Orange : Palette::NavyLighter;
}

void MatchSpeed::Next() {
    auto it = std::find(Speeds.begin(), Speeds.end(), speed);
    // Steps 1, 2, 4 and back to 1. The test for a missing value comes first, so the iterator is
    // never moved past the end.
    SetSpeed(it == Speeds.end() || it + 1 == Speeds.end() ? Speeds.front() : *(it + 1));
}

bool MatchSpeed::IsPlayFast() const {
    if (!status || !status->IsRunning()) return false;
    // A whistle on the court waits for the referee.
    if (IsWhistleShown()) return false;
    if (injury && injury->IsButtonShown()) return false;
    if (backCourt && backCourt->IsButtonShown()) return false;
    return true;
}

bool MatchSpeed::IsWhistleShown() const {
    if (!Engine::Runtime::Exists()) return false;
    const std::uint64_t version = Engine::Runtime::Get().ComponentsVersion();
    // The version kept starts at the largest value, so the first call searches unless the engine
    // reports that very number.
    if (version != whistleVersion) {
        whistleVersion = version;
        whistleShown = Find<FoulEventButton>() != nullptr;
    }
    return whistleShown;
}

void MatchSpeed::OnFrame() {
    if (Button) Button->SetActive(status && status->GameStarted && !status->GameFinished);
}

Engine::Task MatchSpeed::ApplyAtFrameEnd() {
    while (true) {
        co_await Engine::EndOfFrame{};
        // Frozen is tested first and wins over both speeds.
        Engine::Time::SetTimeScale(frozen ? 0.0f : IsPlayFast() ? float(speed) : 1.0f);
    }
}

} // namespace Core::UI
