/*
 * Login comes before the dialog: it stores the app id that goes into the dialog's address and the
 * listener that hears the outcome. Neither call runs the listener itself; both hand their result
 * to the clock.
 */
#include "promotion/social_client.hpp"

#include "engine/address.hpp"
#include "engine/engine.hpp"

namespace wavora {

void BrowserSocialClient::login(const std::string& appId, std::weak_ptr<Listener> listener) {
    appId_ = appId;
    listener_ = std::move(listener);
    const bool canShare = isWebAddress(dialogAddress_);
    reportSoon({.type = "session", .phase = canShare ? "login" : "loginFailed", .isError = !canShare});
}

void BrowserSocialClient::showFeedDialog(const FeedPost& post) {
    const std::string page = withQuery(dialogAddress_, {{"app_id", appId_},
                                                        {"link", post.link},
                                                        {"picture", post.picture},
                                                        {"name", post.name},
                                                        {"caption", post.caption},
                                                        {"description", post.description}});
    reportSoon({.type = "dialog", .isError = !engine_.devices.launcher.openURL(page)});
}

// The timer holds its own weak copy of the listener, so a later login doesn't redirect a report
// already waiting, and a report whose listener has died by then is dropped.
void BrowserSocialClient::reportSoon(const SocialEvent& event) {
    reports_.add(engine_.clock.after(0ms, [listener = listener_, event] {
        if (const auto alive = listener.lock()) {
            (*alive)(event);
        }
    }));
}

} // namespace wavora
