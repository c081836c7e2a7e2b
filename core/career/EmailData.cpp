/*
 * Turns an e-mail's keys and arguments into display text and governs its one answer and its
 * settlement. GetOfferedActions tells what may still be chosen and Answer stores the choice;
 * ProcessAfterGame runs the virtual DoProcessAfterGame, and once that returns true the isProcessed
 * flag blocks further runs and answers. The static helpers give derived classes display names and
 * bounded arithmetic.
 */
#include "core/career/EmailData.h"

#include "core/localization/LocalizationManager.h"
#include "engine/RichText.h"

#include <algorithm>
#include <limits>

namespace Core {

namespace {

std::string Text(const Localization::LocalizationManager& localization, const std::string& key,
                 const EmailTextArguments& arguments) {
    return arguments ? localization.GetText(key, *arguments) : localization.GetText(key);
}

} // namespace

bool EmailData::DoProcessAfterGame(GameData&, const MatchResult&, const GameInfo&, LevelManager*) {
    return true;
}

std::string EmailData::GetSenderText(const Localization::LocalizationManager& localization) const {
    auto arguments = GetSenderData(localization);
    return Text(localization, GetSender(), arguments);
}

std::string EmailData::GetTitleText(const Localization::LocalizationManager& localization) const {
    auto arguments = GetTitleData(localization);
    return Text(localization, GetTitleKey(), arguments);
}

std::string EmailData::GetContentText(const Localization::LocalizationManager& localization) const {
    auto arguments = GetContentData(localization);
    return Text(localization, GetContentKey(), arguments);
}

void EmailData::ProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                                 LevelManager* levelManager) {
    // A false result leaves the flag clear, so the effect is tried again on the next call.
    if (!isProcessed) isProcessed = DoProcessAfterGame(data, matchResult, info, levelManager);
}

EmailActionKind EmailData::GetOfferedActions() const {
    if (isProcessed || SelectedAction != EmailActionKind::None) return EmailActionKind::None;
    return GetActions();
}

std::string EmailData::GetTeamText(const Localization::LocalizationManager& localization,
                                   const std::optional<std::string>& team) {
    if (!team) return {};
    return localization.HasText(*team) ? localization.GetText(*team) : *team;
}

std::string EmailData::GetNameText(const std::optional<std::string>& name) {
    return Engine::EscapeMarkup(name.value_or(""));
}

void EmailData::TakeMoney(int32_t& money, int32_t sum) {
    // Money already below zero counts as nothing to take: with money -50 and sum 30, have is 0 and
    // money stays -50. With money 20 and sum 30 it ends at 0.
    const int64_t have = std::max<int64_t>(money, 0);
    money = int32_t(int64_t(money) - std::clamp<int64_t>(sum, 0, have));
}

int32_t EmailData::SaturatingAdd(int32_t value, int64_t delta) {
    return int32_t(std::clamp<int64_t>(int64_t(value) + delta, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

bool EmailData::Answer(EmailActionKind action) {
    // HasAction refuses None, and a second answer fails because a stored choice empties the offer.
    if (!HasAction(GetOfferedActions(), action)) return false;
    SelectedAction = action;
    return true;
}

} // namespace Core
