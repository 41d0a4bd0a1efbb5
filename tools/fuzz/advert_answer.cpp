// The advert service's answer to an update, over a stored advert, and then the picture that it names.

#include "bench.hpp"
#include "promotion/house_advert.hpp"

#include <nlohmann/json.hpp>

using namespace wavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& driver = fuzz::freshGame();
    const nlohmann::json stored = {{"version", 1}, {"image", "a.png"}, {"type", "image"}, {"content", "Try"}};
    fuzz::put(driver.game.engine.documents.path("ads.txt"), stored.dump());
    auto box = mAds::init(driver.game, *driver.game.engine.stage.top, {"Wavora"});
    InertHttp& http = driver.machine.http;
    (void)http.answer("/serverapis/ads/update.php", {200, fuzz::bytesOf(data, size)});
    (void)http.answer("/serverapis/ads/", {200, fuzz::pictureBytes()});
    box->showAds();
    driver.wait(3s); // Past its last poll.
    box.remove();
    return 0;
}
