#pragma once

#include "engine/scene.hpp"

namespace wavora {

class Game;

inline constexpr const char* settingsSceneName = "script.app_settings";

/// The home of the running build.
std::unique_ptr<Scene> makeHome(Game& game);
std::unique_ptr<Scene> makeSettings(Game& game);
std::unique_ptr<Scene> makeGiftScene(Game& game);

} // namespace wavora
