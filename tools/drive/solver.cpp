#include "drive/driver.hpp"

#include "control/setup_controls.hpp"

namespace wavora {

namespace {

/// How long the solver looks at the screen between two tries, as a quick child might.
constexpr Millis glance = 150ms;
constexpr Millis fingerPace = 16ms;
constexpr Millis timeLimit = 1800s;
/// A demonstration that comes sooner than this was on its way already.
constexpr Millis headStart = 3s;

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
            takeTurn();
        }
        if (*tookOver) {
            throw DriverError("the demonstration had to take over");
        }
    }

private:
    bool isOver() const { return driver_.visit() != visit_; }

    void takeTurn() {
        const Game& game = driver_.game;
        if (game.engine.alerts.isOpen()) {
            driver_.press("escape", remoteControl());
        } else if (driver_.sceneName() == setupSceneName) {
            answerSetUp();
        } else if (game.gbView.pauseMenu.isShow()) {
            driver_.key("start");
        } else if (game.global.isTv()) {
            fireAtSomething();
        } else if (game.gbView.dropDownMenu.showMenu) {
            driver_.tap(game.gbView.dropDownMenu.menu->position());
        } else if (const std::optional<Point> back = findBackButton()) {
            driver_.tap(*back);
        } else {
            tapSomething();
        }
    }

    /// Whichever device is being asked about, it gets a button that it hasn't been given before.
    void answerSetUp() {
        const std::string button = "button" + std::to_string(answers_++);
        for (const InputDevice& device : driver_.machine.options.inputDevices) {
            driver_.press(button, device);
        }
    }

    /// The way out of the gate, a catalogue or the settings, whichever lies in front.
    std::optional<Point> findBackButton() const {
        const std::vector<Point> buttons = whereDrawn("/bt_back.png");
        return buttons.empty() ? std::nullopt : std::optional(buttons.back());
    }

    /// From back to front.
    std::vector<Point> whereDrawn(std::string_view pathEnd) const {
        std::vector<Point> places;
        for (const DrawItem& item : driver_.drawList().items) {
            const auto* look = std::get_if<PictureLook>(&item.look);
            if (look != nullptr && look->picture->path.ends_with(pathEnd)) {
                places.push_back(item.screenBounds().centre());
            }
        }
        return places;
    }

    std::shared_ptr<bool> watchForDemonstration() {
        auto wasCalled = std::make_shared<bool>(false);
        if (Callback& hook = driver_.game.global.autoPlay) {
            hook = [wasCalled, demonstrate = hook, &driver = driver_, from = driver_.now() + headStart] {
                *wasCalled = driver.now() >= from;
                demonstrate();
            };
        }
        return wasCalled;
    }

    /// Screens without an idle timer pay the input lock no heed, and may be entered with it on.
    void waitForTurn() {
        const Game& game = driver_.game;
        const auto mayAct = [&] {
            return driver_.isInputOpen() || !game.global.autoPlay || game.engine.alerts.isOpen();
        };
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
        for (const Point dot : whereDrawn("trace/brush.png")) {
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
        driver_.key(target ? "fire" : "right");
    }

    Driver& driver_;
    const int visit_;
    Random random_{1};
    std::vector<Ref<Node>> tried_;
    int answers_ = 0;
};

} // namespace

void solve(Driver& driver) {
    Solver(driver).run();
}

} // namespace wavora
