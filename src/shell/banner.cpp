/*
 * Moves the advert client through init, load and show as the scenes report where the child is.
 * Home's creation leads to start(), and the client's init event triggers the first load. A loaded
 * event then starts a check that recurs until the banner is up, while leaving home can show it
 * sooner. The steps that follow home or a resume test their conditions when they run, not when
 * they were asked for.
 */
#include "shell/banner.hpp"

#include "shell/game.hpp"
#include "shell/scene_names.hpp"

namespace wavora {

namespace {

constexpr Millis startDelay = 150ms;
constexpr Millis showDelay = 1000ms;
constexpr Millis resumeDelay = 1000ms;
constexpr Millis checkPeriod = 30s;
constexpr Millis retryDelay = 30s;

} // namespace

Banner::Banner(Game& game)
    : configAdmob(game.config.banner.unitId, game.config.banner.appId), game_(game),
      client_(game.engine, game.config.banner.address) {}

void Banner::admobAdListener(const AdEvent& event) {
    const Engine& engine = game_.engine;
    switch (event.phase) {
    case AdEvent::Phase::init:
        engine.log("Admob init !!!!");
        load();
        admobIsInit = true;
        break;
    case AdEvent::Phase::loaded:
        engine.log("Admob loaded !!!!");
        admodeIsLoaded = true;
        checkUntilShown().start(timers_);
        break;
    case AdEvent::Phase::failed:
        admobIsShown = false;
        engine.log("Admob failed !!!! " + event.data);
        // Tries again every 30 s until a banner comes in. start() clears the flag before it
        // replaces one that has gone, so a failure then is retried too.
        if (!admodeIsLoaded) {
            after(retryDelay, [this] { load(); });
        }
        break;
    case AdEvent::Phase::hidden:
        admobIsShown = false;
        engine.log("Admob hidden !!!! false");
        break;
    case AdEvent::Phase::closed:
    case AdEvent::Phase::clicked: break;
    }
}

void Banner::onHomeCreated() {
    hasBeenHome_ = true;
    after(startDelay, [this] { start(); });
}

void Banner::onHomeLeft() {
    after(showDelay, [this] {
        if (game_.allowsBanner() && client_.isLoaded()) {
            show();
        }
    });
}

void Banner::onResume() {
    after(resumeDelay, [this] {
        // Home's own attempt may have been refused, for instance without a network, and a resume
        // gives it another chance.
        if (hasBeenHome_ && game_.allowsBanner() && !admobIsInit) {
            initialise();
        }
    });
}

void Banner::onGiftPicked() {
    if (game_.allowsBanner() && admodeIsLoaded) {
        client_.show();
    }
}

void Banner::onWayHome() {
    if (admodeIsLoaded) {
        client_.hide();
    }
}

void Banner::start() {
    if (!game_.allowsBanner()) {
        return;
    }
    if (!admobIsInit) {
        initialise();
    } else if (!client_.isLoaded() && admodeIsLoaded) {
        // A set flag with no banner in the client means that the banner has gone since it loaded.
        // While the flag is clear, a load or its retry is still under way, so no second request is
        // made.
        admodeIsLoaded = false;
        load();
    }
}

void Banner::initialise() {
    client_.init(configAdmob.second, [this](const AdEvent& event) { admobAdListener(event); });
}

void Banner::show() {
    client_.show();
    admobIsShown = true;
}

Task Banner::checkUntilShown() {
    do {
        co_await game_.engine.clock.after(checkPeriod);
        game_.engine.log("Main timer");
        if (game_.allowsBanner() && isOverActivity() && !admobIsShown) {
            show();
        }
    } while (!admobIsShown);
}

bool Banner::isOverActivity() const {
    const std::string& scene = game_.engine.scenes.currentName();
    return scene != game_.global.scene("home") && scene != touchCatalogueSceneName &&
           scene != settingsSceneName;
}

void Banner::after(Millis delay, Callback step) {
    timers_.add(game_.engine.clock.after(delay, std::move(step)));
}

} // namespace wavora
