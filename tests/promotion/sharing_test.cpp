/*
 * Checks how sharing turns the events of a social network into posts and alerts. pressShare() puts
 * the share button on the stage and taps it, which makes the sharing code log in and hand its
 * listener to the client. report() then plays the network and sends events to that listener, and a
 * login leads on to the feed dialog.
 */
#include "promotion/sharing.hpp"
#include "support.hpp"

namespace wavora {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

/// A social network whose outcomes the test decides.
struct ScriptedClient final : SocialClient {
    // Held weakly, as login() passes it. report() needs it to be set and still alive, so it may
    // only follow a login, while the sharing object exists.
    std::weak_ptr<Listener> listener;
    std::vector<FeedPost> posts;

    void publishInstall(const std::string& /*appId*/) override {}
    void login(const std::string& /*appId*/, std::weak_ptr<Listener> given) override { listener = given; }
    void showFeedDialog(const FeedPost& post) override { posts.push_back(post); }
    void report(const SocialEvent& event) const { (*listener.lock())(event); }
};

void pressShare(Served& play, classSocial& social) {
    // Both values need escaping: the index becomes 7%26os%3Dx, so that its & can't pass for a
    // second os parameter, and the space in the picture name becomes %20.
    const auto data = std::make_shared<ShareData>("7&os=x", "a b.png");
    social.newFacebook(*play.game.engine.stage.top, "id", data)->moveTo(screenCentre);
    play.tapPicture("images/bt_game/bt_FB");
}

TEST(Sharing, ALoginOpensTheDialogUnlessAPageIsShared) {
    Served play;
    ScriptedClient client;
    classSocial social(play.game, client);
    pressShare(play, social);
    client.report({"session", "login"});
    // Replaces the share as the pending command, so the second login posts nothing and the count
    // stays at 1.
    social.shareFacebookGetPage();
    client.report({"session", "login"});
    EXPECT_EQ(social.fbCommandData->page, 5);
    ASSERT_THAT(client.posts, SizeIs(1));
    EXPECT_EQ(client.posts[0].link,
              "http://share.test/serverapis/sharefb/gotolink.php?os=other&index=7%26os%3Dx");
    EXPECT_EQ(client.posts[0].picture, "http://share.test/serverapis/sharefb/a%20b.png");
}

TEST(Sharing, EachOutcomeHasItsAlertAndNoTokenIsLogged) {
    Served play("ios", [](Config& config) { config.sharing.caption = "The maker"; });
    ScriptedClient client;
    classSocial social(play.game, client);
    pressShare(play, social);
    // An empty title means that no alert may open. The order matters: SECRET1 comes as the token
    // of the first login and returns later inside a plain response, so a token has to stay
    // redacted after its own event.
    const std::vector<std::pair<SocialEvent, std::string>> outcomes{
        {{"session", "login", false, "SECRET1"}, ""},
        {{"session", "logout"}, ""},
        {{"session", "loginFailed", true, "SECRET2", "not SECRET2"}, "Login Error"},
        {{.type = "session", .phase = "loginCancelled", .details = {{"user", {{"token", "SECRET3"}}}}},
         "Login Cancelled"},
        {{.type = "session", .phase = "odd", .response = "stale SECRET1"}, "Network Error"},
        {{.type = "request", .isError = true}, "Network Error"},
        {{.type = "request", .response = "{}"}, ""},
        {{.type = "dialog", .response = "fbconnect://success"}, ""},
        {{.type = "dialog", .isError = true, .response = "fbconnect://success?post=1"}, ""},
        {{.type = "dialog", .response = "fbconnect://success#access_token=SECRET4"}, "The maker"},
    };
    for (const auto& [event, title] : outcomes) {
        client.report(event);
        EXPECT_TRUE(title.empty() || play.showsText(title)) << title;
        EXPECT_EQ(play.game.engine.alerts.isOpen(), !title.empty()) << event.type << ' ' << event.phase;
        // Closes the alert, which would otherwise still be open when the next outcome is checked.
        play.key("fire");
    }
    // Proves that the details were logged at all; the check below would also pass on an empty log.
    EXPECT_THAT(play.log, testing::Contains("\t\t\t[token] = (redacted)"));
    EXPECT_THAT(play.log, testing::Each(testing::Not(HasSubstr("SECRET"))));
}

TEST(Sharing, TheBrowserClientNeedsAnAddressAndNeverClaimsAPost) {
    for (const std::string& address : Names{"", "http://net.test/post"}) {
        Served play;
        BrowserSocialClient client(play.game.engine, address);
        classSocial social(play.game, client);
        pressShare(play, social);
        play.wait(1s);
        EXPECT_EQ(play.showsText("Login Error"), address.empty());
        EXPECT_EQ(play.game.engine.alerts.isOpen(), address.empty());
        EXPECT_THAT(play.launcher.tried, SizeIs(address.empty() ? 0 : 1));
        // Holds for the empty list too, so the size check above is what tells the two addresses
        // apart.
        EXPECT_THAT(play.launcher.tried,
                    testing::Each(HasSubstr("/post?app_id=id&link=http%3A%2F%2Fshare.test")));
    }
}

} // namespace
} // namespace wavora
