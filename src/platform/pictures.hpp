#pragma once

#include "engine/devices.hpp"

#include <map>

namespace wavora {

class Fonts;
class PictureFile;
class Workers;

/// The packaged pictures and fonts. A picture's size is known without opening its file, so a game
/// that is never drawn decodes nothing.
class Pictures : public Graphics {
public:
    /// Throws std::runtime_error when the directory holds no assets.
    Pictures(std::string assetsDirectory, Size screenPixels);
    ~Pictures() override;

    std::shared_ptr<const Picture> loadPicture(const std::string& path) override;
    Size measureText(const std::string& text, const TextStyle& style) override;
    Size screenPixels() const override { return screenPixels_; }
    /// What the pictures that have been drawn, and are still in use, take.
    std::size_t textureBytes() const override;

    void setScreenPixels(Size pixels) { screenPixels_ = pixels; }
    /// From now on a picture is decoded in the background as soon as it is loaded.
    void decodeOn(Workers& workers) { workers_ = &workers; }
    Fonts& fonts() { return *fonts_; }

private:
    std::string directory_;
    Size screenPixels_;
    std::map<std::string, Size> sizes_;
    std::unique_ptr<Fonts> fonts_;
    Workers* workers_ = nullptr;
    std::vector<std::weak_ptr<const PictureFile>> loaded_;
};

} // namespace wavora
