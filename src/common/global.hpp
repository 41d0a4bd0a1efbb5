#pragma once

#include "common/content.hpp"
#include "common/music.hpp"
#include "engine/action.hpp"

namespace wavora {

/// What the scenes, the frame and the menus share for the whole run.
struct Global : Content {
    explicit Global(Engine& engine) : bgMusic(engine) {}

    // Where the game runs.
    std::string platformName;
    std::string environment;            ///< "simulator" or "device".
    std::string ctrlCodeDir = ".mobi."; ///< The build, as it stands in scene names; ".tvos." on TV.
    std::string audioFolder = "audio/common/";
    std::string audioFileType = ".mp3";

    // The flow from screen to screen.
    bool isTouch = true;        ///< The input lock: true while the game is busy.
    bool isVisitEnding = false; ///< The screen is on its way out, and nothing may lift the lock.
    int countScreen = 0;        ///< Activities completed in this run.
    int countToGift = 10;       ///< Activities for each gift; 0 is never.
    bool isGift = false;        ///< The gift for this `countScreen` has been given, so no skip brings another.
    Millis autoTimer = 35s;     ///< The idle time before a screen demonstrates itself; 0 is never.
    Action autoTimerId;         ///< The running idle timer.
    Callback autoPlay;          ///< The current screen's demonstration; empty when it has none.
    Callback autoNext;          ///< The current screen's skip; empty when it has none.
    Millis sh = 100ms;          ///< The time a background bubble takes to rise, for each unit of its depth.

    // Cancelled when an activity or the gift scene is left.
    ActionList timerId;   ///< Timers of the frame and the gate.
    ActionList viewTrans; ///< The animations of `AnimationShow` and `AnimationHide`.
    // Cancelled before the slide.
    ActionList tranBalloon; ///< The rises of the frame's bubbles.

    // The settings, which only the touch build uses.
    bool _isKidmode = false;
    bool music = false;
    Music bgMusic;

    bool isTv() const { return ctrlCodeDir == ".tvos."; }
    /// The full name of this build's "home", "achivement" or "play7".
    std::string scene(const std::string& shortName) const { return "script" + ctrlCodeDir + shortName; }
    /// The file of a clip such as "number/3".
    std::string clipPath(std::string_view clip) const {
        return audioFolder + std::string(clip) + audioFileType;
    }
};

} // namespace wavora
