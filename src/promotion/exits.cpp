/*
 * Leads the player out of the game to an app, a store page or a web address, with a second choice
 * when the first can't be opened. The public methods check that there is somewhere to go, then
 * pass the work to leave(), which runs it at once or hands it to the confirmation. Checking first
 * means that nobody is asked to confirm a step that would do nothing.
 */
#include "promotion/exits.hpp"

#include "engine/address.hpp"
#include "shell/game.hpp"

namespace wavora {

namespace {

StoreListing listingOf(const AppIdentity& app, const std::string& store) {
    const std::string page = withQuery(store, {{"iOSAppId", app.iOSAppId},
                                               {"nookAppEAN", app.nookAppEAN},
                                               {"androidAppPackageName", app.androidAppPackageName}});
    // Without a store address the page stays empty, so that a bare query isn't taken for one.
    return {.iOSAppId = app.iOSAppId,
            .nookAppEAN = app.nookAppEAN,
            .androidAppPackageName = app.androidAppPackageName,
            .supportedAndroidStores = {"google", "samsung", "amazon", "nook"},
            .webPage = store.empty() ? "" : page};
}

} // namespace

void Exits::openApp(const AppIdentity& app, bool looksFirst) const {
    if (!isMobile() || (app.scheme.empty() && !app.isInAStore())) {
        return;
    }
    // The step may run after openApp() has returned, so it holds its own copy of the app and
    // refers to the game, not to this object.
    leave([&game = game_, app, looksFirst] {
        Launcher& launcher = game.engine.devices.launcher;
        // The lookup happens on Android only, and only on request. Otherwise a failed openURL() is
        // what leads to the store.
        const bool isAbsent = looksFirst && game.global.platformName == "android" &&
                              !launcher.isInstalled(app.androidAppPackageName);
        const bool isOpened = !isAbsent && !app.scheme.empty() && launcher.openURL(app.scheme + "://");
        if (!isOpened && app.isInAStore()) {
            launcher.showStorePopup(listingOf(app, game.config.links.store));
        }
    });
}

void Exits::openPresence(const Config::Presence& presence) const {
    // Elsewhere the app link counts as empty, so a presence without a web address ends at the
    // check below.
    const std::string appLink = isMobile() ? presence.app : "";
    if (appLink.empty() && presence.web.empty()) {
        return;
    }
    leave([&launcher = game_.engine.devices.launcher, appLink, web = presence.web] {
        const bool isOpened = !appLink.empty() && launcher.openURL(appLink);
        if (!isOpened && !web.empty()) {
            launcher.openURL(web);
        }
    });
}

bool Exits::isMobile() const {
    return game_.global.platformName == "ios" || game_.global.platformName == "android";
}

/// The gate outlives the catalogue, so a step refers to nothing of the scene.
void Exits::leave(Callback step) const {
    if (hasGate_ && game_.global.platformName == "ios") {
        game_.grConfirm.init();
        game_.grConfirm.showConfirm(std::move(step));
    } else {
        step();
    }
}

} // namespace wavora
