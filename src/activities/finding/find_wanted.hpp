#pragma once

#include "activities/activity.hpp"
#include "activities/face.hpp"

#include <deque>

namespace wavora {

/// How a picture comes into the thought bubble.
struct Arrival {
    Show name = Show::pop;
    Millis time = 300ms;
    bool isSeen = true; ///< Otherwise its tappable part shows only once it is in place.
};

/// The wanted item is demonstrated first. When its thought has gone, the steps of the other items are
/// scheduled from their clips' lengths.
struct FindingSchedule {
    Millis leadIn = 0ms; ///< From the focus mark to the wanted item's step.
    Swell swell;
    Hide thoughtExit = Hide::pop;
    Arrival secondThought;
    std::optional<Millis> firstGap; ///< To the second step. Without one, as long as the first name.
    Millis gap = 800ms;             ///< From one later step to the next is the step's name and this.
    Millis waitWhenAlone = 0ms;     ///< Added to the first gap when no other item is left.
    Millis waitAtEnd = 0ms;
    Hide boardExit = Hide::sink;
    bool dropsFocusAfterFirst = false; ///< No item is marked until the second thought has come.
};

/// The rules of one activity in the build that is running.
struct FindingRules {
    Arrival firstThought{.time = 800ms};
    Swell swell; ///< Of a tapped item.
    bool flashesWholeThought =
        true; ///< When it is tapped. Otherwise only its `bgLetter`, without the focus mark.

    // A wrong answer.
    Millis retryPause = 0ms;
    bool shrinksWithRetry = false; ///< As the retry clip starts, rather than as it ends.
    Millis shrinkTime = 200ms;

    // A right answer. The times count from the verdict.
    Hide exit = Hide::pop;
    Arrival nextThought;
    Millis reopens = 0ms;
    Millis praise = 500ms;

    FindingSchedule demonstration;
};

/// The mechanism behind the finding activities. A thought bubble shows one of the items, the wanted one.
/// A tapped item is named and then judged: the right one leaves and another is wanted, a wrong one stays
/// for another try. A tap on the thought says its name.
///
/// Input may open before the first thought shows. Until it does nothing has been asked, so a tap on an
/// item is no answer at all. After a right answer input may open before the next draw, and there a verdict
/// waits for it, as the demonstration does. Only the wanted item's thought is ever armed, and every change
/// of size aims at a size worked out from the resting one, so no tap, however quick, can stall the draw or
/// leave a picture too large or too small.
class FindWanted : public Activity {
public:
    FindWanted(Game& owner, const ActivityValues& activity, const FindingRules& rules)
        : Activity(owner, activity), rules_(rules) {}

protected:
    static constexpr Millis itemEntranceTime = 800ms;
    static constexpr Millis exitTime = 300ms;

    /// The display objects of one item, which the layout builds at their resting scales.
    struct Parts {
        Ref<Node> target;            ///< Takes the tap.
        Face face;                   ///< Its picture, which flashes and swells.
        std::vector<Ref<Node>> body; ///< All that enters and leaves.
        Ref<Node> thought;           ///< Its picture in the thought bubble.
        Ref<Node> bgLetter;          ///< The part of the thought that takes the tap.
    };

    struct Item : Parts {
        int id = 0; ///< From 1, which is also its place in the focus list.
        std::string clip;
        double thoughtScale = 1; ///< At rest.
    };

    /// Adds an item, transparent, with the clip that names it.
    void addItem(Parts parts, std::string clipName);

    /// The entrance of one part of an item's body.
    virtual void bringIn(const Ref<Node>& part) = 0;
    /// The exit of an item that the child has found, and of its thought. The next draw follows its end.
    virtual Action leaveFound(const Item& item);
    /// A step of the demonstration, up to the moment at which the item starts to leave.
    virtual Task present(const Item& item, bool isFirst);

    Action hideBody(const Item& item);

private:
    void showObj() final;
    std::vector<Ref<Node>> focusParts() const final;
    Task autoPlay() final;

    Task drawFirst();
    Task drawNext(const Item& found);
    void draw(const Arrival& arrival);
    Task showThought(const Item& item, Arrival arrival);
    void refitFocus(const Item& item);
    void retire(const Item& item);

    Task tapItem(const Item& item);
    Task answerRight(const Item& item);
    Task answerWrong(const Item& item);
    Task tapThought(const Item& item);
    static void stopBob(const Item& item) { item.face.holder->tranid.cancel(); }
    void shrinkBack(const Item& item);

    Task demonstrate(const Item& item, bool isFirst);
    Task demonstrateLater(std::size_t position);

    const FindingRules rules_;
    std::deque<Item> items_;
    std::vector<const Item*> source_; ///< The items not found yet, from left to right.
    const Item* wanted_ = nullptr;
    bool hasAsked_ = false; ///< A thought has shown.
    Action drawing_;        ///< Runs for as long as the next wanted item is still to be drawn.
    Action arriving_;       ///< And then for as long as its thought is coming in.
};

} // namespace wavora
