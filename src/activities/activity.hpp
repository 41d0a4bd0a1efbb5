#pragma once

#include "shell/game_scene.hpp"

namespace wavora {

struct Face;

/// A value that may differ between the builds: `{touch, tv}`, or a single one for both.
template <typename T>
struct PerBuild {
    T touch{};
    T tv{};

    constexpr PerBuild() = default;
    template <std::convertible_to<T> Both>
    constexpr PerBuild(const Both& both) : touch(both), tv(both) {}
    constexpr PerBuild(const T& onTouch, const T& onTv) : touch(onTouch), tv(onTv) {}
};

/// How the TV's focus meets a board.
struct FocusValues {
    FocusStyle style = FocusStyle::zoom;
    bool atReady = true; ///< Otherwise the board calls `handOverFocus` itself, as its items enter.
    int rowLength = 0;   ///< Of a grid of two rows, between which up and down jump.
};

/// What the life cycle needs to know of an activity.
struct ActivityValues {
    int titleRow = 0; ///< In `global.title`, from 1.
    PerBuild<double> titleSize{38, 42};
    PerBuild<Show> entrance = Show::fromRight;
    PerBuild<Millis> readyDelay = 600ms;               ///< From the start of the entrance to open input.
    PerBuild<Millis> demonstrationDelay{500ms, 100ms}; ///< From the hook to `autoPlay`.
    FocusValues focus;
};

struct Swell {
    double by = 0; ///< Added to the scale.
    Millis time = 200ms;
};

enum class BoardExit { never, withPraise, afterPraise };

/// How a finished screen ends. The times count from the end of the last step, or of the
/// demonstration's schedule, and there they may be negative.
struct Ending {
    std::optional<Millis> cheer = 0ms; ///< None when the mascot doesn't cheer.
    Millis praise = 500ms;
    double praiseClips = 0; ///< The praise comes later still, by this many times the last clip's length.
    BoardExit boardExit = BoardExit::never;
    Hide exit = Hide::sink;
};
static_assert(std::is_trivially_destructible_v<Ending>, "see Task");

/// The life cycle of every activity, in both builds. A family derives from it and supplies the board.
///
///     introducing -> ready <-> step
///                      |         |
///                      |-> demonstrating -> completing -> leaving
///                      `-> (skip) ------------------------^
///
/// Input is open only in `ready`, and a visit ends exactly once: whatever asks too late to open
/// input, to demonstrate, to complete or to skip is ignored.
class Activity : public FramedScene {
public:
    enum class State { introducing, ready, step, demonstrating, completing, leaving };

    Activity(Game& owner, const ActivityValues& values);

    State state() const { return state_; }

    void create() final;
    void didShow() final;
    void willHide() final;

protected:
    // What a family supplies.

    /// Fills and places `viewgame`, which then stays transparent until it enters.
    virtual void buildBoard() = 0;
    /// The demonstration: plays what is left of the screen and ends with `complete`.
    virtual Task autoPlay() = 0;
    /// The board's entrance, as the question ends. Usually it slides in, and `showObj` follows.
    virtual Task enter();
    /// The items' own entrance.
    virtual void showObj() {}
    /// Input has just opened for the first time.
    virtual void onReady() {}
    /// What a skip does to the board. Usually it sinks away.
    virtual void emptyBoard();
    /// What the TV's focus moves between. Usually everything that has been armed, in that order.
    virtual std::vector<Ref<Node>> focusParts() const { return armed_; }
    /// The title. Usually the sentence of its row.
    virtual std::string instruction() const;

    // Taps and steps.

    enum class AfterTap { disarm, stayArmed };

    /// Makes `part` tappable. An accepted tap disarms it, calls `beginStep` and starts the task, which
    /// has to end in `openInput`, `wrongAnswer` or `complete`. A part may be armed again. While
    /// `isAsked` says no, a tap on it is no tap at all, even with input open.
    void arm(const Ref<Node>& part, std::function<Task()> step, AfterTap afterTap = AfterTap::disarm,
             std::function<bool()> isAsked = {});
    static void disarm(const Ref<Node>& part) { part->touch = nullptr; }
    static bool isArmed(const Ref<Node>& part) { return part && part->touch; }

    bool isInputOpen() const { return state_ == State::ready && !global.isTouch; }
    /// Locks input, cancels the idle timer and closes the drop-down menu.
    void beginStep();
    /// Ends the step: input opens and the idle timer starts. The step's task may well go on.
    void openInput();
    /// The mascot shakes her head, a retry clip plays after `pause`, and input opens at its end.
    Task wrongAnswer(Millis pause);
    /// The same up to the clip's end, for a board that has its own way back.
    Task sayTryAgain(Millis pause);

    // The end.

    /// Cheer, praise, count and slide on. `endsIn` is how far off the end of a schedule still is.
    Task complete(Ending ending, Millis lastClip = 0ms, Millis endsIn = 0ms);
    /// Called by `complete` as the praise starts and as it ends, for a board that has more to put away.
    virtual void onPraise() {}
    virtual void onPraiseEnded() {}
    /// Leaves without counting the screen.
    void skip();

    // The TV's focus. In the touch build these do nothing.

    void handOverFocus();
    /// To the next part that is still armed; with none left the mark goes.
    void focusNext() { moveFocus(Reset::next); }
    void focusFirst() { moveFocus(Reset::first); }
    /// Positions count from 1; 0 takes the mark off.
    void focusAt(int position);

    // Small things that most boards use.

    template <typename T>
    T of(const PerBuild<T>& value) const {
        return isTv ? value.tv : value.touch;
    }
    /// How far the board moves down: `withBanner` when one may show, and always 0 on TV. It probes
    /// the network, so ask once a visit.
    double bannerOffset(double withBanner, double without = 0) const;
    /// Corrects the board's aspect and puts its origin `rise` times its height above the foot of the screen.
    void placeBoard(double x, double rise, double offset = 0);
    /// One round of a creature's frames: about a second, and a little different on every board.
    Millis drawLoopTime() { return 1000ms + 10ms * random.between(1, 5); }
    Action click() { return play("click1"); }
    Task clickAndPlay(std::string clipName);
    /// Turns transparent and fades back in. This cancels the object's other animations.
    Action flash(const Ref<Node>& object, Millis time = 100ms) {
        return func.AnimationShow(object, {.time = time});
    }
    /// Adds `by` to the scale it has now.
    Action swell(const Ref<Node>& object, double by, Millis time);
    Task flashAndSwell(Ref<Node> object, double by, Millis time);
    /// Flashes and swells every layer from its size at rest, even one that was still growing or shrinking.
    void stress(const Face& face, Swell swelling);
    /// One entry of a schedule.
    Action startAfter(Millis delay, Task task);

    Ref<Group> viewgame; ///< The board.

private:
    Task introduce();
    Task demonstrate();
    void leave();
    void moveFocus(Reset mode);

    const ActivityValues values_;
    const std::string previousName_;
    State state_ = State::introducing;
    std::vector<Ref<Node>> armed_;
};

} // namespace wavora
