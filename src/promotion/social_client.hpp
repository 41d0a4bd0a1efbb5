#pragma once

#include "engine/action.hpp"

#include <nlohmann/json.hpp>

namespace wavora {

class Engine;

/// The outcome of a login, a request or a dialog.
struct SocialEvent {
    std::string type;  ///< "session", "request" or "dialog".
    std::string phase; ///< Of a session: "login", "logout", "loginFailed", "loginCancelled" or another.
    bool isError = false;
    std::string token;
    std::string response;
    nlohmann::json details; ///< Whatever else the client knows, for the log.
};

/// What the "feed" dialog offers to post.
struct FeedPost {
    std::string link;
    std::string picture;
    std::string name;
    std::string caption;
    std::string description;
};

/// A social network, as far as sharing needs it.
class SocialClient {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    virtual ~SocialClient() = default;

    virtual void publishInstall(const std::string& appId) = 0;
    /// The listener hears of this login and of all that follows it, for as long as it lives.
    virtual void login(const std::string& appId, std::weak_ptr<Listener> listener) = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;
};

/// Shares through the browser, where the user is logged in or not: the dialog is a configured web page,
/// and without one the login fails. What happens on that page can't be known, so it never reports a post.
class BrowserSocialClient final : public SocialClient {
public:
    BrowserSocialClient(Engine& engine, std::string dialogAddress)
        : engine_(engine), dialogAddress_(std::move(dialogAddress)) {}

    /// A web page has no installations to count.
    void publishInstall(const std::string& /*appId*/) override {}
    void login(const std::string& appId, std::weak_ptr<Listener> listener) override;
    void showFeedDialog(const FeedPost& post) override;

private:
    void reportSoon(const SocialEvent& event);

    Engine& engine_;
    std::string dialogAddress_;
    std::string appId_;
    std::weak_ptr<Listener> listener_;
    ActionList reports_;
};

} // namespace wavora
