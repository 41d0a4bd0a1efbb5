/*
 * Gets a picture over HTTP, writes the body to a file and decodes that file, which is either kept
 * under a name or held only until the picture is in memory. Both ways go through request, which
 * turns a failed answer into a message for onEnd and passes a good body on. The decoding starts
 * from the request's listener and joins the same owner, so the owner has to be alive until then.
 */
#include "common/download.hpp"

#include "engine/engine.hpp"

namespace wavora {

namespace {

/// Asks for `url` and hands the body of a whole answer to `take`, or tells `onEnd` that none came.
void request(Engine& engine, ActionList& owner, const std::string& url, const Graphics::PictureListener& onEnd,
             std::function<void(const std::string& body)> take) {
    // The listener keeps its own onEnd and take, since the answer can come after this function has
    // returned.
    owner.add(engine.devices.http.get(url, [onEnd, take = std::move(take)](const HttpResponse& response) {
        if (response.isSuccess()) {
            take(response.body);
        } else {
            onEnd({nullptr, "no whole answer came"});
        }
    }));
}

} // namespace

void downloadPicture(Engine& engine, ActionList& owner, const std::string& url, const std::string& fileName,
                     std::optional<Size> shownWithin, Graphics::PictureListener onEnd) {
    // The names and the listener are captured by value, as the caller's own may be gone when the
    // body arrives.
    request(engine, owner, url, onEnd,
            [&engine, &owner, fileName, shownWithin, onEnd](const std::string& body) {
                if (std::string why; !engine.documents.save(fileName, body, &why)) {
                    onEnd({nullptr, "it could not be saved: " + why});
                    return;
                }
                owner.add(engine.stage.decodeForeign(engine.documents.path(fileName), shownWithin,
                                                     [&engine, fileName, onEnd](const ForeignPicture& decoded) {
                                                         if (!decoded.picture) {
                                                             // Removed before onEnd runs, so a listener that
                                                             // hears of the failure finds no file under this
                                                             // name.
                                                             engine.documents.remove(fileName);
                                                         }
                                                         onEnd(decoded);
                                                     }));
            });
}

void fetchPicture(Engine& engine, ActionList& owner, const std::string& url, const std::string& fileName,
                  std::optional<Size> shownWithin, Graphics::PictureListener onEnd) {
    request(
        engine, owner, url, onEnd, [&engine, &owner, fileName, shownWithin, onEnd](const std::string& body) {
            const HeldFile held = engine.documents.hold(fileName, body);
            // An empty path is the sign that the body could not be written, and fault then has the
            // reason.
            if (held.path().empty()) {
                onEnd({nullptr, "it could not be saved: " + held.fault()});
                return;
            }
            // The decoding's listener holds the file until the picture is in memory.
            owner.add(engine.stage.decodeForeign(
                held.path(), shownWithin, [held, onEnd](const ForeignPicture& decoded) { onEnd(decoded); }));
        });
}

} // namespace wavora
