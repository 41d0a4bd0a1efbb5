#pragma once

#include "common/config.hpp"
#include "common/func.hpp"
#include "common/global.hpp"
#include "control/preset_controls.hpp"
#include "engine/engine.hpp"
#include "shell/banner.hpp"
#include "shell/frame.hpp"
#include "shell/gate.hpp"
#include "shell/mascot.hpp"

namespace wavora {

inline constexpr const char* settingsFile = "app_settings.json";
/// The game writes 37 bytes, and a hand that edits them needs no more.
inline constexpr std::size_t longestSettings = 1024;

struct GameOptions {
    EngineOptions engine;
    std::string platformName = "linux";
    std::string environment = "device";
    Config config;
};

/// One run of the game: the engine and the few things that outlive every scene. There is no state
/// outside it, so a test can play many games in one process. `startUp` sets it going.
class Game {
public:
    Game(const Devices& devices, const GameOptions& options);
    ~Game();

    const Config config;
    Engine engine;
    Global global;
    Func func;
    PresetControls presetControls;
    Mascot Wavora;
    Frame gbView;
    Gate grConfirm;
    Banner banner;

    /// Listeners that last for the run.
    std::vector<Subscription> handlers;

    /// Replaces a JSON file of the documents directory, whole or not at all, and logs how it went.
    bool saveLocalData(const nlohmann::json& record, const std::string& fileName) const;
    /// Null when the file is missing, longer than `longest` bytes or isn't JSON.
    nlohmann::json loadLocalData(const std::string& fileName, std::size_t longest) const;

    /// Probes anew on every call, and blocks for at most the configured time.
    bool isNetworkConnection() const;
    /// Whether a banner may show. In kids mode the network isn't even probed.
    bool allowsBanner() const { return !global.isTv() && !global._isKidmode && isNetworkConnection(); }
};

} // namespace wavora
