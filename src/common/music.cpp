/*
 * Plays two loops, the second after a delay, and keeps given channels at 0.3 meanwhile; start
 * records the channels, and stop needs that record to turn them up again.
 */
#include "common/music.hpp"

#include "engine/engine.hpp"

namespace wavora {

namespace {

constexpr double quietVolume = 0.3;

Task loopAfter(Engine& engine, Millis delay, Sound sound, Playback playback) {
    co_await engine.clock.after(delay);
    co_await engine.audio.play(sound, playback);
}

} // namespace

void Music::start(Millis bubblesDelay, std::optional<QuietChannels> channels) {
    if (playbg_.isRunning() || playbb_.isRunning()) {
        return;
    }
    Playback tune{.loop = true};
    Playback bubbles{.loop = true};
    channels_ = channels;
    if (channels) {
        tune.channel = channels->tune;
        bubbles.channel = channels->bubbles;
    }
    // Comes before the tune is played, so that it doesn't begin loud.
    setVolume(quietVolume);
    playbg_ = engine_.audio.play(load, tune);
    playbb_ = loopAfter(engine_, bubblesDelay, bubble, bubbles).start();
}

void Music::stop() {
    playbg_.cancel();
    playbb_.cancel();
    setVolume(Audio::fullVolume);
    // Has to be last, as setVolume does nothing without channels_.
    channels_.reset();
}

void Music::setVolume(double volume) {
    if (channels_) {
        engine_.audio.setVolume(channels_->tune, volume);
        engine_.audio.setVolume(channels_->bubbles, volume);
    }
}

} // namespace wavora
