/*
 * Collects the referee's calls on one player as three flags and shows only the buttons that may
 * still be pressed. ResetState starts a new foul by clearing the flags and showing every button;
 * each Do method then sets its flag and lets UpdateButtons hide what is no longer allowed. A
 * button's visibility doubles as the rule for whether its call is accepted, so the two cannot
 * drift apart.
 */
#include "core/ui/match/PlayerFoulActionList.h"

#include "core/localization/LocalizationManager.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/ui/TextComponent.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace Core::UI {

using namespace Simulation;

namespace {

bool IsShown(const Engine::Node* node) {
    return node && node->IsActiveSelf();
}

void SetShown(Engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void Bind(Engine::Node* node, std::function<void()> handler) {
    if (node) node->AddButton().AddListener(std::move(handler));
}

// A caption that follows its key gets the key; a plain label gets the text itself.
void SetCaptionKey(Engine::Node* caption, const char* key, const Localization::LocalizationManager* localization) {
    if (!caption) return;
    // The key has to be handed to the text component, which can then look the caption up again by
    // itself.
    if (auto* dynamic = caption->GetComponent<UI::TextComponent>()) {
        dynamic->Key = key;
        dynamic->UpdateText();
    } else if (caption->GetText() && localization) {
        caption->GetText()->SetText(localization->GetText(key));
    }
}

} // namespace

void PlayerFoulActionList::OnSceneStart() {
    // Listeners are added once, so a repeated scene start does not make one press run its handler
    // twice.
    if (bound) return;
    bound = true;
    Bind(PersonalFoulButton, [this] { DoPersonalFoul(); });
    Bind(TechnicalFoulButton, [this] { DoTechnicalFoul(); });
    Bind(DisqualifyingFoulButton, [this] { DoDisqualifyingFoul(); });
    Bind(PlayerNameLabel, [this] { ShowInfo(); });
}

// The player must not be null, as possession is read from it without a check. The localization
// manager may be null: plain captions and the given label then keep their old text.
void PlayerFoulActionList::ResetState(Player* player, const Localization::LocalizationManager* localization) {
    localizationManager = localization;
    myPlayer = player;
    if (PlayerNameLabel && PlayerNameLabel->GetText()) {
        nameLine.assign(player->GetName());
        nameLine += " (";
        if (player->Team) nameLine += player->Team->GetColoredTeamName();
        nameLine += ')';
        PlayerNameLabel->GetText()->SetText(nameLine);
    }
    SetShown(PersonalFoulButton, true);
    SetShown(TechnicalFoulButton, true);
    SetShown(DisqualifyingFoulButton, true);
    SetCaptionKey(PersonalFoulCaption, player->HasPossession() ? "OFFENSIVE_FOUL" : "PERSONAL_FOUL", localization);
    isPersonalFoul = false;
    isTechnicalFoul = false;
    isDisqualifyingFoul = false;
    // Runs after the flags are cleared, so the label goes back to the text for nothing given.
    UpdateGivenLabel();
}

void PlayerFoulActionList::DoPersonalFoul() {
    // A hidden button refuses its call even when the method is called directly and not through a
    // press.
    if (!IsShown(PersonalFoulButton)) return;
    isPersonalFoul = true;
    UpdateButtons();
}

void PlayerFoulActionList::DoTechnicalFoul() {
    if (!IsShown(TechnicalFoulButton)) return;
    isTechnicalFoul = true;
    UpdateButtons();
}

void PlayerFoulActionList::DoDisqualifyingFoul() {
    if (!IsShown(DisqualifyingFoulButton)) return;
    isDisqualifyingFoul = true;
    UpdateButtons();
}

void PlayerFoulActionList::UpdateButtons() {
    bool personalOrTechnical = isPersonalFoul || isTechnicalFoul;
    // A button is only ever hidden here, never shown again. With a disqualifying foul first, this
    // stays visible and only the disqualifying button goes; a personal foul after that hides the
    // remaining two.
    SetShown(PersonalFoulButton, IsShown(PersonalFoulButton) && !personalOrTechnical);
    SetShown(TechnicalFoulButton, IsShown(TechnicalFoulButton) && !personalOrTechnical);
    // Any flag hides this one, so a disqualifying foul can't follow a personal or technical foul.
    SetShown(DisqualifyingFoulButton, IsShown(DisqualifyingFoulButton) && !IsAnyActionPerformed());
    UpdateGivenLabel();
}

void PlayerFoulActionList::UpdateGivenLabel() {
    if (!GivenLabel || !GivenLabel->GetText() || !localizationManager) return;
    std::string given;
    // Joins the calls in a fixed order, not the order of pressing: a disqualifying foul given
    // before a technical one is still listed second.
    auto add = [&](bool flag, const char* key) {
        if (!flag) return;
        if (!given.empty()) given += ", ";
        given += localizationManager->GetText(key);
    };
    add(isPersonalFoul, myPlayer && myPlayer->HasPossession() ? "OFFENSIVE_FOUL" : "PERSONAL_FOUL");
    add(isTechnicalFoul, "TECHNICAL_FOUL");
    add(isDisqualifyingFoul, "DISQUALIFYING_FOUL");
    GivenLabel->GetText()->SetText(given.empty() ? localizationManager->GetText("NOTHING_GIVEN_LABEL")
                                                 : localizationManager->GetText("GIVEN_LABEL", {given}));
}

void PlayerFoulActionList::ShowInfo() {
    if (InfoDialog && myPlayer) InfoDialog(myPlayer);
}

} // namespace Core::UI
