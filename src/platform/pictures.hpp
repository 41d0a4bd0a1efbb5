#pragma once

#include "engine/devices.hpp"
#include "platform/workers.hpp"

#include <map>

namespace wavora {

class Fonts;
class PictureFile;

/// The packaged pictures and fonts, and pictures from outside. A packaged picture's size is known without
/// opening its file, so a game that is never drawn decodes none of them. Pictures from outside have a
/// lane of workers to themselves, so that the game's own never wait behind them, and are stopped where
/// they are when their requests are cancelled or these pictures go.
class Pictures : public Graphics {
public:
    /// Throws std::runtime_error when the directory holds no assets.
    Pictures(std::string assetsDirectory, Size screenPixels);
    ~Pictures() override;

    std::shared_ptr<const Picture> loadPicture(const std::string& path) override;
    Action decodeForeign(const std::string& file, std::optional<Size> shownWithin,
                         PictureListener onDecoded) override;
    /// Calls the listeners of the files that have been decoded, and says whether there were any. The game's
    /// thread does so once a frame. Without workers it decodes them here, in the order asked.
    bool deliver();
    Size measureText(const std::string& text, const TextStyle& style) override;
    Size screenPixels() const override { return screenPixels_; }
    /// What the pictures that have been drawn, and are still in use, take.
    std::size_t textureBytes() const override;

    void setScreenPixels(Size pixels) { screenPixels_ = pixels; }
    /// From now on a packaged picture is decoded in the background as soon as it is loaded, and a picture
    /// from outside as soon as it is asked for, on a lane of its own.
    void decodeOn(Workers& workers, Workers& foreignLane) {
        workers_ = &workers;
        foreignLane_ = &foreignLane;
    }
    Fonts& fonts() { return *fonts_; }

private:
    struct Foreign {
        Pending<ForeignPicture> decoding;
        std::shared_ptr<Process> process; ///< Ending it stops the decoding.
        std::stop_source stop;
        PictureListener onDecoded;
    };

    void keep(const std::shared_ptr<const PictureFile>& picture);

    std::string directory_;
    Size screenPixels_;
    std::map<std::string, Size> sizes_;
    std::unique_ptr<Fonts> fonts_;
    Workers* workers_ = nullptr;
    Workers* foreignLane_ = nullptr;
    std::vector<std::weak_ptr<const PictureFile>> loaded_;
    std::vector<Foreign> foreign_;
};

} // namespace wavora
