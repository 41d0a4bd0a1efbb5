#pragma once

#include "engine/display.hpp"
#include "engine/task.hpp"

#include <nlohmann/json.hpp>

namespace wavora {
class Game;
}

namespace wavora::mAds {

/// What the box needs to know of the game that shows it.
struct HostSettings {
    std::string projectName; ///< The title of the alert on closing.
    Font fontName = Font::system;
};

struct Options {
    double width = 140;
    double height = 120;
    bool isBackground = false; ///< Chooses the second of the two backgrounds.
};

/// A small panel with one advert of the maker's own: a picture, a caption and a close button. The
/// advert is kept on the device, so it shows without the network, until the service has a newer one
/// or the user declines it. The box's origin is its top left corner; what it has under way ends with it.
class AdvertBox final : public Group {
public:
    AdvertBox(Stage& stage, Game& game, HostSettings _INIT, const Options& options);

    const double adsWidth;
    const double adsHeight;
    nlohmann::json adsData;    ///< The newest advert's record, whether or not its picture has come.
    bool loadComplete = false; ///< The update has ended, one way or another.
    bool newUpdate = false;    ///< It brought a newer advert.

    void getUpdate();
    /// Shows the box if the update ends within two seconds, and there is an advert that wasn't declined.
    void showAds();

private:
    void addCloseButton();
    void onAnswer(const HttpResponse& response);
    void takeNewer(const nlohmann::json& offered);
    Task presentWhenLoaded();
    void present();
    void loadPicture(const nlohmann::json& record, const std::function<void(Ref<Image>)>& onLoaded);
    void setCaption(Point bottomLeft);
    void askAboutLater();
    void decline();
    void store(const nlohmann::json& record);
    void discard() override;

    Game& game_;
    const HostSettings host_;
    nlohmann::json stored_; ///< The record as it is on the device.
    Ref<Group> view_;
    Ref<Image> picture_;
    Ref<Text> content_;
    bool isPresented_ = false;             ///< It shows whenever it has a picture, unless that was declined.
    std::shared_ptr<const Picture> newer_; ///< The newer advert's picture, decoded, until it is shown.
    ActionList requests_;
    ActionList pictures_; ///< The decoding of the stored and the newer picture.
    ActionList timerShow_;
};

/// Makes a hidden box in `parent` from the stored advert, and starts its update.
Ref<AdvertBox> init(Game& game, Group& parent, const HostSettings& _INIT, const Options& options = {});

} // namespace wavora::mAds
