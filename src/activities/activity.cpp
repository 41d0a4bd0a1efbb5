/*
 * Runs an activity scene from its spoken question to the handover to the next scene. create()
 * builds the board transparent, didShow() starts introduce(), and from then on state_ decides what
 * may happen: a tap on an armed part takes ready to step through beginStep(), and openInput()
 * takes step back to ready. An activity ends through complete(), with praise, or skip(), without
 * it, and both finish in leave(). The waits are coroutines, so the state can change during them,
 * which is why complete(), demonstrate() and openInput() check it before acting.
 */
#include "activities/activity.hpp"

#include "activities/face.hpp"

namespace wavora {

namespace {

constexpr Millis entranceTime = 500ms;
constexpr double entranceDistance = 150;

// Both arguments are taken by value, so the coroutine owns them while it is suspended.
Task following(Action first, Task second) {
    co_await first;
    co_await std::move(second);
}

} // namespace

// The previous scene's name is read during construction and kept, since leave() needs it only at
// the end.
Activity::Activity(Game& owner, const ActivityValues& values)
    : FramedScene(owner), values_(values), previousName_(owner.engine.scenes.previousName()) {}

void Activity::create() {
    buildFrame(instruction(), of(values_.titleSize));
    viewgame = view->addGroup();
    buildBoard();
    viewgame->alpha = 0;
    clip("click1"); // Loaded now, so that it sounds in the very frame of the first tap.

    global.autoPlay = [this] { start(demonstrate()); };
    global.autoNext = [this] {
        if (state_ == State::ready) {
            skip();
        }
    };
}

std::string Activity::instruction() const {
    return global.titleRow(values_.titleRow).name;
}

void Activity::didShow() {
    start(introduce());
}

// The state changes before the controls go, so a later handOverFocus() adds none back.
void Activity::willHide() {
    state_ = State::leaving;
    if (isTv) {
        presetControls.removeControls();
    }
    FramedScene::willHide();
}

/// The question starts only once the title has faded in, so the board enters during its last words.
Task Activity::introduce() {
    const std::string question = "question/" + global.titleRow(values_.titleRow).id;
    Wavora.show_MIntro();
    func.AnimationShow(gbView.title).then([this, question] { play(question); });
    co_await wait(duration(question));

    // Started, not awaited, so readyDelay counts from the start of the entrance: with 300 ms,
    // input opens 200 ms before the 500 ms entrance is over.
    start(enter());
    co_await wait(of(values_.readyDelay));

    Wavora.show_MPause();
    // openInput() acts only from step, so this has to come first.
    state_ = State::step;
    openInput();
    if (values_.focus.atReady) {
        handOverFocus();
    }
    onReady();
}

Task Activity::enter() {
    co_await func.AnimationShow(viewgame, {.name = of(values_.entrance),
                                           .time = entranceTime,
                                           .len = entranceDistance,
                                           .easing = Easing::linear});
    showObj();
}

void Activity::arm(const Ref<Node>& part, std::function<Task()> step, AfterTap afterTap,
                   std::function<bool()> isAsked) {
    if (!part) {
        return;
    }
    std::erase_if(armed_, [](const Ref<Node>& held) { return !held; });
    if (std::ranges::find(armed_, part) == armed_.end()) {
        armed_.push_back(part);
    }
    const auto accept = [this, part, step = std::move(step), afterTap] {
        if (afterTap == AfterTap::disarm) {
            disarm(part);
        }
        // The state leaves ready before the step is made, so a step that calls openInput() at once
        // finds the state it needs.
        beginStep();
        start(step());
    };
    // Evaluated when asked, not when armed; an empty isAsked adds no condition.
    const auto isOpen = [this, isAsked = std::move(isAsked)] {
        return isInputOpen() && (!isAsked || isAsked());
    };
    onTap(part, isOpen, accept);
}

void Activity::beginStep() {
    if (state_ == State::ready) {
        state_ = State::step;
        global.isTouch = true;
        cancelIdleTimer();
        gbView.hideMenu();
    }
}

// Does nothing while demonstrating, completing or leaving, so a wrongAnswer() that finishes late
// cannot reopen input.
void Activity::openInput() {
    if (state_ == State::step && !global.isVisitEnding) {
        state_ = State::ready;
        global.isTouch = false;
        startIdleTimer();
    }
}

// Leaves input closed; wrongAnswer() adds the reopening.
Task Activity::sayTryAgain(Millis pause) {
    Wavora.show_MWrong();
    co_await wait(pause);
    co_await play("false/" + random.pick(global.audioFalse));
}

Task Activity::wrongAnswer(Millis pause) {
    co_await sayTryAgain(pause);
    Wavora.show_MPause();
    openInput();
}

Task Activity::demonstrate() {
    if (state_ != State::ready) {
        co_return;
    }
    state_ = State::demonstrating;
    gbView.hideMenu();
    lockForGood();
    co_await wait(of(values_.demonstrationDelay));
    co_await autoPlay();
}

// Only the first call counts, as the state is set before anything is awaited. Praise waits for
// endsIn + praise + praiseClips * lastClip: 200 ms, 300 ms and one clip of 1000 ms make 1500 ms.
// The cheer is timed separately from the same moment, and an empty one is left out.
Task Activity::complete(Ending ending, Millis lastClip, Millis endsIn) {
    if (state_ >= State::completing) {
        co_return;
    }
    state_ = State::completing;
    lockForGood();
    if (ending.cheer) {
        after(endsIn + *ending.cheer, [this] { Wavora.show_MRight(); });
    }
    co_await wait(endsIn + ending.praise + ending.praiseClips * lastClip);

    if (ending.boardExit == BoardExit::withPraise) {
        func.AnimationHide(viewgame, {.name = ending.exit});
    }
    onPraise();
    co_await play("true/" + random.pick(global.audioTrue));

    if (ending.boardExit == BoardExit::afterPraise) {
        func.AnimationHide(viewgame, {.name = ending.exit});
    }
    onPraiseEnded();
    ++global.countScreen;
    global.isGift = false; // Only a completed screen brings the next gift nearer.
    leave();
}

// Unlike complete(), this leaves countScreen and isGift as they were.
void Activity::skip() {
    if (state_ < State::completing) {
        lockForGood();
        emptyBoard();
        leave();
    }
}

void Activity::emptyBoard() {
    func.AnimationHide(viewgame, {.name = Hide::sink});
}

void Activity::leave() {
    state_ = State::leaving;
    gbView.nextView(name, global.sceneName, previousName_);
}

void Activity::handOverFocus() {
    if (isTv && state_ != State::leaving) {
        // A rowLength of 0 gives one row; 4 gives two rows with a minLengthRow of 4.
        const auto [style, atReady, rowLength] = values_.focus;
        presetControls.addControls(
            focusParts(), {.typeView = style, .row = rowLength > 0 ? 2 : 1, .minLengthRow = rowLength});
    }
}

void Activity::moveFocus(Reset mode) {
    if (isTv) {
        presetControls.resetSelectControls(mode);
    }
}

void Activity::focusAt(int position) {
    if (isTv) {
        presetControls.resetSelectByOne(position);
    }
}

double Activity::bannerOffset(double withBanner, double without) const {
    if (isTv) {
        return 0;
    }
    return game.allowsBanner() ? withBanner : without;
}

// The height is read after ScalseObj(), so a change of size there counts. With a screen height of
// 640, a board 400 high, a rise of 0.5 and an offset of -20, y is 420.
void Activity::placeBoard(double x, double rise, double offset) {
    func.ScalseObj(viewgame);
    viewgame->moveTo(x, screenHeight - rise * viewgame->contentHeight() + offset);
}

Task Activity::clickAndPlay(std::string clipName) {
    co_await click();
    co_await play(clipName);
}

// The target is relative to the scale at the call: 1.0 swelled by 0.2 ends at 1.2, and a second
// swell from there at 1.4.
Action Activity::swell(const Ref<Node>& object, double by, Millis time) {
    return animate(object, {.xScale = object->xScale + by, .yScale = object->yScale + by, .time = time});
}

Task Activity::flashAndSwell(Ref<Node> object, double by, Millis time) {
    co_await flash(object);
    co_await swell(object, by, time);
}

void Activity::stress(const Face& face, Swell swelling) {
    for (const auto& [image, scale] : face.layers) {
        // Back to the layer's own scale first, or repeated stress would add up.
        image->setScale(scale);
        start(flashAndSwell(image, swelling.by, swelling.time));
    }
}

Action Activity::startAfter(Millis delay, Task task) {
    return start(following(wait(delay), std::move(task)));
}

} // namespace wavora
