/*
 * Reads what the service and the documents directory supply, and reduces anything unexpected to
 * null, an empty object or an empty text. Callers can thus look up keys in a loaded record without
 * checking its type first. Pictures are downloaded only if their local copy is missing.
 */
#include "promotion/service_files.hpp"

#include "common/download.hpp"
#include "engine/address.hpp"
#include "shell/game.hpp"

#include <nlohmann/json.hpp>

namespace wavora {

using nlohmann::json;

json decodeAnswer(const HttpResponse& response) {
    return response.isSuccess() && response.body.size() <= longestAnswer ? decodeJson(response.body) : json();
}

json decodeRecord(const std::string& text) {
    json record = decodeJson(text);
    return record.is_object() ? std::move(record) : json::object();
}

json loadRecord(const Game& game, const std::string& fileName, std::size_t longest) {
    const auto text = game.engine.documents.read(fileName, longest);
    if (!text) {
        game.engine.log(fileName + " file not found!");
    }
    return decodeRecord(text.value_or(""));
}

std::string textOf(const json& record, const char* key) {
    // contains() is false for anything but an object, so a null answer can be passed in as well.
    return record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : "";
}

void ServicePicture::fetch(Game& game, ActionList& owner, const Graphics::PictureListener& onEnd) const {
    Engine& engine = game.engine;
    if (engine.documents.contains(localName())) {
        // This runs before fetch() returns, so a caller must have its state ready beforehand.
        onEnd({});
        return;
    }
    downloadPicture(engine, owner, folder + percentEncode(name), localName(), shownWithin,
                    [&engine, onEnd](const ForeignPicture& fetched) {
                        engine.log(fetched.picture ? "Download ads image succesful"
                                                   : "Download ads image fail! " + fetched.fault);
                        onEnd(fetched);
                    });
}

} // namespace wavora
