/*
 * Runs the guide of a first match from OnFrame. While a card is up, a frame only checks whether to
 * close it; otherwise it handles the line over the decision panel and then looks for a pending
 * step whose control is on screen. ShowCard and CloseCard belong together: the first may freeze
 * the match speed, the second releases it and records the step as seen.
 */
#include "core/ui/match/GuidedMatch.h"

#include "core/simulation/fouls/BackCourtButtonController.h"
#include "core/simulation/fouls/InjuryButtonController.h"
#include "core/ui/TextComponent.h"
#include "core/ui/match/FoulOverlayPanel.h"
#include "core/ui/match/MatchSpeed.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace Core::UI {

using Guide::Step;

namespace {
bool Shown(const Engine::Node* node) {
    return node && node->IsActiveInHierarchy();
}
void SetKey(Engine::Node* label, const char* key) {
    if (auto* text = label ? label->GetComponent<TextComponent>() : nullptr) text->Key = key;
}
} // namespace

void GuidedMatch::OnCreate() {
    speed = Find<MatchSpeed>(true);
    panel = Find<FoulOverlayPanel>(true);
    injury = Find<Simulation::InjuryButtonController>(true);
    backCourt = Find<Simulation::BackCourtButtonController>(true);
}

void GuidedMatch::OnSceneStart() {
    if (GotIt && GotIt->GetButton()) GotIt->GetButton()->AddListener([this] { CloseCard(); });
    if (SkipButton && SkipButton->GetButton())
        SkipButton->GetButton()->AddListener([this] {
            Guide::Skip();
            CloseCard();
            // This line is not part of the card, so CloseCard leaves it alone and it has to be
            // hidden here.
            if (PanelLine) PanelLine->SetActive(false);
        });
    if (Card) Card->SetActive(false);
    if (Highlight) Highlight->SetActive(false);
    if (PanelLine) PanelLine->SetActive(false);
}

bool GuidedMatch::IsCardShown() const {
    return Shown(Card);
}

void GuidedMatch::OnFrame() {
    if (IsCardShown()) {
        // The card goes with what it points at: a tapped whistle, a control whose chance has passed.
        const bool frozenTooLong =
            speed && speed->IsFrozen() && Engine::Time::FrameCount() - frozenSince > MaxFrozenFrames;
        // The limit of 60 * 30 is 1800 frames, or 30 seconds at 60 frames a second.
        if (!Shown(target) || frozenTooLong || (step == Step::Whistle && panel && panel->IsActive())) CloseCard();
        return;
    }
    const bool panelOpen = panel && panel->IsActive();
    if (PanelLine) {
        // The step is marked as seen when the panel closes, not when it opens, so the line stays
        // up for as long as the panel does.
        if (panelOpen && Guide::IsPending(Step::Panel)) {
            PanelLine->SetActive(true);
            panelSeen = true;
        } else if (!panelOpen && panelSeen) {
            PanelLine->SetActive(false);
            Guide::MarkSeen(Step::Panel);
            panelSeen = false;
        }
    }
    // The order is the priority: if several controls appear at once, the whistle goes first and
    // the others wait for a later frame.
    if (Shown(Whistle) && Guide::IsPending(Step::Whistle))
        ShowCard(Step::Whistle, Whistle, "GUIDE_WHISTLE_TITLE", "GUIDE_WHISTLE_TEXT");
    else if (injury && injury->IsButtonShown() && Shown(InjuryCall) && Guide::IsPending(Step::Injury))
        ShowCard(Step::Injury, InjuryCall, "GUIDE_INJURY_TITLE", "GUIDE_INJURY_TEXT");
    else if (backCourt && backCourt->IsButtonShown() && Shown(BackCourtCall) && Guide::IsPending(Step::BackCourt))
        ShowCard(Step::BackCourt, BackCourtCall, "GUIDE_BACK_COURT_TITLE", "GUIDE_BACK_COURT_TEXT");
}

void GuidedMatch::ShowCard(Step shown, Engine::Node* pointed, const char* titleKey, const char* textKey) {
    step = shown;
    target = pointed;
    SetKey(CardTitle, titleKey);
    SetKey(CardText, textKey);
    // The card keeps to the half of the screen away from what it points at.
    // In the guide layer's own frame, which a wider screen moves away from the canvas's corner.
    Engine::Rect around = pointed->GetWorldRect();
    if (const Engine::Node* layer = GetNode()) {
        const Engine::Rect frame = layer->GetWorldRect();
        around.x -= frame.x;
        around.y -= frame.y;
    }
    if (Card) {
        // 960 is the middle of a 1920 wide frame. With a card 600 wide, a target centred at 700
        // puts it at 1280, ending at 1880; a target centred at 1200 puts it at 40.
        const bool right = around.Center().x < 960;
        Card->position = {right ? 1880 - Card->size.x : 40, Card->position.y};
        Card->SetActive(true);
    }
    if (Highlight) {
        // The frame stands out 24 on each side, so a target 100 wide at x 300 is framed from 276
        // to 424.
        Highlight->position = {around.x - 24, around.y - 24};
        Highlight->size = {around.w + 48, around.h + 48};
        Highlight->SetActive(true);
    }
    // Only the whistle's own time is short enough to stop: the other controls wait for a clock minute.
    if (shown == Step::Whistle && speed) {
        speed->SetFrozen(true);
        frozenSince = Engine::Time::FrameCount();
    }
}

void GuidedMatch::CloseCard() {
    // Without a visible card, step holds an old value or the initial Whistle, which must not be
    // marked as seen.
    if (!IsCardShown()) return;
    Guide::MarkSeen(step);
    if (Card) Card->SetActive(false);
    if (Highlight) Highlight->SetActive(false);
    if (speed) speed->SetFrozen(false);
    target = nullptr;
}

} // namespace Core::UI
