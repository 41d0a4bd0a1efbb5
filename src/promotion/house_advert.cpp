/*
 * Shows a panel with the advert stored on the device, and replaces that advert when the service
 * offers a higher version. The constructor starts decoding the stored picture and leaves the box
 * hidden; getUpdate() asks the service and fetches a newer picture before its record is stored.
 * showAds() waits for that update to end, then presents what there is. stored_ holds the last
 * record saved or loaded, while adsData runs ahead of it from the moment a newer advert is
 * accepted until its picture has come. Requests, decodings and the timer call back into the box,
 * so discard() cancels all three lists.
 */
#include "promotion/house_advert.hpp"

#include "engine/address.hpp"
#include "promotion/service_files.hpp"
#include "shell/game.hpp"

#include <fmt/core.h>

namespace wavora::mAds {

using nlohmann::json;

namespace {

constexpr const char* recordFile = "ads.txt";
/// One answer, whose numbers may be written out longer than the service wrote them.
constexpr std::size_t longestRecord = 2 * longestAnswer;
constexpr const char* serviceFolder = "/serverapis/ads/";
constexpr const char* picturePrefix = "ads_";
constexpr Size frameSize{102, 102};
constexpr Point newerPictureCentre{100, 60};
constexpr Colour captionInk = Colour::bytes(0x33, 0x25, 0x4d);
constexpr Millis pollPeriod = 200ms;
constexpr int mostPolls = 10;
constexpr std::size_t longestCaption = 500; ///< In bytes: well past the screen's edge, but still one texture.

// The type matters because JSON values of different types are ordered by type: a version given as
// text would count as greater than any number.
bool hasVersion(const json& record) {
    return record.contains("version") && record["version"].is_number();
}

// Only an exact false declines the advert. A missing key, or a value such as "no", leaves it
// wanted.
bool isWanted(const json& record) {
    return record.value("showAds", json(true)) != false;
}

json loadAdvert(const Game& game) {
    json record = loadRecord(game, recordFile, longestRecord);
    if (!hasVersion(record) || (record.contains("image") && !isPlainFileName(textOf(record, "image")))) {
        // Version 0 lets any positive version from the service replace the unusable record.
        return {{"version", 0}, {"showAds", true}, {"loadSuccesful", false}};
    }
    return record;
}

} // namespace

// adsData is declared before game_ and stored_, and members are initialised in that order. It
// therefore has to be read through the parameter, and stored_ can then copy it.
AdvertBox::AdvertBox(Stage& stage, Game& game, HostSettings _INIT, const Options& options)
    : Group(stage), adsWidth(options.width), adsHeight(options.height), adsData(loadAdvert(game)), game_(game),
      host_(std::move(_INIT)), stored_(adsData) {
    const auto bg = addImage(options.isBackground ? "module/mAds/bg1.png" : "module/mAds/bg.png");
    bg->size = {adsWidth, adsHeight};
    bg->anchor = {0, 0};

    // Pictures go into this group whenever their decoding ends, so they keep its place among the
    // box's children instead of being added after the caption and the button.
    view_ = addGroup();
    // With a margin of 10 and a frame of 102 by 102, the centre is at 10 + 51 = 61 both ways.
    const Point spriteCentre{10 + frameSize.width / 2, 10 + frameSize.height / 2};
    const Point centre = textOf(stored_, "type") == "sprite" ? spriteCentre : bg->box().centre();
    loadPicture(stored_, [this, centre](Ref<Image> stored) {
        if (picture_) { // A newer one came first.
            stored.remove();
            return;
        }
        picture_ = stored;
        picture_->moveTo(centre);
        // Decoding may end before or after present(). If before, the box stays hidden until
        // present() shows it; if after, it appears here.
        isVisible = isPresented_ && isWanted(stored_);
    });
    content_ = addText("", {.font = host_.fontName, .size = 20}, captionInk);
    content_->anchor = {0, 1};
    setCaption({5, adsHeight});
    addCloseButton();
    isVisible = false;
}

void AdvertBox::addCloseButton() {
    const auto btClose = add<Button>("module/mAds/bt_close.png", "module/mAds/bt_close.png");
    btClose->moveTo(adsWidth - 20, 20);
    btClose->onRelease = [this] { askAboutLater(); };
}

/// Nothing, when the record names no picture that decodes. A worker decodes it, unless it is held already.
void AdvertBox::loadPicture(const json& record, const std::function<void(Ref<Image>)>& onLoaded) {
    const std::string type = textOf(record, "type");
    if (type != "image" && type != "sprite") {
        return;
    }
    // Records keep the service's bare name, so the prefix is added here: "a.png" is read from
    // "ads_a.png", the name that fetch() saved it under.
    const std::string file = game_.engine.documents.path(picturePrefix + textOf(record, "image"));
    pictures_.add(game_.engine.stage.decodeForeign(
        file, std::nullopt, [this, type, file, onLoaded](const ForeignPicture& decoded) {
            if (!decoded.picture) {
                return;
            }
            if (type == "image") {
                onLoaded(view_->addImage(file));
                return;
            }
            const auto sprite = view_->addSprite(file, frameSize,
                                                 {{.name = "default", .frames = {1, 2, 3, 4}, .time = 2000ms}});
            sprite->play();
            onLoaded(sprite);
        }));
}

void AdvertBox::setCaption(Point bottomLeft) {
    // The caption comes from stored_, so it has to be set again once a newer advert takes over.
    content_->setText(textOf(stored_, "content").substr(0, longestCaption));
    content_->moveTo(bottomLeft);
}

void AdvertBox::getUpdate() {
    if (isRemoved()) {
        return;
    }
    // The flag is cleared before the request starts, so that showAds() waits for this update and
    // not for the end of an earlier one. Cancelling also drops a picture download that is still
    // running.
    loadComplete = false;
    requests_.cancel();
    const std::string url = game_.config.services.adverts + serviceFolder + "update.php";
    requests_.add(game_.engine.devices.http.get(url, [this](const HttpResponse& answer) { onAnswer(answer); }));
}

void AdvertBox::onAnswer(const HttpResponse& response) {
    const Engine& engine = game_.engine;
    const json offered = decodeAnswer(response);
    if (!hasVersion(offered)) {
        engine.log("Ads - Get update - Network error! " + std::to_string(response.status));
        loadComplete = true;
        return;
    }
    engine.log("Ads - Get update - Successfull!");
    engine.log("Ads - Get update data " + offered.dump());
    // The version must be strictly higher, which keeps a declined advert away: after declining
    // version 3, another offer of 3 changes nothing, while 4 is taken up and wanted again.
    if (offered["version"] > stored_["version"] && isPlainFileName(textOf(offered, "image"))) {
        takeNewer(offered);
    } else {
        loadComplete = true;
    }
}

void AdvertBox::takeNewer(const json& offered) {
    newUpdate = true;
    adsData = offered;
    // Both values are set here whatever the service sent, as they describe this device: not
    // declined yet, and no picture yet.
    adsData["showAds"] = true;
    adsData["loadSuccesful"] = false;
    const ServicePicture picture{.folder = game_.config.services.adverts + serviceFolder,
                                 .prefix = picturePrefix,
                                 .name = textOf(offered, "image")};
    picture.fetch(game_, requests_, [this, record = adsData](const ForeignPicture& fetched) mutable {
        // This is set after a failure too, or showAds() would wait in vain and not present the
        // stored advert either.
        loadComplete = true;
        if (fetched.fault.empty()) {
            newer_ = fetched.picture;
            record["loadSuccesful"] = true;
            // Storing waits for the picture, so that after a failed download the record on the
            // device still names the older one.
            store(record);
        }
    });
}

void AdvertBox::showAds() {
    if (!isRemoved() && isWanted(adsData)) {
        // An earlier wait is dropped, so that two calls don't poll side by side.
        timerShow_.cancel();
        presentWhenLoaded().start(timerShow_);
    }
}

Task AdvertBox::presentWhenLoaded() {
    // If the update has ended already, the box is presented without a wait. If it ends after 450
    // ms, the poll at 600 ms notices it. After ten polls, 2 seconds, the box is left hidden until
    // another call.
    for (int count = 1; count <= mostPolls && !loadComplete; ++count) {
        co_await game_.engine.clock.after(pollPeriod);
        game_.engine.log(fmt::format("Timer show delay {} {}", count, loadComplete));
    }
    if (loadComplete) {
        present();
    }
}

void AdvertBox::present() {
    // Set before anything else, so that a stored picture still being decoded shows the box when it
    // is ready.
    isPresented_ = true;
    // A missing "loadSuccesful" gives null, which doesn't equal true, so the stored advert is
    // kept.
    if (newUpdate && adsData.value("loadSuccesful", json()) == true) {
        loadPicture(stored_, [this](Ref<Image> newer) {
            newer_.reset(); // The image holds it now.
            std::exchange(picture_, newer).remove();
            picture_->moveTo(newerPictureCentre);
            setCaption({10, 120});
            isVisible = isWanted(stored_);
        });
    }
    // A newer advert whose picture never came must not bring back one that was declined.
    isVisible = picture_ && isWanted(stored_);
}

void AdvertBox::askAboutLater() {
    game_.engine.log("Close " + host_.projectName);
    const auto onClose = [this, self = Ref(shared_from_this())](std::optional<std::size_t> choice) {
        // The alert may outlast the box, so the handle is tested before any member is used. An
        // alert that ends without a choice leaves the box open.
        if (!self || !choice) {
            return;
        }
        isVisible = false;
        // The second button, "No", declines the advert for good; "Yes" merely hides it for now.
        if (choice == 1) {
            decline();
        }
    };
    game_.engine.alerts.show({.title = host_.projectName,
                              .message = "Do you want to watch this ad later?",
                              .buttons = {"Yes", "No"},
                              .onClose = onClose});
}

/// It is the stored advert that was seen, and a newer one without its picture must not replace it.
void AdvertBox::decline() {
    json record = stored_;
    record["showAds"] = false;
    store(record);
}

void AdvertBox::store(const json& record) {
    adsData = stored_ = record;
    game_.func.saveTableToFile(record, recordFile);
}

void AdvertBox::discard() {
    // Cancelling comes before the base class discards the group, so that no callback works on
    // children that are gone.
    requests_.cancel();
    pictures_.cancel();
    timerShow_.cancel();
    Group::discard();
}

// The box stays hidden until the caller asks for it with showAds().
Ref<AdvertBox> init(Game& game, Group& parent, const HostSettings& _INIT, const Options& options) {
    auto box = parent.add<AdvertBox>(game, _INIT, options);
    box->getUpdate();
    return box;
}

} // namespace wavora::mAds
