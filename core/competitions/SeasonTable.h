#pragma once

#include "engine/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Core {

struct SeasonData;
class SeasonTableCell;

namespace Localization {
class LocalizationManager;
}

// The league table of the season screen: position, team and points for every team, best first, equal points in
// the league's listing order. The cells are made under this component's node from the cell template.
class SeasonTable : public Engine::Component {
public:
    using CellTemplate = std::function<SeasonTableCell*(Engine::Node* parent)>;

    // Scene setting; the default is a plain text cell.
    CellTemplate Cell;

    void FillTable(const SeasonData& seasonData, const Localization::LocalizationManager& localizationManager);
    void ResetTable();
    SeasonTableCell* GenerateTableRow(const std::string& text);

    const std::vector<SeasonTableCell*>& Cells() const { return generatedCells; }

private:
    std::vector<SeasonTableCell*> generatedCells;
};

} // namespace Core
