#include "bench.hpp"

#include <filesystem>
#include <fstream>

namespace wavora::fuzz {

namespace {

/// The pictures that the seeds name, one under each prefix of the documents' pictures.
constexpr std::array samplePictures{"moreapps_a.png", "moreapps_ads_a.png", "ads_a.png"};

/// The game, once the requests of its home have been answered, so that an input's are the only ones waiting.
struct Bench {
    Bench() {
        while (driver.machine.http.answer("", {404, ""})) {
        }
    }

    Driver driver{{.platformName = "tvos", .configure = [](Config& config) {
                       config.services = {"http://apps.test", "http://ads.test", "http://share.test"};
                   }}};
};

Driver& makeGame() {
    static Bench bench;
    return bench.driver;
}

} // namespace

std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void put(const std::string& path, std::string_view content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(content.data(), std::ssize(content));
}

const std::string& scratch() {
    static const TemporaryDirectory directory;
    return directory.path();
}

std::string scratchFile(const std::string& name, std::string_view content) {
    const std::string path = scratch() + "/" + name;
    put(path, content);
    return path;
}

Driver& freshGame() {
    Driver& driver = makeGame();
    const Folder& documents = driver.game.engine.documents;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(documents.path(""), ignored)) {
        std::filesystem::remove_all(file.path(), ignored);
    }
    for (const char* picture : samplePictures) {
        put(documents.path(picture), pictureBytes());
    }
    driver.machine.http.asked.clear();
    return driver;
}

const std::string& pictureBytes() {
    static const std::string bytes =
        makeGame().game.engine.resources.read("module/mAds/bt_close.png").value_or("");
    return bytes;
}

} // namespace wavora::fuzz
