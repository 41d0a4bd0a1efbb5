/*
 * Asks for three digits, shown as words, before it lets an action run. init() builds the keypad
 * and draws the digits, and has to come before showConfirm(), which stores the action and fades
 * the gate in. A match in enter() or the back button leads through hideConfirm() to close(), which
 * empties the gate and runs the action if one is still stored. `isTouch` is the gate's own lock
 * here, shut while a refusal blinks.
 */
#include "shell/gate.hpp"

#include "shell/game.hpp"

namespace wavora {

namespace {

struct Digit {
    const char* word;
    double heightsDown; ///< Its button's y, in heights of that button.
};

constexpr std::array<Digit, 6> digits{
    {{"one", 1.5}, {"two", 1.36}, {"three", 1.5}, {"four", 2.8}, {"five", 2.9}, {"six", 3.15}}};
constexpr int digitsInRow = 3;
constexpr std::size_t targetLength = 3;
constexpr double wordGap = 20;
constexpr Millis fadeTime = 300ms;
constexpr Millis closeDelay = 500ms;
constexpr Millis blinkPeriod = 1000ms;
constexpr Millis refusalTime = 2000ms;

const Digit& digitOf(int value) {
    return digits.at(static_cast<std::size_t>(value - 1));
}

Ref<Image> addPicture(Group& parent, const std::string& name, double scale) {
    return parent.addImage("module/mConfirm/" + name + ".png", scale);
}

} // namespace

Gate::Gate(Game& game)
    : groupConfirm(game.engine.stage.top->addGroup()), game_(game), keypad_(groupConfirm->addGroup()),
      grString_(groupConfirm->addGroup()), grClickString_(groupConfirm->addGroup()) {}

void Gate::init() {
    empty(); // Two fingers can ask for the gate in the same instant.
    groupConfirm->cancelAnimations();
    groupConfirm->alpha = 0;
    groupConfirm->toFront();

    const auto background = addPicture(*keypad_, "background", 1);
    background->moveTo(screenCentre);
    // The empty action lets the picture take the taps that miss the buttons, which lie above it
    // because they are added later.
    onTap(background, [] { return true; }, [] {});
    addDigits();
    generateTap();

    Engine& engine = game_.engine;
    const Global& global = game_.global;
    audioLoad_ = engine.audio.load(global.clipPath("click1"));
    falseAudio_ = engine.audio.load(global.clipPath("false/" + engine.random.pick(global.audioFalse)));
    initStringShow();
    addBackButton();
}

void Gate::addDigits() {
    for (int value = 1; value <= std::ssize(digits); ++value) {
        const auto button = addPicture(*keypad_, std::to_string(value), 0.5);
        game_.func.ScalseObj(button);
        // Three to a row, two button widths apart: 5 gives (5 - 1) % 3 = 1, so it stands two
        // widths right of the centre and 2.9 heights down.
        button->moveTo(screenCentre.x + (value - 1) % digitsInRow * 2 * button->contentWidth(),
                       digitOf(value).heightsDown * button->contentHeight());
        onTap(button, [this] { return !isTouch; }, [this, value] { enter(value); });
        // Wraps the rule that onTap() has just set, so it must come after that call. The click
        // answers the finger's landing; whether the digit counts is left to the wrapped rule.
        button->touch = [this, button, tapRule = button->touch](const TouchEvent& event) {
            if (event.phase == TouchPhase::began && !isTouch) {
                game_.func.AnimationShow(button);
                game_.engine.audio.play(audioLoad_);
            }
            return tapRule(event);
        };
    }
}

const std::vector<int>& Gate::generateTap() {
    // Digits may repeat. They are appended, so `arr_result` must be empty by now, which init()
    // sees to.
    for (std::size_t i = 0; i < targetLength; ++i) {
        arr_result.push_back(game_.engine.random.between(1, digits.size()));
    }
    return arr_result;
}

Ref<Group> Gate::initStringShow() {
    double cursor = 0;
    for (const int value : arr_result) {
        const auto word = addPicture(*grString_, digitOf(value).word, 0.5);
        // Each x is a centre: words 100 and 80 wide stand at 50 and 100 + 20 + 40 = 160.
        word->x = cursor + word->contentWidth() / 2;
        cursor += word->contentWidth() + wordGap;
        game_.func.ScalseObj(word);
    }
    grString_->moveTo(0.15 * grString_->width(), 0.4 * screenHeight);
    return grString_;
}

void Gate::addBackButton() {
    btback_ = addPicture(*groupConfirm, "bt_back", 0.4);
    game_.func.ScalseObj(btback_);
    btback_->moveTo(0.7 * btback_->contentWidth(), screenHeight - 0.9 * btback_->contentHeight());
    const auto turnBack = [this] {
        // Drops the action, so close() runs none, even if the right digits went in during the half
        // second before closing.
        callBack_ = nullptr;
        hideConfirm();
    };
    onTap(btback_, [] { return true; }, turnBack);
}

/// Closing takes longer than the fade, so the action can't run before the gate has been seen.
void Gate::showConfirm(Callback action) {
    callBack_ = std::move(action);
    fadeSwimmer(0, fadeTime);
    groupConfirm->animate({.alpha = 1, .time = fadeTime});
}

void Gate::enter(int digit) {
    if (onClick.empty()) {
        grClickString_->removeChildren(); // A long retry clip may not have got round to it.
    }
    const auto echo = addPicture(*grClickString_, std::to_string(digit), 0.3);
    game_.func.ScalseObj(echo);
    echo->x = static_cast<double>(onClick.size()) * echo->contentWidth();
    grClickString_->moveTo(screenWidth - grClickString_->width(),
                           screenHeight - 1.5 * grClickString_->height());

    onClick.push_back(digit);
    // Order counts: for 2, 5, 5 the entry 5, 2, 5 is refused. A digit tapped after a match, while
    // the gate waits to close, makes four and meets neither test.
    if (onClick == arr_result) {
        hideConfirm();
    } else if (onClick.size() == targetLength) {
        refuse();
    }
}

void Gate::refuse() {
    // Cleared at once so that the next digit starts a new try, while the echoes stay until the
    // clip ends or that digit comes.
    onClick.clear();
    game_.global.timerId.add(blinkPrompt().start(refusal_));
    refusal_.add(game_.engine.audio.play(falseAudio_)).then([this] {
        if (onClick.empty()) {
            grClickString_->removeChildren();
        }
    });
}

Task Gate::blinkPrompt() {
    isTouch = true;
    const Action blinking = refusal_.add(grString_->blink(blinkPeriod));
    co_await game_.engine.clock.after(refusalTime);
    blinking.cancel();
    // A cancelled blink may stop at any alpha. empty() resets the alpha and the lock as well, for
    // a refusal cut short by closing.
    grString_->alpha = 1;
    isTouch = false;
}

void Gate::hideConfirm() {
    if (!closing_.isRunning()) {
        closing_ = game_.global.timerId.add(game_.engine.clock.after(closeDelay, [this] { close(); }));
    }
}

void Gate::close() {
    fadeSwimmer(1, 100ms);
    empty();
    groupConfirm->animate({.alpha = 0, .time = fadeTime}).then([this] { restoreFrame(); });
    // The stored action is taken out before it is called, so it may open the gate again with an
    // action of its own. It doesn't wait for the fade.
    if (const Callback action = std::exchange(callBack_, nullptr)) {
        action();
    }
}

void Gate::empty() {
    closing_.cancel();
    refusal_.cancel();
    audioLoad_.reset();
    falseAudio_.reset();
    arr_result.clear();
    onClick.clear();
    isTouch = false;
    keypad_->removeChildren();
    grString_->removeChildren();
    grString_->alpha = 1;
    grClickString_->removeChildren();
    // The back button sits in `groupConfirm` itself, so clearing the three inner groups leaves it
    // behind.
    btback_.remove();
}

void Gate::fadeSwimmer(double alpha, Millis time) const {
    if (const auto& swimmer = game_.Wavora.MSwim) {
        swimmer->animate({.alpha = alpha, .time = time});
    }
}

void Gate::restoreFrame() const {
    // The action may have changed the scene by the time the fade ends, and home has no frame to
    // restore.
    if (game_.engine.scenes.currentName() == game_.global.scene("home")) {
        return;
    }
    const Frame& frame = game_.gbView;
    const std::array<Ref<Node>, 3> parts{frame.dropDownMenu.grMenu, frame.dropDownMenu.menu, frame.title};
    for (const Ref<Node>& part : parts) {
        if (part) {
            part->alpha = 1;
        }
    }
    if (const auto& waiting = game_.Wavora.MPause) {
        waiting->isVisible = true;
    }
}

} // namespace wavora
