// A picture from outside the game, such as a service's, loaded and decoded as the game does it.

#include "bench.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static HeadlessMachine machine({});
    (void)machine.pictures.loadPicture(fuzz::scratchFile("picture", fuzz::bytesOf(data, size)));
    return 0;
}
