#pragma once

#include "support/play.hpp"

namespace wavora {

/// An engine with no game on it, and made-up assets: every picture is 100 by 50 and every clip lasts
/// a second, except those whose path is "missing".
class BareEngine : public testing::Test, private Graphics, private Speaker, private Network, private System {
protected:
    Size pixels{screenWidth, screenHeight};
    int loads = 0;
    std::vector<int> stoppedChannels;
    Names events; ///< For the test's own notes of what happened in which order.
    /// The pictures from outside asked for, which only the test answers.
    struct ForeignRequest {
        std::optional<Size> shownWithin;
        std::function<void(const ForeignPicture&)> onDecoded;
    };
    std::vector<ForeignRequest> foreignRequests;

    TemporaryDirectory directory;
    InertHttp http;
    InertLauncher launcher;
    Engine engine{{*this, *this, *this, *this, http, launcher}, {.documentsDirectory = directory.path()}};
    Clock& clock = engine.clock;
    Group& top = *engine.stage.top;

    Callback note(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }
    void touch(TouchPhase phase, Point at, int finger = 0) { engine.handle(TouchEvent{phase, at, finger}); }
    void tap(Point at) {
        touch(TouchPhase::began, at);
        touch(TouchPhase::ended, at);
    }

private:
    template <typename Asset>
    std::shared_ptr<Asset> load(const std::string& path) {
        ++loads;
        return path == "missing" ? nullptr : std::make_shared<Asset>();
    }
    std::shared_ptr<const Picture> loadPicture(const std::string& path) override {
        auto picture = load<Picture>(path);
        if (picture) {
            picture->size = {100, 50};
        }
        return picture;
    }
    Action decodeForeign(const std::string& /*file*/, std::optional<Size> shownWithin,
                         PictureListener onDecoded) override {
        foreignRequests.push_back({shownWithin, std::move(onDecoded)});
        return Action::never();
    }
    std::shared_ptr<const Clip> loadClip(const std::string& path) override {
        auto clip = load<Clip>(path);
        if (clip) {
            clip->duration = 1s;
        }
        return clip;
    }
    Size measureText(const std::string& text, const TextStyle& style) override {
        return {static_cast<double>(text.size()) * style.size / 2, style.size};
    }
    Size screenPixels() const override { return pixels; }
    std::size_t textureBytes() const override { return 0; }
    void play(int /*channel*/, std::shared_ptr<const Clip> /*clip*/, bool /*loop*/) override {}
    void stop(int channel) override { stoppedChannels.push_back(channel); }
    void setVolume(int /*channel*/, double /*volume*/) override {}
    bool canConnect(const std::string& /*host*/, int /*port*/, Millis /*timeout*/) override { return false; }
    void log(std::string_view /*line*/) override {}
    void quit() override {}
    std::vector<InputDevice> inputDevices() override { return {}; }
};

} // namespace wavora
