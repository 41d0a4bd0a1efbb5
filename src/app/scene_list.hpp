#pragma once

namespace wavora {

class Game;

/// Makes every scene of the running build known by its name.
void addScenes(Game& game);

} // namespace wavora
