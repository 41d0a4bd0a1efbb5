#include "drive/driver.hpp"

namespace wavora {

namespace {

/// How long the solver looks at the screen between two tries, as a quick child might.
constexpr Millis glance = 150ms;
constexpr Millis fingerPace = 16ms;
constexpr Millis timeLimit = 1800s;

/// Tries everything once, from back to front, and then at random, until the screen gives in.
class Solver {
public:
    explicit Solver(Driver& driver) : driver_(driver), visit_(driver.visit()) {}

    void run() {
        const auto tookOver = watchForDemonstration();
        const Millis deadline = driver_.now() + timeLimit;
        for (waitForTurn(); !isOver(); waitForTurn()) {
            if (driver_.now() > deadline) {
                throw DriverError("found no way to finish " + driver_.sceneName());
            }
            if (!driver_.game.global.isTv()) {
                tapSomething();
            } else {
                fireAtSomething();
            }
        }
        if (*tookOver) {
            throw DriverError("the demonstration had to take over");
        }
    }

private:
    bool isOver() const { return driver_.visit() != visit_; }

    std::shared_ptr<bool> watchForDemonstration() {
        auto wasCalled = std::make_shared<bool>(false);
        if (Callback& hook = driver_.game.global.autoPlay) {
            hook = [wasCalled, demonstrate = hook] {
                *wasCalled = true;
                demonstrate();
            };
        }
        return wasCalled;
    }

    /// Screens without an idle timer pay the input lock no heed, and may be entered with it on.
    void waitForTurn() {
        const Game& game = driver_.game;
        const auto mayAct = [&] { return driver_.isInputOpen() || !game.global.autoPlay; };
        driver_.waitUntil([&] { return isOver() || mayAct(); }, "input opens");
        bool hasLooked = false;
        const Action looking = driver_.game.engine.clock.after(glance, [&hasLooked] { hasLooked = true; });
        driver_.waitUntil([&] { return isOver() || hasLooked; }, "a moment has passed");
        looking.cancel();
    }

    template <typename Filter>
    Ref<Node> choose(Filter isUsable) {
        std::vector<Ref<Node>> candidates = driver_.targets();
        std::erase_if(candidates, [&](const Ref<Node>& target) { return !isUsable(target); });
        if (candidates.empty()) {
            return {};
        }
        const auto fresh = std::ranges::find_if(candidates, [this](const Ref<Node>& target) {
            return std::ranges::find(tried_, target) == tried_.end();
        });
        return fresh != candidates.end() ? tried_.emplace_back(*fresh) : random_.pick(candidates);
    }

    void tapSomething() {
        if (const Ref<Node> target =
                choose([this](const Ref<Node>& one) { return driver_.reach(one).has_value(); })) {
            const Point at = driver_.reach(target).value_or(Point{});
            driver_.send(TouchEvent{TouchPhase::began, at});
            driver_.send(TouchEvent{TouchPhase::ended, followPaint(at)});
        }
    }

    /// Where a glyph has been painted, the finger goes over it in the same order. Returns where it ends.
    Point followPaint(Point finger) {
        std::vector<Point> trail;
        for (const DrawItem& item : driver_.drawList().items) {
            const auto* look = std::get_if<PictureLook>(&item.look);
            if (look != nullptr && look->picture->path == "trace/brush.png") {
                trail.push_back(item.screenBounds().centre());
            }
        }
        for (const Point dot : trail) {
            driver_.wait(fingerPace);
            driver_.send(TouchEvent{TouchPhase::moved, finger = dot});
        }
        return finger;
    }

    /// Walks the focus round to see where it can go, and then on to the one that is chosen.
    void fireAtSomething() {
        if (!driver_.isInputOpen()) {
            return;
        }
        const PresetControls& controls = driver_.game.presetControls;
        std::vector<Ref<Node>> focusable;
        for (Ref<Node> at = controls.focused(); at && std::ranges::find(focusable, at) == focusable.end();
             at = controls.focused()) {
            focusable.push_back(at);
            driver_.key("right");
        }
        const Ref<Node> target =
            choose([&](const Ref<Node>& one) { return std::ranges::find(focusable, one) != focusable.end(); });
        for (std::size_t tries = 0; target && controls.focused() != target && tries < focusable.size();
             ++tries) {
            driver_.key("right");
        }
        driver_.key(target || driver_.game.gbView.pauseMenu.isShow() ? "fire" : "right");
    }

    Driver& driver_;
    const int visit_;
    Random random_{1};
    std::vector<Ref<Node>> tried_;
};

} // namespace

void solve(Driver& driver) {
    Solver(driver).run();
}

} // namespace wavora
