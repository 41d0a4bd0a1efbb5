/*
 * Loads clips and plays each on a free channel, paired with a clock action that decides when it
 * ends. `channels_` keeps those actions, and a channel is free once its action has stopped
 * running.
 */
#include "engine/audio.hpp"

#include "engine/clock.hpp"

#include <algorithm>

namespace wavora {

Sound Audio::load(const std::string& path) {
    if (Sound shared = clips_[path].lock()) {
        return shared;
    }
    Sound sound = speaker_.loadClip(path);
    if (!sound) {
        // Stands in for a clip that could not be loaded. Its zero duration makes `play` return a
        // timer that is due at once.
        auto silence = std::make_shared<Clip>();
        silence->path = path;
        sound = std::move(silence);
        clipMissing.emit(path);
    }
    // Also sweeps out the blank entry that the look-up by `[]` above may have made.
    std::erase_if(clips_, [](const auto& entry) { return entry.second.expired(); });
    clips_[path] = sound;
    return sound;
}

Action Audio::play(const Sound& sound, Playback playback) {
    if (!sound || sound->duration <= 0ms) {
        return clock_.after(0ms);
    }
    const std::vector<int> free = freeChannels();
    const auto found = playback.channel ? std::ranges::find(free, *playback.channel) : free.begin();
    if (found == free.end()) {
        // With no channel to play on, the clip is skipped but its time still passes.
        return clock_.after(sound->duration);
    }

    const int channel = *found;
    Action playing = clock_.after(playback.loop ? forever : sound->duration);
    // Only a cancelled clip is stopped. One that finished leaves the channel alone, which may be
    // playing something else by then.
    playing.follow({.onCancel = [&speaker = speaker_, channel, keepLoaded = sound] { speaker.stop(channel); }});
    channels_.at(static_cast<std::size_t>(channel)) = playing;
    speaker_.play(channel, sound, playback.loop);
    clipStarted.emit(sound);
    return playing;
}

std::vector<int> Audio::freeChannels() const {
    std::vector<int> free;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (!channels_[channel].isRunning()) {
            free.push_back(static_cast<int>(channel));
        }
    }
    return free;
}

std::size_t Audio::loadedCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(clips_, [](const auto& entry) { return !entry.second.expired(); }));
}

} // namespace wavora
