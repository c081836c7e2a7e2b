/*
 * Turns the season's ordered standings into text cells, three for each team, and keeps pointers to
 * them for later removal. FillTable only appends, so ResetTable has to come before a refill or the
 * old rows stay.
 */
#include "core/competitions/SeasonTable.h"

#include "core/career/SeasonData.h"
#include "core/competitions/SeasonTableCell.h"
#include "core/localization/LocalizationManager.h"
#include "engine/Node.h"

namespace Core {

namespace {

SeasonTableCell* PlainCell(Engine::Node* parent) {
    Engine::Node* node = parent->AddChild("Cell");
    node->size = {400, 60};
    node->AddText().fontSize = 36;
    return node->AddComponent<SeasonTableCell>();
}

} // namespace

void SeasonTable::FillTable(const SeasonData& seasonData,
                            const Localization::LocalizationManager& localizationManager) {
    int position = 1;
    for (const auto& [team, points] : seasonData.GetOrderedTable()) {
        GenerateTableRow(std::to_string(position++));
        // The standings hold the team's text key, which is translated only for display.
        GenerateTableRow(localizationManager.GetText(team));
        GenerateTableRow(std::to_string(points));
    }
}

void SeasonTable::ResetTable() {
    for (SeasonTableCell* cell : generatedCells)
        if (cell && cell->GetNode()) cell->GetNode()->Destroy();
    // Dropped together with the nodes, so that no pointer to a destroyed cell is kept.
    generatedCells.clear();
}

SeasonTableCell* SeasonTable::GenerateTableRow(const std::string& text) {
    // The template must return a cell, since it is used at once without a check.
    SeasonTableCell* cell = Cell ? Cell(GetNode()) : PlainCell(GetNode());
    cell->SetText(text);
    generatedCells.push_back(cell);
    return cell;
}

} // namespace Core
