#include "core/ui/match/RefereeDecisionReviewItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

#include <stdexcept>

namespace Core::UI {

using namespace Simulation;

namespace {
void SetLabel(Engine::Node* node, const std::string& text) {
    if (node && node->GetText()) node->GetText()->SetText(text);
}
} // namespace

const char* RefereeDecisionReviewItem::GetFoulKindKey(FoulKind foulKind) {
    switch (foulKind) {
    case FoulKind::Travelling:
        return "FOUL_KIND_TRAVELLING";
    case FoulKind::Injury:
        return "FOUL_KIND_INJURY";
    case FoulKind::PersonalOffensive:
        return "FOUL_KIND_PERSONAL_OFFENSIVE";
    case FoulKind::PersonalDefensive:
        return "FOUL_KIND_PERSONAL_DEFENSIVE";
    case FoulKind::PersonalShootingFoul:
        return "FOUL_KIND_PERSONAL_SHOOTING";
    case FoulKind::TechnicalDefensive:
        return "FOUL_KIND_TECHNICAL_DEFENSIVE";
    case FoulKind::TechnicalOffensive:
        return "FOUL_KIND_TECHNICAL_OFFENSIVE";
    case FoulKind::Fight:
        return "FOUL_KIND_FIGHT";
    case FoulKind::BackCourt:
        return "FOUL_KIND_BACK_COURT";
    }
    throw std::out_of_range("foulKind");
}

void RefereeDecisionReviewItem::SetFoul(int minute, int quarter, bool ignored, const RefereeDecisionKind& decision,
                                        FoulKind foulKind,
                                        const Localization::LocalizationManager& localizationManager) {
    SetLabel(Minute, GetMinuteText(minute, quarter, localizationManager));
    SetLabel(Type,
             localizationManager.GetText("FOUL_TYPE_TITLE", {localizationManager.GetText(GetFoulKindKey(foulKind))}));
    SetLabel(Review,
             localizationManager.GetText("DECISION_KIND_TITLE", {GetFoulText(ignored, decision, localizationManager)}));
    SetHint(decision.HintKey, localizationManager);
    SetIcon(true);
}

std::string RefereeDecisionReviewItem::GetMinuteText(int minute, int quarter,
                                                     const Localization::LocalizationManager& localizationManager) {
    std::string period = quarter <= 4 ? localizationManager.GetText("QUARTER_LABEL", {quarter})
                                      : localizationManager.GetText("OVERTIME_LABEL", {quarter - 4});
    return localizationManager.GetText("MINUTE_TITLE", {minute}) + "/" + period;
}

std::string RefereeDecisionReviewItem::GetFoulText(bool isIgnored, const RefereeDecisionKind& decision,
                                                   const Localization::LocalizationManager& localizationManager) {
    std::string text = DoGetDecisionText(decision, localizationManager);
    if (!isIgnored) return text;
    return Util::TextUtils::ToColor(localizationManager.GetText("IGNORED_DECISION_TITLE"), IgnoredColor) + " / " + text;
}

std::string RefereeDecisionReviewItem::DoGetDecisionText(const RefereeDecisionKind& decision,
                                                         const Localization::LocalizationManager& localizationManager) {
    if (decision.IsCorrect)
        return Util::TextUtils::ToColor(localizationManager.GetText("CORRECT_DECISION_TITLE"), CorrectColor);
    if (decision.IsSlightlyWrong)
        return Util::TextUtils::ToColor(localizationManager.GetText("WRONG_DECISION_TITLE"), WrongColor);
    return Util::TextUtils::ToColor(localizationManager.GetText("COMPLETELY_WRONG_DECISION_TITLE"),
                                    CompletelyWrongColor);
}

void RefereeDecisionReviewItem::SetHint(const std::optional<std::string>& hintKey,
                                        const Localization::LocalizationManager& localizationManager) {
    bool shown = hintKey && !hintKey->empty();
    if (Hint) Hint->SetActive(shown);
    if (shown) SetLabel(Hint, localizationManager.GetText("HINT_LABEL", {localizationManager.GetText(*hintKey)}));
}

void RefereeDecisionReviewItem::SetIcon(bool isFoul) {
    if (Icon && isFoul) Icon->AddImage().sprite = Util::Utils::LoadSprite("Sprites/Whistle/Color Whistle");
}

} // namespace Core::UI
