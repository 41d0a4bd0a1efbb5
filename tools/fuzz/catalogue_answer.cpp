// The catalogue service's answer to an update, and then the pictures that it names, which all come.

#include "bench.hpp"
#include "promotion/catalogue_cache.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& driver = fuzz::freshGame();
    mMoreAppsLoadServer updater(driver.game);
    updater.init();
    InertHttp& http = driver.machine.http;
    (void)http.answer("/serverapis/moreapps/update.php", {200, fuzz::bytesOf(data, size)});
    while (http.answer("/serverapis/moreapps/", {200, fuzz::pictureBytes()})) {
    }
    (void)loadCatalogueCache(driver.game);
    return 0;
}
