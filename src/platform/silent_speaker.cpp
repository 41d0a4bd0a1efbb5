#include "platform/silent_speaker.hpp"

#include "platform/sound_file.hpp"

namespace wavora {

std::shared_ptr<const Clip> SilentSpeaker::loadClip(const std::string& path) {
    const std::optional<Millis> duration = soundDuration(fileOf(path));
    if (!duration) {
        return nullptr;
    }
    auto clip = std::make_shared<Clip>();
    clip->path = path;
    clip->duration = *duration;
    return clip;
}

} // namespace wavora
