/*
 * Sends a bubble up, puts it back below the screen and repeats.
 */
#include "shell/rising_bubble.hpp"

#include "shell/game.hpp"

namespace wavora {

Task riseForEver(Game& game, Ref<Node> bubble, BubbleRise rise) {
    for (;;) {
        const Millis haste = 10ms * game.engine.random.between(rise.minHaste, rise.maxHaste);
        // A lower start has a larger y and so a longer rise.
        co_await bubble->animate({.y = rise.top, .time = bubble->y * game.global.sh - haste});
        bubble->y = screenHeight + bubble->width() / 2;
    }
}

} // namespace wavora
