#pragma once

#include "engine/display.hpp"
#include "promotion/social_client.hpp"

namespace wavora {

class Game;

struct ShareData {
    std::string index; ///< The game's index on the share service.
    std::string image; ///< The shared picture's file name there.
    std::string os;
    int page = 0;
};

/// Lets a parent tell their friends of the game: it logs in to the social network, opens its share
/// dialog with a prepared post, and says thank you or what went wrong. Its buttons go with it.
class classSocial {
public:
    enum Command { noCommand = 0, SHARE_DIALOG = 2, SHARE_FACEBOOK_GET_PAGE = 4 };

    classSocial(Game& game, SocialClient& client);
    classSocial(const classSocial&) = delete;
    classSocial& operator=(const classSocial&) = delete;
    ~classSocial();

    std::string fbAppID;
    Command fbCommand = noCommand; ///< What to do once logged in.
    std::shared_ptr<ShareData> fbCommandData;
    std::string fbToken; ///< Of the last login. It is never logged or saved.

    /// Makes the share button in `parent`, and fills in the data's `os` and `page`.
    Ref<Button> newFacebook(Group& parent, const std::string& appId, std::shared_ptr<ShareData> data);
    /// Shares without a press.
    void autoFacebook() { logIn(SHARE_DIALOG); }
    void shareFacebookGetPage(int page = 5);
    const std::string& getAppId() const { return fbAppID; }

private:
    void logIn(Command command);
    void onEvent(const SocialEvent& event);
    void onSession(const SocialEvent& event);
    void onDialog(const SocialEvent& event) const;
    FeedPost post() const;
    void tell(const SocialEvent& event, const std::string& title, const std::string& message) const;
    void log(const SocialEvent& event) const;

    Game& game_;
    SocialClient& client_;
    std::shared_ptr<SocialClient::Listener> listener_;
    std::vector<Ref<Button>> buttons_;
};

} // namespace wavora
