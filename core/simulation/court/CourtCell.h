#pragma once

namespace Engine {
class Node;
}

namespace Core::Simulation {

class Player;

// One cell of the court grid. X is the column (0 to 29, left to right), Y the row (0 to 19, bottom to top).
class CourtCell {
public:
    CourtCell(int x, int y, Engine::Node* view) : X(x), Y(y), View(view) {}

    int X;
    int Y;
    // The cell's on-screen element; players standing on the cell are attached to it.
    Engine::Node* View;
    // Reserved: a player is on the way here, or the cell is under a basket.
    bool Busy = false;

    bool HasPlayer() const { return myPlayer != nullptr; }
    Player* GetPlayer() const { return myPlayer; }
    // Registers the player here and snaps him onto the cell. The cell he came from is freed if it still
    // holds him, so a line-up never leaves a ghost behind.
    void SetPlayer(Player* player);
    // Clears the cell's player; the player's own cell and the Busy mark stay.
    void MakeFree() { myPlayer = nullptr; }
    double GetDistance(const CourtCell& cell) const { return GetDistance(cell.X, cell.Y); }
    double GetDistance(int x, int y) const;

    // A fixed spot of the court (not a grid cell) knows the grid cell at its coordinates; placing a player on
    // a spot places him on that grid cell, so nobody is ever registered outside the grid.
    CourtCell* GridCell = nullptr;

private:
    Player* myPlayer = nullptr;
};

} // namespace Core::Simulation
