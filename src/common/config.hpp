#pragma once

#include "engine/time.hpp"

#include <string>

namespace wavora {

/// Everything that names the outside world. The packaged "config.json" names no host, so out of the
/// box the game opens no connection at all.
struct Config {
    /// Where `isNetworkConnection` knocks.
    struct Probe {
        std::string host;
        int port = 80;
        Millis timeout = 250ms;
    };

    Probe probe;
};

/// Members that the file leaves out keep their defaults. Throws `std::runtime_error`, with one
/// line that names the file, when it can't be read or is malformed.
Config loadConfig(const std::string& path);

} // namespace wavora
