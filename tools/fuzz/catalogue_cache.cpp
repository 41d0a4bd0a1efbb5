// The catalogue's cache, "moreapps.txt", which its updater left on the device.

#include "promotion/catalogue_cache.hpp"
#include "bench.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& driver = fuzz::freshGame();
    fuzz::put(driver.game.engine.documents.path("moreapps.txt"), fuzz::bytesOf(data, size));
    (void)loadCatalogueCache(driver.game);
    return 0;
}
