// Bubbles keep rising through the water, one every two seconds. The child pops ten of them, and each pop
// shows and says the count so far.

#include "activities/activity.hpp"
#include "activities/counting/counting.hpp"
#include "activities/counting/numbers.hpp"
#include "engine/engine.hpp"

namespace wavora {

namespace {

constexpr Millis bubbleInterval = 2000ms;
constexpr Millis riseTime = 5000ms;
constexpr Millis focusDelay = 1800ms; ///< By then a new bubble is well in view.

class RisingBubbles final : public Activity {
public:
    explicit RisingBubbles(Game& owner)
        : Activity(owner, {.titleRow = 11, .readyDelay = 1000ms, .focus = {.atReady = false}}) {}

private:
    struct Bubble {
        Ref<Group> group; ///< Rises, and carries the TV's focus mark along.
        Ref<Image> balloon;
        Action rise;

        bool isPopped() const { return balloon->alpha == 0; }
    };

    bool isCounted() const { return count_ == highestNumber; }

    void buildBoard() override {}

    Task enter() override {
        viewgame->alpha = 1;
        co_await wait(bubbleInterval);
        if (!isIdleTimerRunning()) {
            startIdleTimer();
        }
        while (!isCounted()) {
            makeBubble();
            co_await wait(bubbleInterval);
        }
    }

    /// On TV the idle time counts from the first bubble.
    void onReady() override {
        if (isTv) {
            cancelIdleTimer();
        }
    }

    void onIdle() override {
        engine.log("1");
        Activity::onIdle();
    }

    void makeBubble() {
        const auto group = viewgame->addGroup();
        const auto balloon = group->addImage("images/vat/bubble_1.png", 0.7);
        func.ScalseObj(balloon);
        const double radius = balloon->contentHeight() / 2;
        group->moveTo(random.between(400, 700), screenHeight + radius);
        const Bubble& bubble =
            bubbles_.emplace_back(Bubble{group, balloon, animate(group, {.y = -radius, .time = riseTime})});
        arm(balloon, [this, bubble] { return tapped(bubble); });
        if (isTv) {
            after(focusDelay, [this, balloon] { offerFocus(balloon); });
        }
    }

    /// While the pause menu is open this goes to the list waiting behind it, so that closing the menu
    /// brings the focus back to a bubble in view rather than one that has risen away meanwhile.
    void offerFocus(const Ref<Node>& balloon) {
        if (state() != State::demonstrating && balloon) {
            presetControls.addControlsByElement(balloon, {.typeView = FocusStyle::border});
        }
    }

    /// Puts the count in the bubble's place.
    Ref<Image> burst(const Bubble& bubble) {
        bubble.balloon->alpha = 0;
        const auto numeral = viewgame->addImage(numeralPicture(count_), 0.4);
        func.ScalseObj(numeral);
        numeral->moveTo(Func::getRealXY(bubble.balloon));
        return numeral;
    }

    Task shrinkAway(Ref<Image> numeral, Millis time) {
        co_await func.AnimationHide(numeral, {.name = Hide::pop, .time = time});
        numeral.remove();
    }

    Task tapped(Bubble bubble) {
        ++count_;
        bubble.rise.cancel();
        const auto numeral = burst(bubble);
        co_await click();

        play(numberClip(count_));
        if (isCounted()) {
            bubbles_.back().rise.cancel();
        }
        co_await shrinkAway(numeral, 2000ms);
        if (isCounted()) {
            co_await end(0ms);
        } else {
            openInput();
        }
    }

    /// The TV shows nothing and moves on, and the screen doesn't count.
    Task autoPlay() override {
        if (isTv) {
            skip();
            co_return;
        }
        while (!isCounted()) {
            co_await wait(bubbleInterval);
            start(demonstrated());
        }
    }

    /// Pops the last bubble but one, which is in mid-water, or the last if that one has burst already.
    Task demonstrated() {
        ++count_;
        std::size_t chosen = bubbles_.size() - 1;
        if (chosen > 0 && !bubbles_[chosen - 1].isPopped()) {
            bubbles_[--chosen].rise.cancel();
        }
        co_await click();

        play(numberClip(count_));
        co_await shrinkAway(burst(bubbles_[chosen]), 1000ms);
        if (isCounted()) {
            co_await end(duration(numberClip(count_)));
        }
    }

    /// The newest bubble fades; any older ones rise out of sight.
    Task end(Millis morePause) {
        func.AnimationHide(bubbles_.back().group);
        return complete({.praise = 500ms + morePause});
    }

    void emptyBoard() override {
        count_ = highestNumber; // No more are made.
        viewgame->removeChildren();
    }

    std::vector<Bubble> bubbles_; ///< In the order in which they were made.
    int count_ = 0;
};

} // namespace

void addRisingBubbles(ActivityList& list) {
    addOne<RisingBubbles>(list, 11);
}

} // namespace wavora
