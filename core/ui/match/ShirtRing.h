#pragma once

namespace Engine {
class Node;
}

namespace Core::UI {

// Two bands behind a player's shirt, a light one inside a dark one, so that a white shirt shows on a light floor
// and a black one on a dark floor.
void AddShirtRing(Engine::Node* shirt);

} // namespace Core::UI
