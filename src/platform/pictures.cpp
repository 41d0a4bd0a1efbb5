/*
 * Serves packaged pictures and pictures from outside, both as `PictureFile`s. A packaged one is
 * looked up in a table of sizes read at the start, and its pixels follow later. One from outside
 * passes through two steps: `decodeForeign` queues a request in `foreign_`, and `deliver` takes
 * its result and calls the listener. Both kinds are noted in `loaded_` by weak pointers, so their
 * textures can be counted without being kept alive.
 */
#include "platform/pictures.hpp"

#include "engine/files.hpp"
#include "platform/fonts.hpp"
#include "platform/foreign_decoder.hpp"
#include "platform/picture_file.hpp"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

namespace wavora {

namespace {

// An entry such as "a.png": [640, 360] becomes a size of 640 by 360. One with fewer than two
// numbers throws a JSON exception, so it ends in the same error as a missing table.
std::map<std::string, Size> readSizes(const std::string& directory) {
    std::map<std::string, Size> sizes;
    try {
        // A missing table reads as empty, which is no table either.
        const auto table = nlohmann::json::parse(Folder(directory).read("pictures.json").value_or(""));
        for (const auto& [path, size] : table.items()) {
            sizes[path] = {size.at(0), size.at(1)};
        }
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("the game's assets are missing: cannot read " + directory + "/pictures.json");
    }
    return sizes;
}

/// It may come from anyone, so the decoder keeps bounds of its own. Runs on a worker.
ForeignPicture decodeForeignFile(const std::string& file, std::optional<Size> shown, std::stop_token stop) {
    const std::string bytes = Folder("/").read(file).value_or("");
    ForeignPixels decoded = decodeForeignPicture(bytes, shown, std::move(stop));
    if (!decoded.pixels) {
        return {nullptr, std::move(decoded.fault)};
    }
    auto picture = std::make_shared<PictureFile>(std::make_unique<Texture>(std::move(decoded.pixels)));
    picture->path = file;
    // Replaces the size that the constructor took from the texture with the one that the decoder
    // reports.
    picture->size = decoded.size;
    return {std::move(picture), {}};
}

/// A request for a picture from outside, which stops its decoding when it ends, however it ends.
class ForeignRequest : public Process {
public:
    explicit ForeignRequest(std::stop_source stop) : stop_(std::move(stop)) {}

private:
    void release() override { stop_.request_stop(); }

    std::stop_source stop_;
};

} // namespace

// Members are set in the order in which the class declares them, so `directory_` must stay ahead
// of `sizes_` and `fonts_`, which read it once the parameter has been moved from.
Pictures::Pictures(std::string assetsDirectory, Size screenPixels)
    : directory_(std::move(assetsDirectory)), screenPixels_(screenPixels), sizes_(readSizes(directory_)),
      fonts_(std::make_unique<Fonts>(directory_ + "/fonts")) {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG); // Else the first decoding threads would race to do it.
}

Pictures::~Pictures() {
    for (const Foreign& request : foreign_) {
        request.stop.request_stop();
    }
}

std::shared_ptr<const Picture> Pictures::loadPicture(const std::string& path) {
    const auto packaged = sizes_.find(path);
    if (packaged == sizes_.end()) {
        return nullptr;
    }
    // Asking twice for a path gives two pictures, each with a decoding of its own.
    auto picture = std::make_shared<PictureFile>(directory_ + "/" + path);
    picture->path = path;
    picture->size = packaged->second;
    if (workers_ != nullptr) {
        picture->decodeOn(*workers_);
    }
    keep(picture);
    return picture;
}

Action Pictures::decodeForeign(const std::string& file, std::optional<Size> shownWithin,
                               PictureListener onDecoded) {
    std::optional<Size> shown;
    if (shownWithin) {
        // On a screen with twice as many pixels as units each way, 300 by 200 becomes 600 by 400.
        shown = Size{shownWithin->width * screenPixels_.width / screenWidth,
                     shownWithin->height * screenPixels_.height / screenHeight};
    }
    std::stop_source stop;
    // The work may run later and on another thread, so it holds copies of the path and the size.
    // `request` is valid only until `foreign_` grows again.
    Foreign& request = foreign_.emplace_back(
        Foreign{.decoding = Pending<ForeignPicture>{[file, shown, token = stop.get_token()] {
                    return decodeForeignFile(file, shown, token);
                }},
                .process = std::make_shared<ForeignRequest>(stop),
                .stop = stop,
                .onDecoded = std::move(onDecoded)});
    if (foreignLane_ != nullptr) {
        request.decoding.startOn(*foreignLane_);
    }
    return Action{request.process};
}

bool Pictures::deliver() {
    std::vector<Foreign> ready;
    std::vector<Foreign> waiting;
    // Requests that have ended go into neither list and are dropped when `foreign_` is replaced.
    for (Foreign& request : foreign_) {
        if (request.process->isRunning()) {
            (foreignLane_ == nullptr || request.decoding.isReady() ? ready : waiting)
                .push_back(std::move(request));
        }
    }
    foreign_ = std::move(waiting);
    // A listener may ask for another, which waits for the next turn.
    for (Foreign& request : ready) {
        // A listener called earlier in this loop may have ended this one.
        if (!request.process->isRunning()) {
            continue;
        }
        const ForeignPicture decoded = request.decoding.take();
        if (decoded.picture) {
            keep(std::static_pointer_cast<const PictureFile>(decoded.picture));
        }
        request.process->finish();
        request.onDecoded(decoded);
    }
    return !ready.empty();
}

// Clearing out the expired ones first keeps the list from growing with every picture ever loaded.
void Pictures::keep(const std::shared_ptr<const PictureFile>& picture) {
    std::erase_if(loaded_, [](const auto& held) { return held.expired(); });
    loaded_.push_back(picture);
}

Size Pictures::measureText(const std::string& text, const TextStyle& style) {
    return fonts_->measure(text, style);
}

std::size_t Pictures::textureBytes() const {
    std::size_t total = 0;
    for (const auto& held : loaded_) {
        if (const auto picture = held.lock()) {
            total += picture->bytes();
        }
    }
    return total;
}

} // namespace wavora
