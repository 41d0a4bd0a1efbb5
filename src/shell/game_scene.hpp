#pragma once

#include "shell/game.hpp"

namespace wavora {

/// A scene of this game, with the shared objects at hand and clips that stay loaded until it goes.
class GameScene : public Scene {
public:
    explicit GameScene(Game& owner);

protected:
    /// A clip such as "number/3".
    Sound clip(std::string_view clipName);
    Millis duration(std::string_view clipName) { return clip(clipName)->duration; }
    /// Finishes when the clip has ended, even if it could not be heard.
    Action play(std::string_view clipName, Playback playback = {});
    void loadMusic(Music& music) const;

    Game& game;
    Global& global;
    Func& func;
    Frame& gbView;
    Mascot& Wavora;
    PresetControls& presetControls;
    Random& random;
    const bool isTv;
    std::set<Sound> sounds;
};

/// A scene inside the frame, with a title and an idle timer: an activity, or the gift scene.
class FramedScene : public GameScene {
public:
    using GameScene::GameScene;

    /// Releases all that the visit holds, the frame's timers and the hooks included.
    void willHide() override;

protected:
    /// The background, the mascot and the menu if they aren't there yet, and a transparent title.
    void buildFrame(const std::string& instruction, double titleSize);

    /// Starts the wait for the demonstration afresh; behind the pause menu, standing still.
    void startIdleTimer();
    void cancelIdleTimer() const { global.autoTimerId.cancel(); }
    bool isIdleTimerRunning() const { return global.autoTimerId.isRunning(); }
    virtual void onIdle() { global.autoPlay(); }

    /// Locks input until the next scene opens it.
    void lockForGood();
};

} // namespace wavora
