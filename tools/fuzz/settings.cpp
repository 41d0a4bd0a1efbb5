// The switches in "app_settings.json", read as the game starts.

#include "app/startup.hpp"
#include "bench.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A game of its own for each input, since the settings are read only at the start.
    static HeadlessMachine machine({.documentsDirectory = fuzz::scratch()});
    static const GameOptions options = machine.gameOptions();
    fuzz::scratchFile(settingsFile, fuzz::bytesOf(data, size));
    Game game(machine.devices(), options);
    startUp(game);
    return 0;
}
