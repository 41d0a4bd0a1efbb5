#pragma once

#include "engine/display.hpp"

namespace wavora {

class Engine;

/// The room that the banner has on the screen: the top left corner, beside the title.
inline constexpr Box bannerBox{4, 4, 104, 54};

struct AdEvent {
    enum class Phase { init, loaded, failed, hidden, closed, clicked };

    Phase phase = Phase::init;
    std::string data; ///< Why it failed.
};

/// Fetches a banner's picture from one address and shows it above the scenes, as large as fits in
/// `bannerBox`. A tap puts that advert away for good and opens nothing, since it is a child's finger.
class AdClient {
public:
    using Listener = std::function<void(const AdEvent&)>;

    AdClient(Engine& engine, std::string address) : engine_(engine), address_(std::move(address)) {}

    void init(const std::string& appId, Listener listener);
    /// Asks for a banner to replace the one it has, which it keeps if that fails.
    void load(const std::string& unitId);
    bool isLoaded() const { return static_cast<bool>(banner_); }
    /// Does nothing without a banner.
    void show() const;
    void hide() const;

private:
    void onDownloaded(const ForeignPicture& fetched);
    void dismiss() const;
    void report(AdEvent::Phase phase, const std::string& data = {}) const;

    Engine& engine_;
    std::string address_;
    std::string appId_;
    Listener listener_;
    Ref<Image> banner_;
    ActionList pending_;
};

} // namespace wavora
