/*
 * Links a player and the cell he stands on both ways, and measures straight-line distances between
 * cells.
 */
#include "core/simulation/court/CourtCell.h"

#include "core/simulation/teams/Player.h"
#include "engine/Node.h"

#include <cmath>

namespace Core::Simulation {

void CourtCell::SetPlayer(Player* player) {
    if (GridCell) {
        GridCell->SetPlayer(player);
        return;
    }
    if (!player) {
        myPlayer = nullptr;
        return;
    }
    // A player replaced on a cell still has it as his Cell, so the old cell is cleared only if it
    // still names this player.
    if (CourtCell* previous = player->Cell; previous && previous != this && previous->GetPlayer() == player)
        previous->MakeFree();
    myPlayer = player;
    player->Cell = this;
    if (Engine::Node* node = player->GetNode(); node && View) {
        node->SetParent(View);
        node->anchorMin = node->anchorMax = {0.5f, 0.5f};
        node->position = {0, 0};
    }
}

double CourtCell::GetDistance(int x, int y) const {
    double dx = X - x;
    double dy = Y - y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace Core::Simulation
