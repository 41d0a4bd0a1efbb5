#pragma once

#include "app/startup.hpp"
#include "drive/driver.hpp"
#include "platform/desktop.hpp"

namespace wavora {

/// The real game in a real window, started up, with documents of its own.
struct WindowedGame {
    WindowedGame() { startUp(game); }

    const std::string assets = BUILD_DIRECTORY "/assets";
    const TemporaryDirectory documents;
    Desktop desktop{{.assetsDirectory = assets}};
    Game game{desktop.devices(),
              {.engine = {.assetsDirectory = assets, .documentsDirectory = documents.path()}}};
};

} // namespace wavora
