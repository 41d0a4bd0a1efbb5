#pragma once

#include "engine/task.hpp"
#include "shell/ad_client.hpp"

namespace wavora {

class Game;

/// Decides when the touch build's banner advert is loaded and shown: only over the activities, and
/// only while kids mode is off and the network can be reached. The scenes tell it where the child is.
class Banner {
public:
    explicit Banner(Game& game);

    const std::pair<std::string, std::string> configAdmob; ///< The banner unit's identifier, and the app's.
    bool admodeIsLoaded = false;                           ///< A banner has come in.
    bool admobIsInit = false;                              ///< The client has been initialised.
    bool admobIsShown = false;                             ///< The home or a check has shown the banner.

    void admobAdListener(const AdEvent& event);

    // These three act a moment later, whatever scene it is by then.
    void onHomeCreated();
    void onHomeLeft();
    void onResume();

    void onGiftPicked();
    void onWayHome();

private:
    void start();
    void initialise();
    void load() { client_.load(configAdmob.first); }
    void show();
    Task checkUntilShown();
    bool isOverActivity() const;
    void after(Millis delay, Callback step);

    Game& game_;
    AdClient client_;
    bool hasBeenHome_ = false; ///< Never in the TV build.
    ActionList timers_;
};

} // namespace wavora
