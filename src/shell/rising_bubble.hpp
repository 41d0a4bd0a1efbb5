#pragma once

#include "engine/node.hpp"
#include "engine/task.hpp"

namespace wavora {

class Game;

/// How the bubbles in a scene's background rise.
struct BubbleRise {
    double top;   ///< Where a rise ends.
    int minHaste; ///< Each rise is made shorter by a drawn number of hundredths of a second.
    int maxHaste;
};

/// A background bubble sets off after this.
inline constexpr Millis bubbleStartDelay = 500ms;

/// Lets the bubble rise, and start again from below the screen, for as long as it exists.
Task riseForEver(Game& game, Ref<Node> bubble, BubbleRise rise);

} // namespace wavora
