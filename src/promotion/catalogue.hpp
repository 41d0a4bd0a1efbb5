/*
 * Declares the two factories, each returning a catalogue scene the caller owns.
 */
#pragma once

#include "engine/scene.hpp"

namespace wavora {

class Game;

std::unique_ptr<Scene> makeTouchCatalogue(Game& game);
std::unique_ptr<Scene> makeTvCatalogue(Game& game);

} // namespace wavora
