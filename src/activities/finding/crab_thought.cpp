// A crab thinks of one of two things that float in bubbles beside it: letters, numbers, fruits, colours
// or shapes. The child picks the one that it is thinking of, and then the other.

#include "activities/cursor.hpp"
#include "activities/finding/find_wanted.hpp"
#include "activities/finding/finding.hpp"

#include <array>

namespace wavora {

namespace {

/// How an activity plays in one build.
struct Pace {
    Swell swell;
    Millis shrinkTime = 200ms;
    Millis reopens = 0ms; ///< After the first right answer.
    Millis praise = 500ms;
    // The demonstration.
    Swell shownSwell;
    std::optional<Millis> firstGap;
    Millis gap = 800ms;
    // With two items this counts when the child had already found one: retiring the wanted one
    // then leaves none. For fruits on touch the time before the end is 500 + 300 = 800ms.
    Millis waitWhenAlone = 0ms;
    Millis waitAtEnd = 0ms;
};

// One activity, with the values of both builds. rulesOf takes either touch or tv from it, so a
// change to one Pace leaves the other build as it was, unless the Pace is one of the shared
// constants below.
struct Values {
    int number;
    int titleRow;
    PerBuild<double> titleSize;
    Subject subject;
    FaceValues item;
    FaceValues thought;
    // With 0.6 and an item 200 wide, the item's centre lies 120 above that of the thought bubble.
    double touchItemRise;       ///< Above the thought bubble, in the item's widths.
    PerBuild<double> boardRise; ///< Above the foot of the screen, in the board's heights.
    bool tvFlashesWholeThought = true;
    Pace touch;
    Pace tv;
};

// Shared by letters and numbers. It sets no firstGap, so in their demonstration the second step
// waits for the length of the first name.
constexpr Pace slowTouch{.swell = {0.2, 300ms}, .shrinkTime = 300ms, .shownSwell = {0.2, 300ms}};
// Shared by colours and shapes, the two subjects with a tinted layer.
constexpr Pace tintedTv{
    .swell = {0.25}, .reopens = 500ms, .praise = 700ms, .shownSwell = {0.25}, .firstGap = 500ms, .gap = 600ms};

// Only colours and shapes set a frontScale, which is what makes addFace add the tinted layer. A
// shape has an untinted copy of itself below, slightly larger, which shows as an edge: a picture
// 500 wide gives 250 under 240, so 5 on each side.
constexpr std::array table{
    Values{.number = 51,
           .titleRow = 40,
           .titleSize = {37, 42},
           .subject = Subject::letters,
           .item = {.scale = 0.3},
           .thought = {.scale = 0.25},
           .touchItemRise = 0.55,
           .boardRise = {0.8, 0.65},
           .tvFlashesWholeThought = false,
           .touch = slowTouch,
           .tv = {.swell = {0.1}, .praise = 800ms, .shownSwell = {0.1}, .firstGap = 100ms}},
    Values{.number = 52,
           .titleRow = 41,
           .titleSize = {35, 42},
           .subject = Subject::numbers,
           .item = {.scale = 0.4},
           .thought = {.scale = 0.25},
           .touchItemRise = 0.55,
           .boardRise = {0.8, 0.65},
           .tvFlashesWholeThought = false,
           .touch = slowTouch,
           .tv = {.swell = {0.1, 300ms}, .praise = 600ms, .shownSwell = {0.1}, .firstGap = 100ms}},
    Values{.number = 67,
           .titleRow = 44,
           .titleSize = {38, 42},
           .subject = Subject::fruits,
           .item = {.scale = 0.55},
           .thought = {.scale = 0.45},
           .touchItemRise = 0.6,
           .boardRise = {0.75, 0.65},
           .touch =
               {
                   .swell = {0.3},
                   .praise = 800ms,
                   .shownSwell = {0.3},
                   .firstGap = 500ms,
                   .waitWhenAlone = 300ms,
               },
           .tv = {.swell = {0.25},
                  .reopens = 500ms,
                  .praise = 700ms,
                  .shownSwell = {0.25},
                  .firstGap = 500ms,
                  .gap = 600ms,
                  .waitAtEnd = 300ms}},
    Values{.number = 68,
           .titleRow = 48,
           .titleSize = {38, 42},
           .subject = Subject::colours,
           .item = {.scale = 0.8, .frontScale = 0.8},
           .thought = {.scale = 0.6, .frontScale = 0.6},
           .touchItemRise = 0.6,
           .boardRise = {0.75, 0.65},
           .touch = {.swell = {0.3}, .shownSwell = {0.3}, .firstGap = 500ms, .waitWhenAlone = 300ms},
           .tv = tintedTv},
    Values{.number = 69,
           .titleRow = 49,
           .titleSize = {37, 42},
           .subject = Subject::shapes,
           .item = {.scale = 0.5, .frontScale = 0.48, .hasRim = false},
           .thought = {.scale = 0.3, .frontScale = 0.28, .hasRim = false},
           .touchItemRise = 0.6,
           .boardRise = {0.75, 0.65},
           .touch = {.swell = {0.2}, .shownSwell = {0.3}, .firstGap = 500ms, .waitWhenAlone = 300ms},
           .tv = tintedTv},
};

// The first right answer leaves one item to ask for, and the second ends the round.
constexpr int itemCount = 2;
constexpr PerBuild<double> crabY{100, 0};
constexpr double bubbleOverlap = 25; ///< How far the thought bubble reaches past the crab's centre.
constexpr double thoughtRise = 25;   ///< Above the centre of the thought bubble.
constexpr double tvItemDrop = 70;    ///< Below it.

// Turns a row into the rules for one build. firstThought, exit and the demonstration's exits are
// not set here and keep the defaults of FindingRules and FindingSchedule.
FindingRules rulesOf(const Values& values, bool onTv) {
    const Pace& pace = onTv ? values.tv : values.touch;
    // On TV the picture in the thought stays hidden until it is in place. The same arrival serves
    // the child's second thought and the demonstration's.
    const Arrival nextThought{.isSeen = !onTv};
    return {
        .swell = pace.swell,
        .flashesWholeThought = !onTv || values.tvFlashesWholeThought,
        .retryPause = 300ms,
        .shrinksWithRetry = true,
        .shrinkTime = pace.shrinkTime,
        .nextThought = nextThought,
        .reopens = pace.reopens,
        .praise = pace.praise,
        .demonstration = {.leadIn = onTv ? 500ms : 0ms,
                          .swell = pace.shownSwell,
                          .secondThought = nextThought,
                          .firstGap = pace.firstGap,
                          .gap = pace.gap,
                          .waitWhenAlone = pace.waitWhenAlone,
                          .waitAtEnd = pace.waitAtEnd},
    };
}

class CrabThought final : public FindWanted {
public:
    // rulesOf runs before the base class is built, so it cannot use isTv or values_ and is given
    // the build and the row as arguments.
    CrabThought(Game& owner, const Values& values)
        : FindWanted(owner,
                     {.titleRow = values.titleRow,
                      .titleSize = values.titleSize,
                      .entrance = Show::fromAbove,
                      .focus = {.atReady = false}},
                     rulesOf(values, owner.global.isTv())),
          values_(values) {}

private:
    void buildBoard() override {
        const auto concua = viewgame->addImage("images/vat/cuacang.png"); // The crab.
        concua->moveTo(screenCentre.x - concua->width() / 2, of(crabY));
        const auto bg = viewgame->addImage("images/vat/think_of.png", 0.45);
        // Puts the bubble's right edge 25 past the crab's centre: with the crab at 400 and a
        // bubble 300 wide, the centre goes to 400 - 150 + 25 = 275 and the edge to 425.
        bg->moveTo(concua->x - bg->contentWidth() / 2 + bubbleOverlap, concua->y - bg->contentHeight() / 2);

        // Both shapes have one colour, so that only the shape tells them apart.
        const Colour shapeTint = random.pick(strongColours(global)).tint;
        const Subject subject = values_.subject;
        // With two items 180 wide, the centres come out at -200 + 90 = -110 and, after 180 + 70
        // more, at 140.
        Cursor row{.left = -200, .gap = 70};
        for (const std::string& itemName : drawNames(subject, itemCount, global, random)) {
            const auto group = viewgame->addGroup();
            group->addImage("images/vat/bongcompare.png", 0.4);
            const Face face = addFace(group, subject, itemName, values_.item, global, shapeTint);
            // Measured once the bubble and the picture are both in the group, as the width decides
            // the item's place in the row and, on touch, its height above the thought.
            const double width = group->width();
            group->moveTo(row.next(width), bg->y + (isTv ? tvItemDrop : -values_.touchItemRise * width));

            // Each item gets its own thought at the same spot. They can share it because addItem
            // makes them transparent and draw brings in one at a time. The tint is the item's own,
            // so a shape looks alike in both places.
            const Face thought =
                addFace(viewgame->addGroup(), subject, itemName, values_.thought, global, shapeTint);
            thought.holder->moveTo(bg->x, bg->y - thoughtRise);
            // The tap target depends on the build: the whole bubble in one, the picture alone in
            // the other. The entrance and exit move the whole group in both.
            addItem({.target = of<Ref<Node>>({group, face.voc()}),
                     .face = face,
                     .body = {group},
                     .thought = thought.holder,
                     .bgLetter = thought.voc()},
                    nameClip(subject, itemName));
        }
        // This comes last because boardRise is measured in the board's heights, which are known
        // only when the parts are in: 0.65 of a board 400 high is 260.
        placeBoard(screenCentre.x, of(values_.boardRise));
    }

    // Each item's body is one group, so this runs once per item and the focus is handed over as
    // each bubble arrives. The callback keeps its own copy of part, because the reference may be
    // gone by the time it runs.
    void bringIn(const Ref<Node>& part) override {
        func.AnimationShow(part, {.name = Show::pop, .time = itemEntranceTime}).then([this, part] {
            func.effect(part);
            handOverFocus();
        });
    }

    /// On TV a plain picture shrinks away inside its bubble, and its thought lasts until both have gone.
    Action leaveFound(const Item& item) override {
        // A face with more than one layer is a tinted one; popping only voc would leave its front
        // layer behind, so it takes the usual exit.
        if (!isTv || item.face.layers.size() > 1) {
            return FindWanted::leaveFound(item);
        }
        func.AnimationHide(item.face.voc(), {.name = Hide::pop, .time = exitTime});
        // The caller awaits the returned action, so the old thought is switched off before the
        // next is drawn. Capturing item by reference works because the items stay in place in the
        // base class's deque.
        return hideBody(item).then([&item] { item.thought->isVisible = false; });
    }

    // Refers to a row of table, which lasts as long as the program. A temporary Values must not be
    // passed in.
    const Values& values_;
};

} // namespace

void addCrabThought(ActivityList& list) {
    addRows<CrabThought>(list, table);
}

} // namespace wavora
