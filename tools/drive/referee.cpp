/*
 * Watches a running game through its events and its screens, and turns the first thing amiss into
 * a `DriverError`. Event handlers and inspections both report through `require`, which merely
 * notes the fault; `check` throws it once control is back outside the game. `learnFrom` measures a
 * twin and stores the result under this game's own nodes, and `inspect` measures this game the
 * same way and compares the two. Entering a scene empties those measurements, so they serve only
 * the visit in which they were learnt.
 */
#include "drive/referee.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace wavora {

namespace {

constexpr Millis settlingTime = 5s; ///< From open input until the last item of any board has entered.
constexpr Millis glance = 100ms;
constexpr int glanceCount = 11; ///< Enough for a whole pulse.
constexpr double widestSway = 40;
/// Sizes are compared with this much room, for a thing that pulses in one game and not in the other.
constexpr double leastAreaShare = 0.8;
constexpr double leastAlphaShare = 0.9;
constexpr double leastPulse = 1.05;
constexpr double leastFrameFit = 0.85; ///< Of the width of what it marks.
constexpr double mostFrameFit = 1.35;

double areaOf(const Node& node) {
    const Affine scale = node.toScreen();
    return std::abs(scale.a * scale.d - scale.b * scale.c);
}

// Multiplies up to the root, so 0.5 inside a group at 0.5 counts as 0.25, and one hidden ancestor
// makes it 0.
double alphaOf(const Node* node) {
    return node == nullptr ? 1 : (node->isVisible ? node->alpha * alphaOf(node->parent()) : 0);
}

bool isPartOfTappable(const Node* node) {
    return node != nullptr && (node->touch || isPartOfTappable(node->parent()));
}

/// The frame or the outline, which is the last of the focused object's siblings, if its style has one.
std::optional<Box> frameOf(const Node& focused) {
    // The focused node must have a parent. The list of children can't be empty, as the node is one
    // of them.
    const auto* mark = dynamic_cast<const Shape*>(focused.parent()->children().back().get());
    const std::optional<Look> look = mark != nullptr && mark->isShowing() ? mark->look() : std::nullopt;
    const auto* picture = look ? std::get_if<PictureLook>(&*look) : nullptr;
    const auto* rect = look ? std::get_if<RectLook>(&*look) : nullptr;
    const bool isFrame = (picture != nullptr && picture->picture->path.starts_with("control/")) ||
                         (rect != nullptr && rect->fill == Colour::clear());
    return isFrame ? std::optional(mark->contentBounds()) : std::nullopt;
}

Point placeOf(const Node& node) {
    return node.contentBounds().centre();
}

bool isFar(Point one, Point other) {
    return std::hypot(one.x - other.x, one.y - other.y) > widestSway;
}

} // namespace

// The present counts are the baseline. `giftCount` reads through `driver_`, which must therefore
// stay declared before `giftsBefore_`. The handlers capture `this`, so the referee must keep its
// address while they are subscribed.
Referee::Referee(Driver& driver)
    : driver_(driver), scene_(driver.sceneName()), countBefore_(driver.game.global.countScreen),
      giftsBefore_(giftCount()) {
    Engine& engine = driver.game.engine;
    const auto onMissing = [this](const std::string& path) { require(false, path + " is missing"); };
    const auto onClip = [this](const Sound& clip) {
        if (clip->path.find("/true/") != std::string::npos) {
            require(++praises_ == 1, "praised twice");
        }
    };
    subscriptions_ = {engine.scenes.entering.listen([this](const std::string&) { onEntering(); }),
                      engine.audio.clipStarted.listen(onClip), engine.audio.clipMissing.listen(onMissing),
                      engine.stage.pictureMissing.listen(onMissing)};
}

// Since the previous entering, `countScreen` may have risen by at most the number of praises
// heard. From 4 to 5 with one praise passes, with none it fails; a praise without a count passes,
// as does a counter that was set back.
void Referee::onEntering() {
    const int count = driver_.game.global.countScreen;
    const int counted = count - std::exchange(countBefore_, count);
    require(counted <= std::exchange(praises_, 0), fmt::format("counted {} times", counted));
    // `scene_` is still the name noted at the previous entering, and must stay so until the checks
    // and their messages have used it.
    if (scene_.ends_with("achivement")) {
        const int gifts = giftCount();
        require(gifts - std::exchange(giftsBefore_, gifts) <= 1, "more than one gift was given");
    }
    scene_ = driver_.sceneName();
    untouched_.clear();
}

int Referee::giftCount() const {
    int total = 0;
    for (const auto& count : decodeJson(driver_.game.engine.documents.read("achivement.txt").value_or(""))) {
        total += count.is_number() ? count.get<int>() : 0;
    }
    return total;
}

void Referee::require(bool holds, const std::string& otherwise) {
    // Later faults are dropped, so the message gives the scene and time of the first. Nothing
    // clears `fault_`: after one fault, every `check` throws.
    if (!holds && fault_.empty()) {
        fault_ = fmt::format("{} in {} at {:.0f} ms", otherwise, scene_, driver_.now().count());
    }
}

void Referee::check() const {
    if (!fault_.empty()) {
        throw DriverError(fault_);
    }
}

void Referee::solveAndCheck() {
    const Global& global = driver_.game.global;
    // On TV the rising bubbles' demonstration, which may be just about to start, is a skip.
    const bool mustCount = global.autoNext && !global.isVisitEnding && scene_ != "script.tvos.play11";
    const int count = global.countScreen;
    // A copy, since solving can enter another scene, whereupon `onEntering` overwrites `scene_`.
    const std::string scene = scene_;
    solve(driver_);
    // `global` is a reference, so this reads the counter as solving left it: 7 before must be 8
    // now.
    require(!mustCount || global.countScreen == count + 1, scene + " was solved but not counted, as was seen");
    check();
}

Referee::Sights Referee::watch(Driver& driver) {
    Sights sights;
    for (const Ref<Node>& node : everythingIn(driver.game.engine.scenes.current()->view)) {
        if (isPartOfTappable(node.get())) {
            sights.push_back({.node = node, .from = placeOf(*node), .leastArea = areaOf(*node)});
        }
    }
    for (int glances = 0; glances < glanceCount; ++glances) {
        driver.wait(glance);
        for (Sight& sight : sights) {
            // Stays set once it was set. A thing that bobs 30 from its start counts as at rest,
            // one that was ever more than 40 away doesn't.
            sight.isAdrift |= !sight.node || isFar(placeOf(*sight.node), sight.from);
            sight.leastArea = std::min(sight.leastArea, areaOf(*sight.node));
            // Maxima over the glances, so that a pulsing or blinking thing is judged at its
            // largest and most solid, not by the moment.
            sight.area = std::max(sight.area, areaOf(*sight.node));
            sight.alpha = std::max(sight.alpha, alphaOf(sight.node.get()));
            sight.isReachable = sight.isReachable || (sight.node->touch && driver.reach(sight.node));
        }
    }
    return sights;
}

void Referee::learnFrom(Driver& twin) {
    // Both lists are taken before the twin moves on, as an object's index is what pairs it with
    // its double. The driver's game must not have advanced since it entered the scene either.
    const std::vector<Ref<Node>> ours = everythingIn(driver_.game.engine.scenes.current()->view);
    const std::vector<Ref<Node>> theirs = everythingIn(twin.game.engine.scenes.current()->view);
    twin.ready();
    twin.wait(settlingTime);
    for (Sight sight : watch(twin)) {
        const auto place = static_cast<std::size_t>(std::ranges::find(theirs, sight.node) - theirs.begin());
        // An object that the twin made after the lists were taken isn't found, and its index
        // equals the size. Things in motion have no settled place to compare and are left out too.
        if (place < theirs.size() && !sight.isAdrift) {
            sight.node = ours.at(place);
            untouched_.push_back(sight);
        }
    }
}

bool Referee::isWaiting() const {
    const Game& game = driver_.game;
    const bool isForTheChild = game.global.autoPlay || scene_ == game.global.scene("home");
    return isForTheChild && driver_.isInputOpen() && !game.engine.alerts.isOpen() &&
           game.grConfirm.arr_result.empty() && !game.gbView.pauseMenu.isShow() &&
           !game.gbView.dropDownMenu.showMenu;
}

bool Referee::inspect() {
    const int visit = driver_.visit();
    // Comparing visits catches a scene that was left and entered again under the same name.
    const auto isStillWaiting = [&] { return driver_.visit() == visit && isWaiting(); };
    if (driver_.game.global.autoPlay) {
        driver_.ready();
    }
    if (!isStillWaiting()) {
        return false;
    }
    driver_.wait(settlingTime);
    const Sights sights = watch(driver_);
    // About six seconds of game time have passed, 5 s of settling and 1.1 s of glances, so the
    // screen may have moved on by itself.
    if (!isStillWaiting()) {
        return false;
    }
    const Game& game = driver_.game;
    checkFrame();
    require(std::ranges::any_of(sights, &Sight::isReachable), "nothing can be tapped");
    compareWithTwin(sights);
    if (game.global.isTv()) {
        checkFocus(sights);
    }
    check();
    return true;
}

void Referee::checkFrame() {
    const Game& game = driver_.game;
    const auto shows = [](const Ref<Node>& node) { return node && node->isShowing(); };
    const bool isActivity = game.global.autoNext != nullptr;
    const DropDownMenu& menu = game.gbView.dropDownMenu;
    require(game.global.autoTimerId.isRunning() == (game.global.autoPlay != nullptr),
            "the idle timer is amiss");
    require(shows(game.gbView.title) == isActivity, "the title is amiss");
    require(shows(game.Wavora.MPause) == isActivity, "the mascot is amiss");
    require(shows(menu.menu) == (isActivity && game.global.platformName != "tvos") && !shows(menu.grMenu),
            "the menu is amiss");
}

void Referee::compareWithTwin(const Sights& sights) {
    for (const Sight& meant : untouched_) {
        const auto seen = std::ranges::find(sights, meant.node, &Sight::node);
        if (seen != sights.end() && meant.alpha > 0) {
            const std::string thing = fmt::format("the thing at {:.0f}, {:.0f}", meant.from.x, meant.from.y);
            const double share = seen->area / meant.area;
            require(share >= leastAreaShare, fmt::format("{} is part-sized ({:.2f})", thing, share));
            // The reciprocal gives the upper bound, 1 / 0.8 = 1.25 times the twin's area.
            require(1 / share >= leastAreaShare, fmt::format("{} has swollen ({:.2f})", thing, share));
            require(seen->alpha >= leastAlphaShare * meant.alpha, thing + " is faded");
            require(seen->isReachable || !meant.isReachable, thing + " is out of reach");
            require(!isFar(seen->from, meant.from), thing + " has strayed");
        }
    }
}

void Referee::checkFocus(const Sights& sights) {
    const auto seen = std::ranges::find(sights, driver_.game.presetControls.focused(), &Sight::node);
    if (seen == sights.end() || !seen->node || seen->alpha <= 0) {
        require(false, "nothing tappable has the focus");
    } else if (const std::optional<Box> frame = frameOf(*seen->node)) {
        // A mark 220 wide on a thing 200 wide gives 1.1 and fits; 300 gives 1.5 and doesn't.
        const double fit = frame->width() / seen->node->contentWidth();
        require(fit > leastFrameFit && fit < mostFrameFit,
                fmt::format("the focus mark doesn't fit ({:.2f})", fit));
        require(!isFar(frame->centre(), placeOf(*seen->node)), "the focus mark lies elsewhere");
    } else {
        // Without a frame the focus must show by pulsing: areas from 1 to 1.1 within one watch are
        // enough, a steady one is not.
        require(seen->area > leastPulse * seen->leastArea, "the focus has no mark");
    }
}

} // namespace wavora
