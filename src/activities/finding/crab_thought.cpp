// A crab thinks of one of two things that float in bubbles beside it: letters, numbers, fruits, colours
// or shapes. The child picks the one that it is thinking of, and then the other.

#include "activities/finding/find_wanted.hpp"
#include "activities/finding/finding.hpp"
#include "activities/subject.hpp"

#include <array>

namespace wavora {

namespace {

struct Scales {
    double plain = 0;
    double tinted = 0; ///< Of the layer over it, which colours and shapes have.
};

/// How an activity plays in one build.
struct Pace {
    Growth swell;
    Millis shrinkTime = 200ms;
    Millis reopens = 0ms; ///< After the first right answer.
    Millis praise = 500ms;
    // The demonstration.
    Growth shownSwell;
    std::optional<Millis> firstGap;
    Millis gap = 800ms;
    Millis waitWhenAlone = 0ms;
    Millis waitAtEnd = 0ms;
};

struct Values {
    int number;
    int titleRow;
    PerBuild<double> titleSize;
    Subject subject;
    Scales item;
    Scales thought;
    double touchItemRise;       ///< Above the thought bubble, in the item's widths.
    PerBuild<double> boardRise; ///< Above the foot of the screen, in the board's heights.
    Pace touch;
    Pace tv;
};

constexpr Pace slowTouch{.swell = {0.2, 300ms}, .shrinkTime = 300ms, .shownSwell = {0.2, 300ms}};
constexpr Pace tintedTv{
    .swell = {0.25}, .reopens = 500ms, .praise = 700ms, .shownSwell = {0.25}, .firstGap = 500ms, .gap = 600ms};

constexpr std::array table{
    Values{.number = 51,
           .titleRow = 40,
           .titleSize = {37, 42},
           .subject = Subject::letters,
           .item = {0.3},
           .thought = {0.25},
           .touchItemRise = 0.55,
           .boardRise = {0.8, 0.65},
           .touch = slowTouch,
           .tv = {.swell = {0.1}, .praise = 800ms, .shownSwell = {0.1}, .firstGap = 100ms}},
    Values{.number = 52,
           .titleRow = 41,
           .titleSize = {35, 42},
           .subject = Subject::numbers,
           .item = {0.4},
           .thought = {0.25},
           .touchItemRise = 0.55,
           .boardRise = {0.8, 0.65},
           .touch = slowTouch,
           .tv = {.swell = {0.1, 300ms}, .praise = 600ms, .shownSwell = {0.1}, .firstGap = 100ms}},
    Values{.number = 67,
           .titleRow = 44,
           .titleSize = {38, 42},
           .subject = Subject::fruits,
           .item = {0.55},
           .thought = {0.45},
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
           .item = {0.8, 0.8},
           .thought = {0.6, 0.6},
           .touchItemRise = 0.6,
           .boardRise = {0.75, 0.65},
           .touch = {.swell = {0.3}, .shownSwell = {0.3}, .firstGap = 500ms, .waitWhenAlone = 300ms},
           .tv = tintedTv},
    Values{.number = 69,
           .titleRow = 49,
           .titleSize = {37, 42},
           .subject = Subject::shapes,
           .item = {0.5, 0.48},
           .thought = {0.3, 0.28},
           .touchItemRise = 0.6,
           .boardRise = {0.75, 0.65},
           .touch = {.swell = {0.2}, .shownSwell = {0.3}, .firstGap = 500ms, .waitWhenAlone = 300ms},
           .tv = tintedTv},
};

constexpr int itemCount = 2;
constexpr PerBuild<double> crabY{100, 0};
constexpr double bubbleOverlap = 25; ///< How far the thought bubble reaches past the crab's centre.
constexpr double thoughtRise = 25;   ///< Above the centre of the thought bubble.
constexpr double tvItemDrop = 70;    ///< Below it.
constexpr double rowLeft = -200;
constexpr double rowGap = 70;

FindingRules rulesOf(const Values& values, bool onTv) {
    const Pace& pace = onTv ? values.tv : values.touch;
    const Arrival nextThought{.isSeen = !onTv};
    return {
        .swell = pace.swell,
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
        bg->moveTo(concua->x - bg->contentWidth() / 2 + bubbleOverlap, concua->y - bg->contentHeight() / 2);

        // Both shapes have one colour, so that only the shape tells them apart. It is never white.
        const Colour shapeTint = global.color[1 + random.index(global.color.size() - 1)].tint;
        double left = rowLeft;
        for (const std::string& itemName : drawNames(values_.subject, itemCount, global, random)) {
            const Colour tint = values_.subject == Subject::colours ? tintOf(global, itemName) : shapeTint;
            const auto group = viewgame->addGroup();
            group->addImage("images/vat/bongcompare.png", 0.4);
            const auto layers = addLayers(*group, itemName, tint, values_.item);
            const double width = group->width();
            group->moveTo(left + width / 2, bg->y + (isTv ? tvItemDrop : -values_.touchItemRise * width));
            left += width + rowGap;

            const auto thought = viewgame->addGroup();
            thought->moveTo(bg->x, bg->y - thoughtRise);
            addItem({.target = isTv ? layers.front() : Ref<Node>(group),
                     .layers = layers,
                     .body = {group},
                     .thought = thought,
                     .bgLetter = addLayers(*thought, itemName, tint, values_.thought).front()},
                    nameClip(values_.subject, itemName));
        }
        func.ScalseObj(viewgame);
        viewgame->moveTo(screenCentre.x, screenHeight - of(values_.boardRise) * viewgame->contentHeight());
    }

    /// The plain picture and, for a colour or a shape, the tinted one over it.
    std::vector<Ref<Node>> addLayers(Group& group, const std::string& itemName, Colour tint, Scales scales) {
        const Subject subject = values_.subject;
        const std::string picture = pictureOf(subject, itemName);
        std::vector<Ref<Node>> layers{
            group.addImage(subject == Subject::colours ? rimOf(subject, itemName) : picture, scales.plain)};
        if (scales.tinted > 0) {
            layers.emplace_back(group.addImage(picture, scales.tinted))->tint = tint;
        }
        return layers;
    }

    void bringIn(const Ref<Node>& part) override {
        func.AnimationShow(part, {.name = Show::pop, .time = itemEntranceTime}).then([this, part] {
            func.effect(part);
            handOverFocus();
        });
    }

    /// On TV a plain picture shrinks away inside its bubble, and its thought lasts until both have gone.
    Action leaveFound(const Item& item) override {
        if (!isTv || item.layers.size() > 1) {
            return FindWanted::leaveFound(item);
        }
        func.AnimationHide(item.layers.front(), {.name = Hide::pop, .time = exitTime});
        return hideBody(item).then([&item] { item.thought->isVisible = false; });
    }

    const Values& values_;
};

} // namespace

void addCrabThought(ActivityList& list) {
    addRows<CrabThought>(list, table);
}

} // namespace wavora
