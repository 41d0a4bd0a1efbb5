#include "common/download.hpp"

#include "engine/engine.hpp"

namespace wavora {

namespace {

bool keepPicture(const Engine& engine, const std::string& fileName, const std::string& bytes) {
    if (!engine.documents.save(fileName, bytes)) {
        return false;
    }
    const bool isPicture = engine.devices.graphics.loadPicture(engine.documents.path(fileName)) != nullptr;
    if (!isPicture) {
        engine.documents.remove(fileName);
    }
    return isPicture;
}

} // namespace

Action downloadPicture(Engine& engine, const std::string& url, const std::string& fileName,
                       std::function<void(bool isFetched)> onEnd) {
    return engine.devices.http.get(
        url, [&engine, fileName, onEnd = std::move(onEnd)](const HttpResponse& response) {
            onEnd(response.isSuccess() && keepPicture(engine, fileName, response.body));
        });
}

} // namespace wavora
