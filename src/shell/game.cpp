/*
 * Builds the run's shared objects, shuts them down, and offers logged JSON storage and a network
 * probe.
 */
#include "shell/game.hpp"

#include <nlohmann/json.hpp>

namespace wavora {

// Members are built in the order of their declaration, so a constructor that is given `*this` may
// use just the members before its own. The platform's name is set later still, in the body, so
// none of those constructors sees it.
Game::Game(const Devices& devices, const GameOptions& options)
    : config(options.config), engine(devices, options.engine), global(engine), func(engine, global),
      presetControls(engine, global), Wavora(engine, func), gbView(*this), grConfirm(*this), banner(*this) {
    global.platformName = options.platformName;
    global.environment = options.environment;
}

Game::~Game() {
    // Runs before any member is destroyed, while the objects that the engine's work refers to
    // still exist.
    engine.shutDown();
}

bool Game::saveLocalData(const nlohmann::json& record, const std::string& fileName) const {
    engine.log("--- Save File ---");
    const bool isSaved = func.saveTableToFile(record, fileName);
    engine.log(isSaved ? "Local File Saved" : "Local File Save Fail");
    return isSaved;
}

nlohmann::json Game::loadLocalData(const std::string& fileName, std::size_t longest) const {
    const auto text = engine.documents.read(fileName, longest);
    engine.log(text ? "Local File Loaded" : "Local File Not Found");
    return decodeJson(text.value_or(""));
}

bool Game::isNetworkConnection() const {
    const auto& [host, port, timeout] = config.probe;
    return !host.empty() && engine.devices.network.canConnect(host, port, timeout);
}

} // namespace wavora
