#pragma once

#include "engine/devices.hpp"
#include "platform/desktop_log.hpp"

namespace wavora {

class Engine;

struct DesktopOptions {
    std::string title;
    std::string assetsDirectory;
    std::string icon;           ///< A packaged picture.
    std::optional<Size> window; ///< Full screen without it.
    DesktopLogOptions log;
};

/// A Linux desktop as the game's machine: a window, sound, controllers and the network, and the loop
/// that runs an engine on them in real time.
class Desktop : public System {
public:
    /// Throws std::runtime_error, with a line fit for the player, when the game can't run here.
    explicit Desktop(const DesktopOptions& options);
    ~Desktop() override;

    Devices devices();
    /// Returns when the game quits or its window is closed.
    void run(Engine& engine);
    /// One turn of the loop, without the waiting: lets `step` pass, takes the input and draws.
    void runFrame(Engine& engine, Millis step);

    void log(std::string_view line) override { log_.write(line); }
    /// A line that the player must act on, which reaches the terminal whatever the log does.
    void warn(std::string_view line) { log_.warn(line); }
    void quit() override { isQuitting_ = true; }
    std::vector<InputDevice> inputDevices() override;
    std::size_t memoryBytes() const override;
    void keepScreenAwake() override;

private:
    struct Parts;

    void takeInput(Engine& engine);

    DesktopLog log_;
    std::unique_ptr<Parts> parts_;
    bool isQuitting_ = false;
};

} // namespace wavora
