// The house advert's record on the device, "ads.txt", read as its box is made and shown.

#include "bench.hpp"
#include "promotion/house_advert.hpp"

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& driver = fuzz::freshGame();
    fuzz::put(driver.game.engine.documents.path("ads.txt"), fuzz::bytesOf(data, size));
    auto box = mAds::init(driver.game, *driver.game.engine.stage.top, {"Wavora"});
    (void)driver.machine.http.answer("/serverapis/ads/update.php", {404, ""});
    box->showAds();
    driver.wait(3s); // Past its last poll.
    box.remove();
    return 0;
}
