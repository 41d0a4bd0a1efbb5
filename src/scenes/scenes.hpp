#pragma once

#include "engine/scene.hpp"
#include "shell/scene_names.hpp"

namespace wavora {

class Game;

/// The home of the running build.
std::unique_ptr<Scene> makeHome(Game& game);
std::unique_ptr<Scene> makeSettings(Game& game);
std::unique_ptr<Scene> makeGiftScene(Game& game);

} // namespace wavora
