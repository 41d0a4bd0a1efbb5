#pragma once

#include "engine/devices.hpp"

namespace wavora {

/// A speaker without a sound device. Its clips last as long as the real ones, so the game keeps its pace.
class SilentSpeaker : public Speaker {
public:
    explicit SilentSpeaker(std::string assetsDirectory) : directory_(std::move(assetsDirectory)) {}

    std::shared_ptr<const Clip> loadClip(const std::string& path) override;
    void play(int /*channel*/, std::shared_ptr<const Clip> /*clip*/, bool /*loop*/) override {}
    void stop(int /*channel*/) override {}
    void setVolume(int /*channel*/, double /*volume*/) override {}

private:
    std::string directory_;
};

} // namespace wavora
