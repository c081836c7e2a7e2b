/*
 * Fills one row of the decision review: when the foul happened, its kind, how the call was judged,
 * the points for it and, where useful, the right call and a hint. SetFoul drives it all and the
 * static helpers only build strings, so a text can be made without a row. Optional parts are
 * switched both on and off, which lets a row be filled again for another decision.
 */
#include "core/ui/match/RefereeDecisionReviewItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/ui/FoulKindTexts.h"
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
    return FoulKindKey(foulKind);
}

void RefereeDecisionReviewItem::SetFoul(const FoulDecisionOverview& decision, int points,
                                        const Localization::LocalizationManager& localizationManager) {
    SetLabel(Minute, GetMinuteText(decision.Minute, decision.Period, localizationManager));
    SetLabel(Type, localizationManager.GetText("FOUL_TYPE_TITLE",
                                               {localizationManager.GetText(GetFoulKindKey(decision.FoulKind))}));
    // The verdict and the points share one label, parted by a middle dot.
    SetLabel(Review, localizationManager.GetText("DECISION_KIND_TITLE", {GetFoulText(decision, localizationManager)}) +
                         "  \u00B7  " + GetPointsText(points, localizationManager));
    SetHint(decision.DecisionKind.HintKey, localizationManager);
    // What was right is worth saying only where the call was not.
    const bool wrong = !decision.DecisionKind.IsCorrect;
    // Set in both cases, so a row that last showed a wrong call does not keep its line for a
    // correct one.
    if (RightCall) RightCall->SetActive(wrong);
    if (wrong)
        SetLabel(RightCall, localizationManager.GetText(
                                "RIGHT_CALL_LABEL", {localizationManager.GetText(RightCallKey(decision.FoulKind))}));
    SetIcon(true);
}

std::string RefereeDecisionReviewItem::GetPointsText(int points,
                                                     const Localization::LocalizationManager& localizationManager) {
    // Gains need their plus added, while a loss already has its minus from the number: 3 gives
    // "+3", -2 gives "-2", and 0 stays uncoloured.
    std::string value = points > 0   ? Util::TextUtils::ToColor("+" + std::to_string(points), Palette::Markup::Gain)
                        : points < 0 ? Util::TextUtils::ToColor(std::to_string(points), Palette::Markup::Loss)
                                     : "0";
    return localizationManager.GetText("REVIEW_POINTS_LABEL", {value});
}

std::string RefereeDecisionReviewItem::GetMinuteText(int minute, int quarter,
                                                     const Localization::LocalizationManager& localizationManager) {
    // Periods above four are overtimes counted from one, so period 5 reads as overtime 1 and
    // period 6 as overtime 2.
    std::string period = quarter <= 4 ? localizationManager.GetText("QUARTER_LABEL", {quarter})
                                      : localizationManager.GetText("OVERTIME_LABEL", {quarter - 4});
    return localizationManager.GetText("MINUTE_TITLE", {minute}) + "/" + period;
}

std::string RefereeDecisionReviewItem::GetFoulText(const FoulDecisionOverview& decision,
                                                   const Localization::LocalizationManager& localizationManager) {
    // The verdict is built first because it is needed either way: alone for a whistled foul, or
    // after the slash for an ignored one.
    std::string text = DoGetDecisionText(decision.DecisionKind, localizationManager);
    if (!decision.IsIgnored) return text;
    // Letting play go on is a call; a whistle left to fade is a call missed.
    const char* how = decision.IsPlayOn ? "IGNORE_EPISODE_BUTTON" : "MISSED_CALL_TITLE";
    // The colour covers only the first half; the verdict after the slash keeps its own, so a
    // correct decision to play on shows both.
    return Util::TextUtils::ToColor(localizationManager.GetText(how), IgnoredColor) + " / " + text;
}

std::string RefereeDecisionReviewItem::DoGetDecisionText(const RefereeDecisionKind& decision,
                                                         const Localization::LocalizationManager& localizationManager) {
    // Tested before the slightly wrong flag, so a decision with both flags set counts as correct.
    // With neither set it falls through to completely wrong.
    if (decision.IsCorrect)
        return Util::TextUtils::ToColor(localizationManager.GetText("CORRECT_DECISION_TITLE"), CorrectColor);
    if (decision.IsSlightlyWrong)
        return Util::TextUtils::ToColor(localizationManager.GetText("WRONG_DECISION_TITLE"), WrongColor);
    return Util::TextUtils::ToColor(localizationManager.GetText("COMPLETELY_WRONG_DECISION_TITLE"),
                                    CompletelyWrongColor);
}

void RefereeDecisionReviewItem::SetHint(const std::optional<std::string>& hintKey,
                                        const Localization::LocalizationManager& localizationManager) {
    // A missing key and an empty one are treated alike: the hint is hidden and its old text is
    // left in place.
    bool shown = hintKey && !hintKey->empty();
    if (Hint) Hint->SetActive(shown);
    // Two lookups: the inner one translates the hint itself, the outer one puts it into the
    // label's pattern.
    if (shown) SetLabel(Hint, localizationManager.GetText("HINT_LABEL", {localizationManager.GetText(*hintKey)}));
}

void RefereeDecisionReviewItem::SetIcon(bool isFoul) {
    // With false the icon is left as it was, not cleared.
    if (Icon && isFoul) Icon->AddImage().sprite = Util::Utils::LoadSprite("Sprites/Whistle/Color Whistle");
}

} // namespace Core::UI
