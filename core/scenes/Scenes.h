#pragma once

namespace Core {

// Registers the game's seven scenes ("MainMenu", "PlayerCreation", "Game", "MatchDay", "Interview",
// "Settings", "Credits") with the engine.
void RegisterScenes();

} // namespace Core
