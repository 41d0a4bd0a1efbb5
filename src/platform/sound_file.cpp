/*
 * Reads sound files with libsndfile and converts them to 16-bit stereo at a single rate through an
 * SDL audio stream. Both readers open their file by way of SoundFile, whose handle is null after a
 * failure, so they test it before they use the format. Decoding feeds the converter block by block
 * and empties it after each, then flushes it. Trimming copies nothing: it returns a narrower view
 * of the samples it was given.
 */
#include "platform/sound_file.hpp"

#include "engine/files.hpp"
#include "platform/sdl.hpp"

#include <algorithm>
#include <sndfile.h>

// SDL_mixer can decode these files too, but it halts the output while it does, and tells a length
// only once a device is open.

namespace wavora {

namespace {

constexpr int nearSilence = 32; ///< -60 dBFS.
// 60 ms, or 44100 * 60 / 1000 = 2646 frames: the most that is cut from either end, however long
// the quiet lasts.
constexpr std::size_t longestTrimFrames = sampleRate * 60 / 1000;
constexpr sf_count_t blockFrames = 4096;

struct SoundFile {
    explicit SoundFile(const std::string& file) : handle(openSound(openToRead(file), format)) {}

    /// The library closes the file, as it would one that it had opened itself.
    static SNDFILE* openSound(int file, SF_INFO& format) {
        return file >= 0 ? sf_open_fd(file, SFM_READ, &format, SF_TRUE) : nullptr;
    }

    // Must stay above the handle: members are initialised in this order, and opening the file
    // fills the format in.
    SF_INFO format{};
    Owned<SNDFILE, sf_close> handle;
};

void drain(SDL_AudioStream& stream, Samples& samples) {
    const int bytes = SDL_AudioStreamAvailable(&stream);
    const std::size_t before = samples.size();
    samples.resize(before + (static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
    SDL_AudioStreamGet(&stream, samples.data() + before, bytes);
}

// Counts in whole frames, so that a cut never parts left from right: if sample 7 is the first one
// heard, 7 / 2 = 3 frames are quiet and 6 samples go.
template <class Iterator>
std::size_t quietSamples(Iterator first, Iterator last) {
    const auto heard = std::find_if(first, last, [](int sample) { return std::abs(sample) > nearSilence; });
    return std::min(static_cast<std::size_t>(heard - first) / samplesPerFrame, longestTrimFrames) *
           samplesPerFrame;
}

} // namespace

std::shared_ptr<const Clip> readClip(const std::string& directory, const std::string& path) {
    const SoundFile sound{directory + "/" + path};
    if (!sound.handle) {
        return nullptr;
    }
    auto clip = std::make_shared<Clip>();
    clip->path = path;
    clip->duration = 1000ms * static_cast<double>(sound.format.frames) / sound.format.samplerate;
    return clip;
}

Samples decodeSound(const std::string& file) {
    const SoundFile sound{file};
    if (!sound.handle) {
        return {};
    }
    const SF_INFO& format = sound.format;
    const Owned<SDL_AudioStream, SDL_FreeAudioStream> converter{
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(format.channels), format.samplerate, AUDIO_S16SYS,
                           samplesPerFrame, sampleRate)};
    if (!converter) {
        return {};
    }
    Samples samples;
    // Exact when the file already has the output rate; at other rates it is only a first guess,
    // and the samples grow as needed.
    samples.reserve(static_cast<std::size_t>(format.frames * samplesPerFrame));
    std::vector<float> block(static_cast<std::size_t>(blockFrames * format.channels));
    while (const sf_count_t frames = sf_readf_float(sound.handle.get(), block.data(), blockFrames)) {
        SDL_AudioStreamPut(converter.get(), block.data(),
                           static_cast<int>(frames * format.channels * sizeof(float)));
        drain(*converter, samples);
    }
    // Resampling holds back the last few samples until it is told that no more will come.
    SDL_AudioStreamFlush(converter.get());
    drain(*converter, samples);
    return samples;
}

std::span<std::int16_t> trimmedForLoop(std::span<std::int16_t> samples) {
    const auto rest = samples.subspan(quietSamples(samples.begin(), samples.end()));
    // Counted on what the first cut left, so the two cuts can't overlap in a sound that is quiet
    // throughout.
    return rest.first(rest.size() - quietSamples(rest.rbegin(), rest.rend()));
}

} // namespace wavora
