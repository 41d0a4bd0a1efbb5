#include "common/download.hpp"

#include "engine/engine.hpp"

namespace wavora {

void downloadPicture(Engine& engine, ActionList& owner, const std::string& url, const std::string& fileName,
                     std::optional<Size> shownWithin, Graphics::PictureListener onEnd) {
    const auto onResponse = [&engine, &owner, fileName, shownWithin, onEnd](const HttpResponse& response) {
        if (!response.isSuccess() || !engine.documents.save(fileName, response.body)) {
            onEnd({nullptr, "no whole answer came"});
            return;
        }
        owner.add(engine.stage.decodeForeign(engine.documents.path(fileName), shownWithin,
                                             [&engine, fileName, onEnd](const ForeignPicture& decoded) {
                                                 if (!decoded.picture) {
                                                     engine.documents.remove(fileName);
                                                 }
                                                 onEnd(decoded);
                                             }));
    };
    owner.add(engine.devices.http.get(url, onResponse));
}

} // namespace wavora
