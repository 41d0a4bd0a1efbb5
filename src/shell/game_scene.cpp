/*
 * Gives scenes their clips and channels, and the framed ones a common start and end. buildFrame()
 * opens a visit, startIdleTimer() times the wait for the child, and willHide() undoes what the
 * visit set up before the next scene takes over.
 */
#include "shell/game_scene.hpp"

namespace wavora {

GameScene::GameScene(Game& owner)
    : Scene(owner.engine), game(owner), global(owner.global), func(owner.func), gbView(owner.gbView),
      Wavora(owner.Wavora), presetControls(owner.presetControls), random(owner.engine.random),
      isTv(owner.global.isTv()) {}

Sound GameScene::clip(std::string_view clipName) {
    // Keeps the clip in `sounds`; for one already there, insert() gives back the existing entry.
    return *sounds.insert(engine.audio.load(global.clipPath(clipName))).first;
}

Action GameScene::play(std::string_view clipName, Playback playback) {
    return channels.add(engine.audio.play(clip(clipName), playback));
}

void GameScene::loadMusic(Music& music) const {
    music.load = engine.audio.load(global.clipPath("menu"));
    music.bubble = engine.audio.load(global.clipPath("bubbles_blown"));
}

void FramedScene::buildFrame(const std::string& instruction, double titleSize) {
    gbView.init(*view);
    // The mascot stands for the drop-down menu too: clearForHome() takes both away together, so
    // one test serves.
    if (!Wavora.isShow()) {
        Wavora.init();
        gbView.init_Menu();
    }
    func.ScalseObj(gbView.createTitlePage(instruction, titleSize));
}

void FramedScene::willHide() {
    cancelIdleTimer();
    Func::removeTimer(timers);
    Func::stopAudio(channels);
    Func::cancelAllTransitions(transitions);
    Func::cancelAllTransitions(global.viewTrans);
    Func::removeTimer(global.timerId);
    Func::clearAudio(sounds);
    global.autoPlay = nullptr;
    global.autoNext = nullptr;
    // `isTouch` isn't reset here, so the next scene has to open the input itself.
    global.isVisitEnding = false;
}

void FramedScene::startIdleTimer() {
    cancelIdleTimer();
    if (global.autoTimer > 0ms && !global.isVisitEnding) {
        // Unless overridden, onIdle() calls `autoPlay` unchecked, so the hook must be set before
        // the wait ends.
        global.autoTimerId = after(global.autoTimer, [this] { onIdle(); });
    }
    if (gbView.pauseMenu.isShow()) {
        global.autoTimerId.pause();
    }
}

void FramedScene::lockForGood() {
    cancelIdleTimer();
    global.isTouch = true;
    global.isVisitEnding = true;
}

} // namespace wavora
