#include "platform/pictures.hpp"

#include "engine/files.hpp"
#include "platform/fonts.hpp"
#include "platform/picture_file.hpp"
#include "platform/picture_header.hpp"

#include <SDL_image.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace wavora {

namespace {

std::map<std::string, Size> readSizes(const std::string& file) {
    std::map<std::string, Size> sizes;
    try {
        const auto table = nlohmann::json::parse(std::ifstream{file});
        for (const auto& [path, size] : table.items()) {
            sizes[path] = {size.at(0), size.at(1)};
        }
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("the game's assets are missing: cannot read " + file);
    }
    return sizes;
}

/// It may come from anyone, and a few bytes can keep a decoder busy for minutes, so its structure is
/// asked first.
std::shared_ptr<PictureFile> loadForeign(const std::string& file) {
    if (structureFault(Folder("/").read(file).value_or(""))) {
        return nullptr;
    }
    auto picture = std::make_shared<PictureFile>(file);
    const Texture* texture = picture->texture();
    if (texture == nullptr) {
        return nullptr;
    }
    picture->size = {static_cast<double>(texture->width), static_cast<double>(texture->height)};
    return picture;
}

} // namespace

Pictures::Pictures(std::string assetsDirectory, Size screenPixels)
    : directory_(std::move(assetsDirectory)), screenPixels_(screenPixels),
      sizes_(readSizes(directory_ + "/pictures.json")), fonts_(std::make_unique<Fonts>(directory_ + "/fonts")) {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG); // Else the first decoding threads would race to do it.
}

Pictures::~Pictures() = default;

std::shared_ptr<const Picture> Pictures::loadPicture(const std::string& path) {
    std::shared_ptr<PictureFile> picture;
    if (path.starts_with('/')) {
        picture = loadForeign(path);
    } else if (const auto packaged = sizes_.find(path); packaged != sizes_.end()) {
        picture = std::make_shared<PictureFile>(directory_ + "/" + path);
        picture->size = packaged->second;
        if (workers_ != nullptr) {
            picture->decodeOn(*workers_);
        }
    }
    if (picture) {
        picture->path = path;
        std::erase_if(loaded_, [](const auto& held) { return held.expired(); });
        loaded_.push_back(picture);
    }
    return picture;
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
