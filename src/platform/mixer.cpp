/*
 * Plays clips on a fixed set of channels, each of which owns the samples it plays and the chunk
 * that points into them. `play` empties a channel and either decodes on the spot or hands the
 * decoding to a worker; both ways end in `start`. `update` has to be called regularly, as it alone
 * picks up a worker's result and clears a channel that has played out.
 */
#include "platform/mixer.hpp"

#include "platform/quiet_errors.hpp"

#include <cmath>

namespace wavora {

namespace {

constexpr int bufferFrames = 512;
constexpr Millis longestDecodedAtOnce = 8s;

} // namespace

Mixer::Mixer(std::string assetsDirectory, Workers& workers, DesktopLog& log)
    : directory_(std::move(assetsDirectory)), workers_(workers) {
    {
        const QuietErrors quiet;
        isOpen_ = audio_.emplace(SDL_INIT_AUDIO).isRunning() &&
                  Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, samplesPerFrame, bufferFrames, nullptr, 0) == 0;
    }
    if (isOpen_) {
        Mix_AllocateChannels(channelCount);
    } else {
        // For the player, who would otherwise wonder why a game for small children never speaks.
        log.warn(SdlError("No sound device, so the game is silent").what());
    }
}

Mixer::~Mixer() {
    if (isOpen_) {
        // The chunks go while the device is still open. `audio_` is a member, so the audio
        // subsystem outlives this body and the closing below.
        for (int channel = 0; channel < channelCount; ++channel) {
            Mixer::stop(channel);
        }
        Mix_CloseAudio();
        Mix_Quit();
    }
}

std::shared_ptr<const Clip> Mixer::loadClip(const std::string& path) {
    return readClip(directory_, path);
}

void Mixer::play(int channel, std::shared_ptr<const Clip> clip, bool loop) {
    if (!isOpen_) {
        return;
    }
    stop(channel);
    channelAt(channel).loops = loop;
    const auto decode = [file = directory_ + "/" + clip->path] { return decodeSound(file); };
    // Eight seconds exactly is still decoded here, while the caller waits.
    if (clip->duration <= longestDecodedAtOnce) {
        start(channel, decode());
    } else {
        channelAt(channel).decoding.emplace(decode).startOn(workers_);
    }
}

void Mixer::start(int channel, Samples samples) {
    Channel& state = channelAt(channel);
    state.samples = std::move(samples);
    // Taken only after the move, because the chunk borrows this memory instead of copying it:
    // `state.samples` must stay unchanged while the chunk exists.
    const std::span heard = state.loops ? trimmedForLoop(state.samples) : std::span{state.samples};
    if (!heard.empty()) {
        state.chunk.reset(
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(heard.data()), static_cast<Uint32>(heard.size_bytes())));
        Mix_PlayChannel(channel, state.chunk.get(), state.loops ? -1 : 0);
    }
}

void Mixer::stop(int channel) {
    channelAt(channel).chunk.reset(); // First, as the device reads the samples until then.
    // Also drops a decoding still under way, so that an earlier clip can't start over a later one.
    channelAt(channel) = {};
}

void Mixer::setVolume(int channel, double volume) {
    if (isOpen_) {
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }
}

void Mixer::update() {
    for (int channel = 0; channel < channelCount; ++channel) {
        Channel& state = channelAt(channel);
        if (state.decoding && state.decoding->isReady()) {
            start(channel, state.decoding->take());
            state.decoding.reset();
        } else if (state.chunk && Mix_Playing(channel) == 0) {
            stop(channel);
        }
    }
}

void Mixer::setPaused(bool isPaused) const {
    constexpr int everyChannel = -1;
    if (isOpen_) {
        (isPaused ? Mix_Pause : Mix_Resume)(everyChannel);
    }
}

} // namespace wavora
