/*
 * Keeps five mood sprites on the stage's top layer and shows one of them at a time. The
 * constructor draws a loop time for each mood, and init() builds the hidden sprites with those
 * times, so a rebuild after destroy() keeps the same pace. The show methods then switch between
 * the built sprites.
 */
#include "shell/mascot.hpp"

#include "common/func.hpp"
#include "engine/engine.hpp"

namespace wavora {

namespace {

constexpr double scale = 0.35;

struct Sheet {
    const char* source;
    Size frame;
    std::vector<int> frames;
    Millis time;
    bool variesInTime = false;
};

Sheet sheetOf(Mood mood) {
    switch (mood) {
    case Mood::swim: return {"images/wavora_swim.png", {625, 276}, {1, 2, 3, 4}, 1000ms};
    case Mood::introduce: return {"images/wavora_introduce.png", {287, 626}, {1, 2, 3, 4, 2}, 1000ms, true};
    case Mood::pause: return {"images/wavora_pause.png", {287, 626}, {1, 2, 3, 4, 2}, 1000ms, true};
    case Mood::right_answer: return {"images/wavora_right.png", {287, 626}, {1, 2, 3, 4, 3, 2}, 1500ms};
    // This mood leaves the switch for the return below it, which gives the function a result on
    // every path.
    case Mood::wrong_answers: break;
    }
    return {"images/wavora_wrong.png", {287, 624}, {1, 2, 3, 4, 2}, 1000ms, true};
}

} // namespace

Mascot::Mascot(Engine& engine, Func& func) : engine_(engine), func_(func) {
    for (std::size_t mood = 0; mood < loopTimes_.size(); ++mood) {
        loopTimes_[mood] = drawLoopTime(static_cast<Mood>(mood));
    }
}

Millis Mascot::drawLoopTime(Mood mood) {
    const Sheet sheet = sheetOf(mood);
    // A drawn 3 turns 1000 ms into 1030 ms; the moods without the flag keep their time exactly.
    return sheet.time + 10ms * (sheet.variesInTime ? engine_.random.between(1, 5) : 0);
}

Ref<Sprite> Mascot::addSprite(Group& parent, Mood mood, Millis loopTime) {
    const Sheet sheet = sheetOf(mood);
    return parent.addSprite(sheet.source, sheet.frame, {{.frames = sheet.frames, .time = loopTime}});
}

void Mascot::init() {
    MSwim = build(Mood::swim);
    MIntro = build(Mood::introduce);
    MPause = build(Mood::pause);
    MRight = build(Mood::right_answer);
    MWrong = build(Mood::wrong_answers);
}

Ref<Sprite> Mascot::build(Mood mood) {
    auto sprite = addSprite(*engine_.stage.top, mood, loopTimes_.at(static_cast<std::size_t>(mood)));
    sprite->setScale(scale);
    // The swimming frame is low and wide, so it takes a larger share of its height: before
    // scaling, 1.1 * 276 is about 304 and 0.55 * 626 about 344.
    const double heightsAboveFloor = mood == Mood::swim ? 1.1 : 0.55;
    sprite->moveTo(0.65 * sprite->contentWidth(), screenHeight - heightsAboveFloor * sprite->contentHeight());
    func_.ScalseObj(sprite);
    sprite->isVisible = false;
    return sprite;
}

void Mascot::destroy() {
    std::ranges::for_each(sprites(), &Ref<Sprite>::remove);
}

void Mascot::show(const Ref<Sprite>& chosen) const {
    // Without built sprites a request for a mood does nothing.
    if (!isShow()) {
        return;
    }
    for (const Ref<Sprite>& sprite : sprites()) {
        sprite->isVisible = sprite == chosen;
    }
    chosen->play();
}

} // namespace wavora
