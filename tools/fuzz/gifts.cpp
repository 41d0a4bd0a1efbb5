// How many of each gift the child has had, in "achivement.txt", read as the gift scene opens.

#include "bench.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& driver = fuzz::freshGame();
    fuzz::put(driver.game.engine.documents.path("achivement.txt"), fuzz::bytesOf(data, size));
    driver.gotoScene(driver.game.global.scene("achivement"));
    driver.wait(200ms); // Until the scene before it has gone.
    return 0;
}
