#pragma once

#include "support/play.hpp"

#include <nlohmann/json.hpp>

namespace wavora {

/// A game whose services all have an address, and the files that they leave on the device.
class Served : public Play {
public:
    explicit Served(const std::string& platform = "linux", const std::function<void(Config&)>& configure = {},
                    Size screenPixels = {screenWidth, screenHeight})
        : Play({.platformName = platform,
                .screenPixels = screenPixels,
                .configure = [configure](Config& config) {
                    config.services = {"http://apps.test", "http://ads.test", "http://share.test"};
                    if (configure) {
                        configure(config);
                    }
                }}) {}

    const Folder& documents = game.engine.documents;
    InertHttp& http = machine.http;
    InertLauncher& launcher = machine.launcher;
    const std::string picture = game.engine.resources.read("module/mAds/bt_close.png").value_or("");

    void put(const std::string& file, const std::string& content) const {
        ASSERT_TRUE(documents.save(file, content));
    }
    nlohmann::json record(const std::string& file) const {
        return decodeJson(documents.read(file).value_or(""));
    }
    void answer(std::string_view part, const HttpResponse& response) {
        ASSERT_TRUE(http.answer(part, response)) << "nobody has asked for " << part;
        machine.pictures.deliver(); // As the next frame would.
    }

    /// What a download may end with, other than its picture.
    std::vector<HttpResponse> failedDownloads() const {
        return {{404, picture}, {500, picture}, {200, "<html>"}, {200, picture, /*isError=*/true}};
    }
};

} // namespace wavora
