#pragma once

#include "engine/action.hpp"
#include "engine/devices.hpp"
#include "engine/signal.hpp"

#include <array>
#include <map>

namespace wavora {

class Clock;

/// A loaded clip, which stays loaded while anyone holds or plays it. Never null once loaded:
/// one that could not be read is silent and lasts no time.
using Sound = std::shared_ptr<const Clip>;

struct Playback {
    std::optional<int> channel; ///< The first free one, unless given.
    bool loop = false;
};

/// The sound channels. A clip ends by the game's clock and not by the device's, so the game keeps
/// its pace with no sound card, and every clip that is played completes unless it is stopped.
class Audio {
public:
    static constexpr double fullVolume = 1;

    Audio(Clock& clock, Speaker& speaker) : clock_(clock), speaker_(speaker) {}

    Signal<Sound> clipStarted;
    Signal<std::string> clipMissing;

    /// Clips are shared by path.
    Sound load(const std::string& path);
    /// Cancelling the action stops this clip, and never one that has taken over its channel since.
    Action play(const Sound& sound, Playback playback = {});

    /// In ascending order.
    std::vector<int> freeChannels() const;
    void setVolume(int channel, double volume) { speaker_.setVolume(channel, volume); }

    std::size_t loadedCount() const;

private:
    Clock& clock_;
    Speaker& speaker_;
    std::map<std::string, std::weak_ptr<const Clip>> clips_;
    std::array<Action, Speaker::channelCount> channels_;
};

} // namespace wavora
