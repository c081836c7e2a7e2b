/*
 * Turns the newest foul decision in the game status into one localized line and keeps it on a
 * banner for a fixed stretch of real time. Each frame compares the length of the decision list
 * with the count already seen; growth rebuilds the text from the last entry, shows the banner and
 * restarts the timer. A finished game hides the banner before new decisions are looked at.
 */
#include "core/ui/match/DecisionConfirmation.h"

#include "core/localization/LocalizationManager.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/ui/Palette.h"
#include "core/util/TextUtils.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "engine/Time.h"

#include <algorithm>
#include <vector>

namespace Core::UI {

using Simulation::FoulDecisionOverview;
using Simulation::GameResumeKind;

namespace {

constexpr const char* Separator = "  \u00B7  ";

std::string ResumeText(const FoulDecisionOverview& decision, const Localization::LocalizationManager& texts) {
    // A missing team falls back to the tip-off text whatever the kind, since the three texts below
    // need a team name.
    if (decision.ResumeKind == GameResumeKind::TipOff || !decision.TeamWithPossession)
        return texts.GetText("RESUME_TIP_OFF");
    const char* key = decision.ResumeKind == GameResumeKind::Possession   ? "CONFIRM_POSSESSION"
                      : decision.ResumeKind == GameResumeKind::FreeThrows ? "CONFIRM_FREE_THROWS"
                                                                          : "CONFIRM_FREE_THROWS_AND_POSSESSION";
    return texts.GetText(key, {Engine::EscapeMarkup(decision.TeamWithPossession->GetTeamName())});
}

} // namespace

std::string DecisionConfirmation::Text(const FoulDecisionOverview& decision,
                                       const Localization::LocalizationManager& texts) {
    if (decision.IsIgnored)
        return decision.IsPlayOn ? texts.GetText("CONFIRM_PLAY_ON")
                                 : Util::TextUtils::ToColor(texts.GetText("MISSED_CALL_NOTICE"), Palette::Markup::Gold);
    // A player numbered 7 with both a personal and a technical foul gives two parts, and the
    // resume text adds a third, so the line has two separators.
    std::vector<std::string> parts;
    for (const auto& [player, call] : decision.PlayerDecisions) {
        if (!player) continue;
        const std::string number = "#" + std::to_string(player->GetNumber());
        if (call.IsPersonalFoul) parts.push_back(texts.GetText("CONFIRM_PERSONAL", {number}));
        if (call.IsTechnicalFoul) parts.push_back(texts.GetText("CONFIRM_TECHNICAL", {number}));
        if (call.IsDisqualifyingFoul) parts.push_back(texts.GetText("CONFIRM_DISQUALIFYING", {number}));
    }
    // Without this a stoppage that blames no player would show the resume text alone.
    if (parts.empty()) parts.push_back(texts.GetText("CONFIRM_STOPPED"));
    parts.push_back(ResumeText(decision, texts));
    std::string line;
    for (const std::string& part : parts)
        line += (line.empty() ? "" : Separator) + part;
    return line;
}

void DecisionConfirmation::OnCreate() {
    status = Find<Simulation::GameStatus>(true);
    texts = Find<Localization::LocalizationManager>(true);
}

void DecisionConfirmation::OnFrame() {
    if (!status || !texts || !Banner || !Label) return;
    if (status->GameFinished) {
        Banner->SetActive(false);
        return;
    }
    // When several decisions arrive between two frames, only the last one is shown.
    if (status->FoulDecisions.size() > seen) {
        seen = status->FoulDecisions.size();
        Label->GetText()->SetText(Text(status->FoulDecisions.back(), *texts));
        Banner->SetActive(true);
        // At a time scale of 4, a frame delta of 0.08 takes 0.02 off this. The 0.01 floor below
        // prevents a division by zero when the scale is zero.
        left = ShownSeconds;
        return;
    }
    // Real seconds: a fast match must not cut the line short.
    if (left > 0) left -= Engine::Time::DeltaTime() / std::max(Engine::Time::TimeScale(), 0.01f);
    if (left <= 0) Banner->SetActive(false);
}

} // namespace Core::UI
