#pragma once

#include "activities/activity.hpp"

namespace wavora {

/// A demonstration's schedule. It is fixed from the clips' lengths when it begins, and its steps
/// don't wait for each other.
struct Schedule {
    Millis firstStep = 100ms; ///< From `autoPlay`, any lead-in included.
    Millis gap = 500ms;       ///< From one step to the next is the step's clip and this.
    Ending ending;
};

struct TapEachValues {
    PerBuild<Ending> ending; ///< After the child's last tap.
    PerBuild<Schedule> demonstration;
    bool stepsMoveFocus = false; ///< Each step calls `focusNext` itself, sooner or later than its end.
};

/// The mechanism behind most activities: every item is tapped once, in any order, something is said
/// and shown for it, and the last one ends the screen. A family lays out the items and says what a
/// step looks like; the counting, the focus and the demonstration are here.
class TapEach : public Activity {
public:
    TapEach(Game& owner, const ActivityValues& activity, const TapEachValues& values)
        : Activity(owner, activity), values_(values) {}

protected:
    struct Step {
        std::size_t item = 0; ///< In the order of `addItem`, from 0.
        int count = 0;        ///< Items done so far, this one included.
        bool isLast = false;
        bool isDemonstration = false;
        bool isOnSecondPart = false;
    };

    /// Adds an item: the part of it that takes the tap, and the clip that names it.
    void addItem(const Ref<Node>& part, std::string clipName = {});
    /// Gives the item just added another part. A tap on either does the item, and disarms both.
    void addSecondPart(const Ref<Node>& part);
    std::size_t itemCount() const { return items_.size(); }
    /// Whether the last step has been tapped, or scheduled by a demonstration.
    bool isLastStepTaken() const { return done_ == stepCount(); }
    /// For a board that refills: the item can be tapped once more.
    void armItem(std::size_t item);
    /// The steps that finish the screen. Usually one for each item.
    virtual int stepCount() const { return static_cast<int>(items_.size()); }

    /// Shows and says one item. When the task ends the TV's focus moves on and, after a tap, input
    /// opens or the screen completes; so `start` whatever should run on beyond that moment.
    virtual Task playStep(Step step) = 0;
    /// What is said in a step. Usually the item's own clip.
    virtual std::string clipOf(const Step& step) const { return items_[step.item].clip; }
    /// The part of the schedule that a step takes before the gap. Usually its clip's length.
    virtual Millis lengthOf(const Step& step) { return duration(clipOf(step)); }
    /// Ends the screen. Usually just `complete`, but a board may have more to say first.
    virtual Task finish(Ending ending, Millis lastClip, Millis endsIn) {
        return complete(ending, lastClip, endsIn);
    }

    /// The click, and then the step's clip.
    Task clickAndSay(Step step) { return clickAndPlay(clipOf(step)); }
    /// The step's clip. After the child's last tap the mascot cheers as it ends, however long the step is.
    Action sayAndCheer(Step step);

    Task autoPlay() override;

private:
    struct Item {
        Ref<Node> part;
        std::string clip;
        Ref<Node> secondPart;
    };

    Step nextStep(std::size_t item, bool isDemonstration);
    Task playAndMoveFocus(Step step);
    void disarmItem(std::size_t item) const;
    Task tap(std::size_t item, bool isOnSecondPart);
    Task demonstrate(Step step);

    const TapEachValues values_;
    std::vector<Item> items_;
    int done_ = 0;
};

} // namespace wavora
