// Three bubbles float in the water, each holding a number, a fruit or an animal. The child pops them
// and hears what was inside.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"

#include <array>

namespace wavora {

namespace {

// number tells the activities apart, while titleRow is kept separately, though the two are equal
// in these rows.
struct Values {
    int number;
    int titleRow;
    PerBuild<double> titleSize;
    Subject subject;
    double scale;
    double swell;
    bool comesToFront = false;  ///< When it is tapped, in the touch build.
    bool tvWaitsForName = true; ///< The TV's demonstration pops an item as its name ends, not after its swell.
    // The pause between the TV's demonstration steps; the touch build has a fixed 800 ms in the
    // constructor.
    Millis tvGap;
    Millis tvPraise;
};

constexpr std::array table{
    Values{.number = 1,
           .titleRow = 1,
           .titleSize = {35, 42},
           .subject = Subject::numbers,
           .scale = 0.4,
           .swell = 0.2,
           .comesToFront = true,
           .tvWaitsForName = false,
           .tvGap = 500ms,
           .tvPraise = 500ms},
    Values{.number = 2,
           .titleRow = 2,
           .titleSize = {28, 34},
           .subject = Subject::fruits,
           .scale = 0.7,
           .swell = 0.3,
           .tvGap = 800ms,
           .tvPraise = 300ms},
    Values{.number = 3,
           .titleRow = 3,
           .titleSize = {26, 32},
           .subject = Subject::animals,
           .scale = 0.7,
           .swell = 0.3,
           .tvGap = 600ms,
           .tvPraise = 300ms},
};

constexpr int bubbleCount = 3;
constexpr Millis swellTime = 200ms;

/// Heights are in screen heights, from the board's origin.
struct Layout {
    PerBuild<double> outerHeight;
    PerBuild<double> middleHeight;
    double gap = 0;
};

// Negative heights lie above the origin. On a screen 600 high, -0.5 is 300 up and -0.15 is 90 up.
// So the first layout is a level row, the second has the middle bubble lower and the third has it
// higher.
constexpr std::array layouts{
    Layout{.outerHeight = -0.15, .middleHeight = -0.15, .gap = 20},
    Layout{.outerHeight = -0.5, .middleHeight = {-0.2, -0.1}},
    Layout{.outerHeight = {-0.2, -0.1}, .middleHeight = -0.5},
};

class Bubbles final : public NameEach {
public:
    // Where the timings come in pairs, the first is for touch and the second for the TV, which is
    // why the row's tv values stand in the second.
    Bubbles(Game& owner, const Values& values)
        : NameEach(owner, values.subject,
                   {.titleRow = values.titleRow, .titleSize = values.titleSize, .readyDelay = 900ms},
                   {.ending = {{.praise = 300ms}, {.praise = 500ms}},
                    .demonstration = {{.gap = 800ms, .ending = {.cheer = -300ms, .praise = 200ms}},
                                      {.firstStep = 600ms,
                                       .gap = values.tvGap,
                                       .ending = {.praise = values.tvPraise}}}}),
          values_(values) {}

private:
    struct Item {
        Ref<Group> group;
        Ref<Image> baloon; ///< The bubble.
        Ref<Image> let;    ///< What is inside.
    };

    // Items enter member_ and addNamed in the same order, so that step.item finds the bubble that
    // belongs to the name.
    void buildBoard() override {
        const Layout& layout = random.pick(layouts);
        const double offset = bannerOffset(50, 15);
        Cursor row{.gap = layout.gap};
        for (const std::string& item : draw(bubbleCount)) {
            // The size is the index of the bubble being made, as it is read before the push: 0 and
            // 2 are the outer ones, 1 the middle one.
            const double height = of(member_.size() == 1 ? layout.middleHeight : layout.outerHeight);
            const auto group = viewgame->addGroup();
            const auto baloon = group->addImage("images/vat/bubble_1.png");
            member_.push_back({group, baloon, group->addImage(pictureOf(subject, item), values_.scale)});
            // Both images are in the group by now, so its width covers the wider of them.
            group->moveTo(row.next(group->width()), height * screenHeight + offset);
            addNamed(group, item);
        }
        func.ScalseObj(viewgame);
        // The row starts at the origin and rises from it, so the board is shifted left and down to
        // bring it near the centre. A content of 600 by 400 moves it by -210 and +200.
        viewgame->moveTo(screenCentre.x - 0.35 * viewgame->contentWidth(),
                         screenCentre.y + 0.5 * viewgame->contentHeight());
    }

    // The entrances are started and not awaited, so this ends at once while the bubbles are still
    // appearing.
    Task enter() override {
        viewgame->alpha = 1;
        for (const Item& item : member_) {
            func.AnimationShow(item.group);
            func.effect(item.group);
        }
        co_return;
    }

    Task playStep(Step step) override { return step.isDemonstration ? demonstrated(step) : tapped(step); }

    // The picture flashes and swells while the click and then its name are heard.
    Task tapped(Step step) {
        // The reference is held across the waits, so member_ must not change while a step runs. It
        // is filled in buildBoard and left alone afterwards.
        const Item& item = member_[step.item];
        // Ends what enter started on the group. The swell that follows runs on the picture inside
        // and is not affected.
        item.group->cancelAnimations();
        if (values_.comesToFront && !isTv) {
            item.group->toFront();
        }
        // Started on its own, so that the sounds need not wait for it.
        start(flashAndSwell(item.let, values_.swell, swellTime));
        co_await clickAndSay(step);
        co_await pop(item, 1000ms);
    }

    // Here the swell comes with the name.
    Task demonstrated(Step step) {
        const Item& item = member_[step.item];
        // The TV stills the bubble before the click, the touch build after it, by the cancel
        // further down.
        if (isTv) {
            item.group->cancelAnimations();
        }
        flash(item.let);
        co_await click();

        item.group->cancelAnimations();
        // Swell and name start together; the branches below differ in which of them they wait for.
        const Action swelling = swell(item.let, values_.swell, swellTime);
        const Action saying = play(clipOf(step));
        if (isTv && values_.tvWaitsForName) {
            co_await saying;
            // Not awaited, so the step ends as the pop begins and the gap to the next one overlaps
            // it. After a name of 900 ms the pop starts at 900 ms.
            pop(item, 500ms);
        } else {
            co_await swelling;
            // Counted from the end of the swell, so a long name may still be heard while the item
            // pops.
            co_await wait(500ms);
            co_await pop(item, isTv ? 500ms : 1000ms);
        }
    }

    // The bubble vanishes at once and its picture shrinks over the given time. The caller decides
    // whether to wait for the returned Action.
    Action pop(const Item& item, Millis time) {
        item.baloon->alpha = 0;
        return func.AnimationHide(item.let, {.name = Hide::pop, .time = time});
    }

    // Clears the view; member_ keeps its entries.
    void emptyBoard() override { viewgame->removeChildren(); }

    const Values& values_;
    std::vector<Item> member_;
};

} // namespace

void addBubbles(ActivityList& list) {
    addRows<Bubbles>(list, table);
}

} // namespace wavora
