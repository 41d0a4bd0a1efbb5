/*
 * Logs the player in to the social network and, if sharing is the pending command, opens a dialog
 * with a prepared post. logIn() notes the command, and onEvent() sorts the client's events by
 * type; a login event then reads the command to see whether the dialog follows. newFacebook()
 * supplies the app id that the login uses and the share data, which stays shared with its caller.
 * Failed logins and finished posts end in an alert, and what is logged passes through a filter for
 * tokens.
 */
#include "promotion/sharing.hpp"

#include "engine/address.hpp"
#include "shell/game.hpp"

namespace wavora {

namespace {

using nlohmann::json;

constexpr const char* serviceFolder = "/serverapis/sharefb/";
/// A dialog that ended well answers this, followed by something more if a post was made.
constexpr std::string_view dialogSuccess = "fbconnect://success";
constexpr std::string_view redacted = "(redacted)";

/// Writes an event's fields to the log, one a line, and keeps access tokens out of it.
struct EventLog {
    const Engine& engine;
    Names tokens;

    void write(const json& fields, const std::string& indent) const {
        for (const auto& [key, value] : fields.items()) {
            const std::string label = indent + '[' + key + "] = ";
            // Both spellings are needed because find() is case-sensitive: "access_token" matches
            // the first and "accessToken" the second. The whole value is withheld, even if it is
            // an object.
            if (key.find("token") != std::string::npos || key.find("Token") != std::string::npos) {
                engine.log(label + std::string(redacted));
            } else if (value.is_structured()) {
                engine.log(label + value.type_name());
                engine.log(indent + '{');
                // Each level is indented by one more tab. An array goes the same way, with its
                // indices as the keys.
                write(value, indent + '\t');
                engine.log(indent + '}');
            } else {
                engine.log(label + withoutTokens(value.is_string() ? value.get<std::string>() : value.dump()));
            }
        }
    }

    /// Takes out those it knows, and whatever follows a mention of one in an address or a body.
    std::string withoutTokens(std::string text) const {
        std::size_t first = text.find("access_token");
        for (const std::string& token : tokens) {
            // An empty token has to be skipped: it would be found at position 0 and blank the
            // whole text. A token that isn't found gives npos, the largest value, which min()
            // passes over.
            first = token.empty() ? first : std::min(first, text.find(token));
        }
        return first == std::string::npos ? text : text.replace(first, std::string::npos, redacted);
    }
};

} // namespace

classSocial::classSocial(Game& game, SocialClient& client)
    : game_(game), client_(client), listener_(std::make_shared<SocialClient::Listener>(
                                        [this](const SocialEvent& event) { onEvent(event); })) {}

classSocial::~classSocial() {
    // The buttons call back into this object, so they must not stay on the screen after it.
    std::ranges::for_each(buttons_, &Ref<Button>::remove);
}

Ref<Button> classSocial::newFacebook(Group& parent, const std::string& appId, std::shared_ptr<ShareData> data) {
    fbAppID = appId;
    client_.publishInstall(appId);
    const std::string& platform = game_.global.platformName;
    fbCommandData = std::move(data);
    // The data must not be null. These writes go to the caller's own object, and replace any page
    // and platform set there.
    fbCommandData->page = 10;
    fbCommandData->os = platform == "android" || platform == "ios" ? platform : "other";

    auto button = parent.add<Button>("images/bt_game/bt_FB.png", "images/bt_game/bt_FB_click.png");
    button->onRelease = [this] { autoFacebook(); };
    buttons_.push_back(button);
    return button;
}

void classSocial::shareFacebookGetPage(int page) {
    // Before newFacebook() there is no data to hold the page, and the login goes ahead without it.
    if (fbCommandData) {
        fbCommandData->page = page;
    }
    logIn(SHARE_FACEBOOK_GET_PAGE);
}

void classSocial::logIn(Command command) {
    // Set before the login, since onSession() reads it as soon as the client answers.
    fbCommand = command;
    client_.login(fbAppID, listener_);
}

void classSocial::onEvent(const SocialEvent& event) {
    if (event.type == "session") {
        onSession(event);
    } else if (event.type == "dialog") {
        onDialog(event);
    } else if (event.isError) {
        tell(event, "Network Error", "Connect failed, please check your network connection");
    }
}

void classSocial::onSession(const SocialEvent& event) {
    if (event.phase == "login") {
        fbToken = event.token;
        // For any other command, logging in does no more than store the token.
        if (fbCommand == SHARE_DIALOG && fbCommandData) {
            client_.showFeedDialog(post());
        }
    } else if (event.phase == "loginFailed") {
        tell(event, "Login Error", "Login failed, please check your network connection.");
    } else if (event.phase == "loginCancelled") {
        tell(event, "Login Cancelled", "Login cancelled, login has been cancelled by you.");
    } else if (event.phase != "logout") {
        tell(event, "Network Error", "Connect failed. Please check your network connection.");
    }
}

void classSocial::onDialog(const SocialEvent& event) const {
    if (event.isError || fbCommand == noCommand) {
        return;
    }
    if (event.response.find(dialogSuccess) != std::string::npos && event.response != dialogSuccess) {
        tell(event, game_.config.sharing.caption, "Thanks for sharing our app on Facebook.");
    } else {
        log(event);
    }
}

// Needs fbCommandData, which onSession() has checked before it calls this.
FeedPost classSocial::post() const {
    const std::string folder = game_.config.services.share + serviceFolder;
    return {.link = withQuery(folder + "gotolink.php",
                              {{"os", fbCommandData->os}, {"index", fbCommandData->index}}),
            .picture = folder + percentEncode(fbCommandData->image),
            .name = "I and my kids have completed playing the Wavora Brimbly game together.",
            .caption = game_.config.sharing.caption,
            .description = "My kids learn numbers, letters, words, colors and shapes under the sea with the "
                           "Wavora Brimbly app. Come and play it with yours!"};
}

/// Logs the event, and shows an alert.
void classSocial::tell(const SocialEvent& event, const std::string& title, const std::string& message) const {
    log(event);
    game_.engine.alerts.show({.title = title, .message = message, .buttons = {"OK"}});
}

void classSocial::log(const SocialEvent& event) const {
    json fields{{"type", event.type},   {"phase", event.phase},       {"isError", event.isError},
                {"token", event.token}, {"response", event.response}, {"details", event.details}};
    // Both tokens are passed on, because the event may carry another than the one kept from the
    // last login.
    EventLog{game_.engine, {fbToken, event.token}}.write(fields, "\t");
}

} // namespace wavora
