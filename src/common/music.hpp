#pragma once

#include "engine/audio.hpp"

namespace wavora {

class Engine;

/// The tune and the sound of bubbles that joins it a little later, both looping.
class Music {
public:
    /// Two channels that are turned down for as long as the music plays on them.
    struct QuietChannels {
        int tune = 0;
        int bubbles = 0;
    };

    explicit Music(Engine& engine) : engine_(engine) {}

    Sound load; ///< The tune.
    Sound bubble;

    /// Does nothing while it plays. Without channels it takes free ones, at full volume.
    void start(Millis bubblesDelay, std::optional<QuietChannels> channels = {});
    /// Bubbles that have not joined in yet never will.
    void stop();

private:
    void setVolume(double volume);

    Engine& engine_;
    Action playbg_; ///< The tune's loop.
    Action playbb_; ///< The bubbles' loop, or the wait for it.
    std::optional<QuietChannels> channels_;
};

} // namespace wavora
