// The configuration that `--config` names.

#include "bench.hpp"

#include <stdexcept>

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)loadConfig(fuzz::scratchFile("config.json", fuzz::bytesOf(data, size)));
    } catch (const std::runtime_error&) { // Its one way of saying no, which the game prints.
    }
    return 0;
}
