/*
 * Reads clips from the assets directory although none is ever played.
 */
#include "platform/silent_speaker.hpp"

#include "platform/sound_file.hpp"

namespace wavora {

std::shared_ptr<const Clip> SilentSpeaker::loadClip(const std::string& path) {
    return readClip(directory_, path);
}

} // namespace wavora
