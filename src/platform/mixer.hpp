#pragma once

#include "platform/desktop_log.hpp"
#include "platform/sdl.hpp"
#include "platform/sound_file.hpp"
#include "platform/workers.hpp"

#include <SDL_mixer.h>
#include <array>

namespace wavora {

/// The real speaker. A clip is decoded when it is played and takes memory only while it is heard. A
/// short one starts at once; music is left to a worker and starts a few frames later. Without a
/// sound device it tells the player so, once, and plays nothing.
class Mixer : public Speaker {
public:
    Mixer(std::string assetsDirectory, Workers& workers, DesktopLog& log);
    ~Mixer() override;

    std::shared_ptr<const Clip> loadClip(const std::string& path) override;
    void play(int channel, std::shared_ptr<const Clip> clip, bool loop) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;

    /// Once a frame: starts what has been decoded, and frees what has ended.
    void update();
    void setPaused(bool isPaused) const;

private:
    struct Channel {
        std::optional<Pending<Samples>> decoding;
        bool loops = false;
        Samples samples;
        Owned<Mix_Chunk, Mix_FreeChunk> chunk; ///< Points into `samples`. Freeing it ends its playing.
    };

    Channel& channelAt(int channel) { return channels_.at(static_cast<std::size_t>(channel)); }
    void start(int channel, Samples samples);

    std::string directory_;
    Workers& workers_;
    std::optional<Subsystem> audio_;
    bool isOpen_ = false;
    std::array<Channel, channelCount> channels_;
};

} // namespace wavora
