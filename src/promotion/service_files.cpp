#include "promotion/service_files.hpp"

#include "common/download.hpp"
#include "engine/address.hpp"
#include "shell/game.hpp"

#include <nlohmann/json.hpp>

namespace wavora {

using nlohmann::json;

json decodeAnswer(const HttpResponse& response) {
    constexpr std::size_t longest = std::size_t{256} << 10; // It is decoded and saved between two frames.
    return response.isSuccess() && response.body.size() <= longest ? decodeJson(response.body) : json();
}

json loadRecord(const Game& game, const std::string& fileName) {
    const auto text = game.engine.documents.read(fileName);
    if (!text) {
        game.engine.log(fileName + " file not found!");
    }
    json record = decodeJson(text.value_or(""));
    return record.is_object() ? std::move(record) : json::object();
}

std::string textOf(const json& record, const char* key) {
    return record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : "";
}

Action ServicePicture::fetch(Game& game, const std::function<void(bool isOnDevice)>& onEnd) const {
    Engine& engine = game.engine;
    if (engine.documents.contains(localName())) {
        onEnd(true);
        return {};
    }
    return downloadPicture(engine, folder + percentEncode(name), localName(), [&engine, onEnd](bool isFetched) {
        engine.log(isFetched ? "Download ads image succesful" : "Download ads image fail!");
        onEnd(isFetched);
    });
}

} // namespace wavora
