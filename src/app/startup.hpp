#pragma once

namespace wavora {

class Game;

/// Reads the settings, chooses the build from the platform's name, makes the scenes known and opens the home.
void startUp(Game& game);

} // namespace wavora
