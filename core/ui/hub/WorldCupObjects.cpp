/*
 * Copies a cup group or a knock-out game into the nodes that display it. The objects keep no cup
 * data, so each Fill works only from its arguments and can be repeated as the cup moves on.
 * Country names go through the localization, while flags are looked up by the stored team name.
 */
#include "core/ui/hub/WorldCupObjects.h"

#include "core/career/WorldCupGroup.h"
#include "core/career/WorldCupPlayoffRound.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/ScreenText.h"
#include "core/util/Utils.h"
#include "engine/Node.h"

namespace Core::UI {

namespace {

void SetFlag(Engine::Node* icon, const std::string& team) {
    if (icon && icon->GetImage()) icon->GetImage()->sprite = Util::Utils::GetCountryIcon(team);
}

} // namespace

void WorldCupGroupObject::Fill(const WorldCupGroup& group, const std::string& groupName,
                               const Localization::LocalizationManager& localization) {
    ScreenText::SetText(Name, localization.GetText("GROUP_NAME_LABEL", groupName));
    auto teams = group.GetOrderedTeams();
    // Runs over the rows of the layout, not the teams. With four rows and three teams the last row
    // is hidden; a fifth team would have no row and be left out.
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        WorldCupGroupRow* row = Rows[i];
        if (!row) continue;
        // Set in both directions, so a row hidden by an earlier Fill returns once there is a team
        // for it.
        row->GetNode()->SetActive(i < teams.size());
        if (i >= teams.size()) continue;
        const auto& [team, points] = teams[i];
        SetFlag(row->Icon, team);
        ScreenText::SetText(row->CountryName, ScreenText::TeamName(localization, team));
        ScreenText::SetText(row->Points, localization.GetText("POINTS_LABEL", points));
    }
}

// Goals of 2 and 1 are written as "2-1", first team first; the score is skipped whenever the goals
// are equal.
void WorldCupPlayoffPairObject::Fill(const WorldCupPlayoffRound& game,
                                     const Localization::LocalizationManager& localization) {
    SetFlag(FirstCountryIcon, game.FirstTeam.value_or(""));
    SetFlag(SecondCountryIcon, game.SecondTeam.value_or(""));
    ScreenText::SetText(FirstCountryName, ScreenText::TeamName(localization, game.FirstTeam));
    ScreenText::SetText(SecondCountryName, ScreenText::TeamName(localization, game.SecondTeam));
    // An unplayed game (0 : 0) keeps the label as it was.
    if (game.FirstTeamGoals != game.SecondTeamGoals)
        ScreenText::SetText(Score, std::to_string(game.FirstTeamGoals) + "-" + std::to_string(game.SecondTeamGoals));
}

} // namespace Core::UI
