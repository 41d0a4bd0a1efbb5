// A picture from outside the game, such as a service's, checked and decoded as the game does it.

#include "bench.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static HeadlessMachine machine({});
    const std::string file = fuzz::scratchFile("picture", fuzz::bytesOf(data, size));
    const Action decoding = machine.pictures.decodeForeign(file, std::nullopt, [](const ForeignPicture&) {});
    // Without workers the decoding happens here, on this thread, as the headless game's does.
    machine.pictures.deliver();
    return 0;
}
