// Two of a kind stand side by side, one taller, bigger or longer than the other. The child taps each,
// hears which it is, and sees it rise.

#include "activities/comparing/comparing.hpp"
#include "activities/cursor.hpp"
#include "activities/tap_each.hpp"

#include <array>
#include <span>

namespace wavora {

namespace {

struct Word {
    const char* audio;
    const char* prefix; ///< Of its pictures.
};

/// One pair of pictures. They are still, unless the size of their frames is given.
struct Variant {
    int number;
    double scale;
    std::array<Size, 2> frames{};
};

constexpr std::array heights{Word{"shorter", "shorter_"}, Word{"taller", "taller_"}};
constexpr std::array sizes{Word{"bigger", "large_"}, Word{"smaller", "small_"}};
constexpr std::array lengths{Word{"longer", "fishlong_"}, Word{"shorter", "fishshort_"}};

constexpr std::array firstStills{Variant{1, 0.8}, Variant{2, 0.8}};
constexpr std::array secondStills{Variant{3, 0.9}, Variant{4, 0.9}};
constexpr std::array creatures{
    Variant{1, 0.9, {{{299, 251}, {172, 145}}}},
    Variant{2, 0.9, {{{306, 286}, {190, 179}}}},
    Variant{3, 0.8, {{{318, 231}, {228, 166}}}},
};
constexpr std::array fish{
    Variant{1, 0.9, {{{288, 81}, {213, 78}}}},
    Variant{2, 0.9, {{{230, 92}, {149, 102}}}},
};

struct Layout {
    double left; ///< Of the first picture, on the board.
    double gap;
    double x;
    double lift; ///< From the foot of the screen to the board's origin, in the board's heights.
    double bannerOffset = 0;
};

/// A moment of a step, which may depend on how long its two clips are.
struct Moment {
    int clicks = 0;
    int words = 0;
    Millis later{};

    constexpr Moment operator+(Millis delay) const { return {clicks, words, later + delay}; }
};

constexpr Moment atOnce{};
constexpr Moment afterClick{.clicks = 1};
constexpr Moment afterBoth{.clicks = 1, .words = 1};

/// When what happens in a step.
struct Cues {
    bool hasClick = true;
    std::optional<Moment> flash = atOnce; ///< This ends the bob too.
    Moment word = afterClick;
    std::optional<Moment> still; ///< A creature stops moving.
    Moment rise = afterClick + 200ms;
};

struct Values {
    int number;
    int titleRow;
    std::array<Word, 2> words;
    std::span<const Variant> variants;
    PerBuild<Layout> layout;
    double rise;
    PerBuild<Cues> tap;
    Millis inputDelay = 0ms; ///< From `afterBoth` to open input.
    PerBuild<Millis> praise; ///< From `afterBoth` of the last tap.
    PerBuild<Cues> demonstration;
    PerBuild<Millis> gap;
    Ending demonstrated;
    bool focusWaitsForRise = false; ///< Otherwise it moves on as the word ends.

    /// Still pictures stand on one line, bob and come from below. Creatures swim in from the right.
    constexpr bool isStill() const { return variants.front().frames.front().width == 0; }
};

constexpr std::array table{
    Values{
        .number = 39,
        .titleRow = 33,
        .words = heights,
        .variants = firstStills,
        .layout = {{.left = 0, .gap = 80, .x = 320, .lift = 0.9, .bannerOffset = 30},
                   {.left = -100, .gap = 180, .x = 400, .lift = 0.65}},
        .rise = 35,
        .tap = {{.rise = afterClick}, {.flash = std::nullopt, .rise = afterBoth}},
        .praise = {500ms, 700ms},
        .demonstration = {{}, {.hasClick = false, .word = atOnce, .rise = atOnce + 300ms}},
        .gap = {800ms, 300ms},
        .demonstrated = {.cheer = -300ms, .praise = 0ms, .boardExit = BoardExit::afterPraise},
        .focusWaitsForRise = true,
    },
    Values{
        .number = 48,
        .titleRow = 33,
        .words = heights,
        .variants = secondStills,
        .layout = {{.left = -100, .gap = 180, .x = 400, .lift = 0.75, .bannerOffset = 30},
                   {.left = -100, .gap = 180, .x = 400, .lift = 0.65}},
        .rise = 50,
        .tap = {{.word = atOnce}, {}},
        .inputDelay = 200ms,
        .praise = 300ms,
        .demonstration = Cues{},
        .gap = 500ms,
        .demonstrated = {.cheer = -300ms, .praise = 100ms, .boardExit = BoardExit::afterPraise},
    },
    Values{
        .number = 49,
        .titleRow = 38,
        .words = sizes,
        .variants = creatures,
        .layout = {{.left = -150, .gap = 80, .x = 344, .lift = 0.9, .bannerOffset = 30},
                   {.left = -150, .gap = 100, .x = 400, .lift = 0.65}},
        .rise = 100,
        .tap = {{.word = atOnce, .still = afterClick}, {.still = afterClick}},
        .inputDelay = 200ms,
        .praise = 400ms,
        .demonstration = {{.still = afterClick},
                          {.flash = afterClick, .still = afterClick + 100ms, .rise = afterClick + 300ms}},
        .gap = {500ms, 600ms},
        .demonstrated =
            {.cheer = -300ms, .praise = 100ms, .boardExit = BoardExit::afterPraise, .exit = Hide::toLeft},
    },
    Values{
        .number = 65,
        .titleRow = 47,
        .words = lengths,
        .variants = fish,
        .layout = {{.left = -150, .gap = 80, .x = 344, .lift = 2.5},
                   {.left = -150, .gap = 80, .x = 400, .lift = 1.5}},
        .rise = 100,
        .tap = {{.word = atOnce, .still = atOnce}, {.still = atOnce, .rise = afterBoth}},
        .praise = 500ms,
        .demonstration = {{.still = atOnce}, {.still = atOnce, .rise = afterClick + 500ms}},
        .gap = {500ms, 800ms},
        .demonstrated =
            {.cheer = -300ms, .praise = 200ms, .boardExit = BoardExit::withPraise, .exit = Hide::rise},
    },
};

TapEachValues paceOf(const Values& values) {
    const auto solved = [&values](Millis praise) {
        return Ending{.cheer = std::nullopt, // It comes as the last word ends.
                      .praise = praise,
                      .boardExit = BoardExit::withPraise,
                      .exit = values.isStill() ? Hide::sink : Hide::toLeft};
    };
    return {.ending = {solved(values.praise.touch), solved(values.praise.tv)},
            .demonstration = {{.gap = values.gap.touch, .ending = values.demonstrated},
                              {.firstStep = 600ms, .gap = values.gap.tv, .ending = values.demonstrated}},
            .stepsMoveFocus = true};
}

class Pair final : public TapEach {
public:
    Pair(Game& owner, const Values& values)
        : TapEach(owner,
                  {.titleRow = values.titleRow,
                   .entrance = values.isStill() ? Show::fromBelow : Show::fromRight,
                   .focus = {.atReady = !values.isStill()}},
                  paceOf(values)),
          values_(values) {}

private:
    struct Item {
        Ref<Group> group;   ///< It bobs.
        Ref<Group> riser;   ///< It rises, and takes the TV's focus frame along.
        Ref<Image> above;   ///< The picture.
        Ref<Sprite> sprite; ///< The same, if it is a creature.
    };

    void buildBoard() override {
        const Layout layout = of(values_.layout);
        const std::size_t first = random.index(2);
        const Variant& variant = random.pick(values_.variants);
        Cursor cursor{.left = layout.left, .gap = layout.gap};
        for (const std::size_t entry : {first, 1 - first}) {
            const Item& item = number_.emplace_back(buildItem(variant, entry));
            item.above->x = cursor.next(item.above->contentWidth());
            addItem(isTv ? Ref<Node>(item.above) : item.group,
                    std::string("compare/") + values_.words.at(entry).audio);
        }
        if (values_.isStill()) {
            const double tallest = viewgame->height();
            for (const Item& item : number_) {
                item.above->y = (tallest - item.above->contentHeight()) / 2;
            }
        }
        placeBoard(layout.x, layout.lift, layout.bannerOffset > 0 ? bannerOffset(layout.bannerOffset) : 0);
    }

    Item buildItem(const Variant& variant, std::size_t entry) {
        const std::string path = std::string("images/vat/") + values_.words.at(entry).prefix +
                                 std::to_string(variant.number) + ".png";
        Item item{.group = viewgame->addGroup()};
        item.riser = item.group->addGroup();
        if (values_.isStill()) {
            item.above = item.riser->addImage(path);
        } else {
            item.sprite = item.riser->addSprite(path, variant.frames.at(entry),
                                                {{"active", {1, 2, 1}, loopTime_}, {"pause", {1}}});
            item.sprite->play();
            item.above = item.sprite;
        }
        item.above->setScale(variant.scale);
        return item;
    }

    void showObj() override {
        if (values_.isStill()) {
            for (const Item& item : number_) {
                func.effect(item.group);
            }
            handOverFocus();
        }
    }

    Task playStep(Step step) override {
        const Item& item = number_[step.item];
        const Cues cues = of(step.isDemonstration ? values_.demonstration : values_.tap);
        if (cues.hasClick) {
            click();
        }
        if (cues.flash) {
            until(*cues.flash, step).then([this, step] { stopAndFlash(step); });
        }
        if (cues.still) {
            until(*cues.still, step).then([&item] { item.sprite->setSequence("pause"); });
        }
        start(say(step, cues.word));
        start(rise(step, cues.rise));
        co_await until(step.isLast ? afterBoth : afterBoth + values_.inputDelay, step);
    }

    /// A press on the remote flashes the picture and not its focus frame.
    void stopAndFlash(Step step) {
        const Item& item = number_[step.item];
        item.group->cancelAnimations();
        flash(isTv && !step.isDemonstration ? Ref<Node>(item.above) : item.group);
    }

    /// Waits from the start of the step until that moment of it.
    Action until(Moment moment, Step step) {
        const Millis time = moment.clicks * duration("click1") + moment.words * lengthOf(step) + moment.later;
        return time > 0ms ? wait(time) : Action();
    }

    Task say(Step step, Moment moment) {
        co_await until(moment, step);
        co_await sayAndCheer(step);
        if (!values_.focusWaitsForRise) {
            focusNext();
        }
    }

    Task rise(Step step, Moment moment) {
        co_await until(moment, step);
        co_await animate(number_[step.item].riser, {.y = -values_.rise, .time = 400ms});
        if (values_.focusWaitsForRise) {
            focusNext();
        }
    }

    const Values& values_;
    const Millis loopTime_ = drawLoopTime();
    std::vector<Item> number_;
};

} // namespace

void addPairs(ActivityList& list) {
    addRows<Pair>(list, table);
}

} // namespace wavora
