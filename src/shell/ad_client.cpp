#include "shell/ad_client.hpp"

#include "common/download.hpp"
#include "engine/address.hpp"
#include "engine/engine.hpp"

namespace wavora {

namespace {

using enum AdEvent::Phase;

/// Each run's own copy of it exists only for the moment in which the picture is decoded.
constexpr const char* pictureFile = "banner.download";

} // namespace

void AdClient::init(const std::string& appId, Listener listener) {
    appId_ = appId;
    listener_ = std::move(listener);
    pending_.add(engine_.clock.after(0ms, [this] { report(AdEvent::Phase::init); }));
}

void AdClient::load(const std::string& unitId) {
    const std::string url = withQuery(address_, {{"app", appId_}, {"unit", unitId}});
    fetchPicture(engine_, pending_, url, pictureFile, Size{bannerBox.width(), bannerBox.height()},
                 [this](const ForeignPicture& fetched) { onDownloaded(fetched); });
}

void AdClient::onDownloaded(const ForeignPicture& fetched) {
    if (!fetched.picture) {
        report(failed, "no picture came from \"" + address_ + "\": " + fetched.fault);
        return;
    }
    const bool wasShowing = banner_ && banner_->isVisible;
    banner_.remove();
    // While the fetched picture is held, the image takes it as it is.
    banner_ = engine_.stage.top->addImage(fetched.picture->path);

    // In the screen's pixels, so that the picture keeps its proportions.
    const Point unit = engine_.stage.contentScale();
    const Size own{banner_->size.width * unit.x, banner_->size.height * unit.y};
    const double fit = std::min(bannerBox.width() / own.width, bannerBox.height() / own.height);
    banner_->size = {own.width * fit, own.height * fit};
    banner_->anchor = {0, 0};
    banner_->moveTo(bannerBox.left, bannerBox.top);
    banner_->isVisible = wasShowing;
    onTap(banner_, [] { return true; }, [this] { dismiss(); });
    report(loaded);
}

void AdClient::show() const {
    if (banner_) {
        banner_->isVisible = true;
    }
}

void AdClient::hide() const {
    if (banner_) {
        banner_->isVisible = false;
    }
    report(hidden);
}

void AdClient::dismiss() const {
    report(clicked);
    hide();
    banner_.remove();
    report(closed);
}

void AdClient::report(AdEvent::Phase phase, const std::string& data) const {
    if (listener_) {
        listener_({phase, data});
    }
}

} // namespace wavora
