#pragma once

#include "common/config.hpp"
#include "engine/action.hpp"

namespace wavora {

class Game;

/// The catalogue's ways out of the game: to another app, its store page or the maker's pages. What
/// each does depends on the platform, and one that has nowhere to lead does nothing.
class Exits {
public:
    /// With `hasGate`, every way out on iOS waits for a grown-up.
    Exits(Game& game, bool hasGate) : game_(game), hasGate_(hasGate) {}

    /// With `looksFirst`, Android tries the app's scheme only if the app is installed.
    void openApp(const AppIdentity& app, bool looksFirst) const;
    /// The app link on a phone or a tablet, and the web address elsewhere or when that fails.
    void openPresence(const Config::Presence& presence) const;
    void openAddress(const std::string& address) const { openPresence({.web = address}); }

private:
    bool isMobile() const;
    void leave(Callback step) const;

    Game& game_;
    bool hasGate_;
};

} // namespace wavora
