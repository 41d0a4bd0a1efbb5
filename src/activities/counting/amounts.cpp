// Three amounts stand side by side, each above its numeral: pearls in open clams, or pictures over
// number plates. The child taps the amount or the numeral and hears the number, and the two join.

#include "activities/counting/counting.hpp"
#include "activities/counting/numbers.hpp"
#include "activities/cursor.hpp"
#include "activities/tap_each.hpp"

#include <array>
#include <numeric>

namespace wavora {

namespace {

// Also the length of a focus row, so the TV's grid follows it.
constexpr int columnCount = 3;
constexpr double columnGap = 50;
constexpr double scale = 0.65;

// clang-format off
/// From the centre of a clam's upper half.
const Patterns pearlPatterns{
    {{0, -3}},
    {{-30, -20}, {30, 20}},
    {{-30, -23}, {0, 0}, {30, 23}},
    {{-30, -23}, {30, -23}, {30, 23}, {-30, 23}},
    {{-30, -23}, {30, -23}, {0, 0}, {30, 23}, {-30, 23}},
    {{-30, -23}, {30, -23}, {0, -23}, {30, 23}, {0, 23}, {-30, 23}},
    {{-30, -23}, {30, -23}, {-60, 0}, {0, 0}, {30, 23}, {-30, 23}, {60, 0}},
    {{-30, -30}, {30, -30}, {0, -30}, {-30, -4}, {30, 23}, {0, 23}, {-30, 23}, {30, -4}},
    {{0, -40}, {-30, -23}, {30, -23}, {-60, 0}, {0, 0}, {30, 23}, {-30, 23}, {60, 0}, {0, 40}},
    {{0, -40}, {-35, -40}, {35, -40}, {-60, -5}, {-20, -5}, {20, -5}, {60, -5}, {-35, 30}, {0, 30}, {35, 30}},
};
// clang-format on

/// Each shows one kind of thing, in every amount.
constexpr std::array pictureSets{"C", "H", "V", "D"};

// The focus is not given at ready, because both boards bring in more parts in showObj and hand it
// over when those have risen.
constexpr ActivityValues titled(int row, PerBuild<double> size) {
    return {.titleRow = row,
            .titleSize = size,
            .entrance = Show::fromBelow,
            .focus = {.style = FocusStyle::border, .atReady = false, .rowLength = columnCount}};
}

/// What both boards share: the draw, the columns, and the TV's grid of two rows.
class Amounts : public TapEach {
public:
    using TapEach::TapEach;

protected:
    struct Column {
        Ref<Image> above; ///< Shows the amount.
        Ref<Image> below; ///< Bears the numeral.
    };

    /// Fills `group` around x 0, and makes it tappable.
    virtual Column buildColumn(const Ref<Group>& group, int amount) = 0;

    // Draws distinct amounts from 1 to highestNumber. A column is filled around x 0 and then moved
    // as a whole, spaced by the width of its upper picture alone. With pictures 100 wide and a
    // left edge of -200, the columns are centred on -150, 0 and 150.
    void buildColumns(double left) {
        Cursor row{.left = left, .gap = columnGap};
        std::vector<int> amounts(highestNumber);
        std::iota(amounts.begin(), amounts.end(), 1);
        for (int i = 0; i < columnCount; ++i) {
            const auto group = viewgame->addGroup();
            // buildColumn also registers the item, so columns, items and the derived class's
            // number_ share one index, which playStep relies on.
            columns.push_back(buildColumn(group, random.take(amounts)));
            group->x = row.next(columns.back().above->contentWidth());
        }
    }

    // The amount is added right after its numeral because addSecondPart is not told which item it
    // belongs to. A step taken on the amount then has isOnSecondPart set.
    void addBothParts(const Column& column, int amount) {
        addItem(column.below, numberClip(amount));
        addSecondPart(column.above);
    }

    std::vector<Column> columns;

private:
    std::vector<Ref<Node>> focusParts() const final {
        std::vector<Ref<Node>> parts;
        // The row is the outer loop, so the list runs through all the amounts and then all the
        // numerals. Cut into rows of columnCount, that makes the upper and the lower row of the
        // grid.
        for (const auto row : {&Column::above, &Column::below}) {
            for (const Column& column : columns) {
                parts.emplace_back(column.*row);
            }
        }
        return parts;
    }

    /// The focus follows a demonstration along the numerals only.
    Task autoPlay() final {
        // This is a plain function and not a coroutine, so the amounts are disarmed at the call,
        // before the demonstration is created.
        for (const Column& column : columns) {
            disarm(column.above);
        }
        return TapEach::autoPlay();
    }
};

// An empty `cheer` leaves the cheer out of the ending. Plates does so for taps, as its steps call
// sayAndCheer; the steps of Clams only play the clip and need the ending to cheer.
constexpr Ending sinkingAfter(Millis praise, std::optional<Millis> cheer = 0ms) {
    return {.cheer = cheer, .praise = praise, .boardExit = BoardExit::afterPraise};
}

class Clams final : public Amounts {
public:
    explicit Clams(Game& owner)
        : Amounts(owner, titled(32, {22, 28}),
                  {.ending = {sinkingAfter(300ms), sinkingAfter(500ms)},
                   .demonstration = {{.ending = sinkingAfter(500ms)},
                                     {.firstStep = 600ms, .ending = sinkingAfter(500ms)}},
                   .stepsMoveFocus = true}) {}

private:
    static constexpr Millis riseTime = 300ms;
    static constexpr Millis closingTime = 100ms;

    struct Pearl {
        Ref<Group> group;
        Ref<Image> light; ///< Its sparkle.
    };

    /// Each half moves as a group with what lies in it, which leaves the contents free to flash.
    struct Clam {
        Ref<Group> nuatren; ///< The upper half.
        Ref<Group> nuaduoi; ///< The lower half.
        std::vector<Pearl> dot;
        Ref<Image> letter; ///< The numeral.
    };

    void buildBoard() override {
        buildColumns(-200);
        placeBoard(screenCentre.x, isTv ? 1 : 1.1);
    }

    Column buildColumn(const Ref<Group>& group, int amount) override {
        // The reference holds until the next clam is added, which is after this call. The
        // initialisers run in order, so the upper half's group is added first.
        Clam& clam = number_.emplace_back(Clam{.nuatren = group->addGroup(), .nuaduoi = group->addGroup()});
        const Column column{.above = clam.nuatren->addImage("images/vat/nuavotren.png", scale),
                            .below = clam.nuaduoi->addImage("images/vat/nuavoduoi.png", scale)};
        // The pearls go into the upper half's group, so they move with it when the clam closes.
        // There is one for each point of the pattern.
        for (const Point place : pearlPatterns.of(amount)) {
            const auto pearl = clam.nuatren->addGroup();
            pearl->moveTo(place);
            pearl->addImage("images/vat/nut.png", scale);
            const auto light = pearl->addImage("images/vat/anhsanglaplanh.png", scale);
            light->alpha = 0;
            clam.dot.push_back({pearl, light});
        }
        clam.letter = clam.nuaduoi->addImage(numeralPicture(amount), 0.3);
        // With a lower half 130 high, the halves start 200 apart. It stays hidden until showObj,
        // while the upper half comes in with the board.
        clam.nuaduoi->y = column.below->contentHeight() + 70;
        clam.nuaduoi->alpha = 0;
        addBothParts(column, amount);
        return column;
    }

    void showObj() override {
        for (const Clam& clam : number_) {
            func.AnimationShow(clam.nuaduoi, {.name = Show::fromBelow, .time = riseTime});
            // One timer is started for each clam, but none is tied to its clam. Three sparkles
            // come every 500ms, anywhere on the board, and two may pick the same pearl.
            sparkles_.add(every(500ms, [this] { sparkle(); }));
        }
        after(riseTime, [this] { handOverFocus(); });
    }

    void sparkle() {
        // Picks a clam and then a pearl, so a clam's chance does not grow with its amount: a
        // single pearl is lit in one draw out of three, one of ten in one out of thirty. Amounts
        // start at 1, so no clam is without pearls.
        const auto light = random.pick(random.pick(number_).dot).light;
        func.AnimationShow(light).then([this, light] { func.AnimationHide(light); });
    }

    Task playStep(Step step) override {
        const Clam& clam = number_[step.item];
        if (step.isLast) {
            // No new sparkle should start once the last clam is being closed.
            sparkles_.cancel();
        }
        flash(clam.letter, step.isDemonstration && !isTv ? 200ms : 100ms);
        if (step.isOnSecondPart) {
            for (const Pearl& pearl : clam.dot) {
                flash(pearl.group);
            }
        }
        co_await click();

        // On the TV the clam closes after the number is said, and the focus moves when it has
        // shut; the step does not wait for that. On touch it begins to close as the number starts,
        // and the step ends with the clip.
        if (isTv) {
            co_await play(clipOf(step));
            close(clam).then([this] { focusNext(); });
        } else {
            co_await wait(200ms);
            close(clam);
            co_await play(clipOf(step));
        }
    }

    // The moves are relative to where the halves stand, so a second call would push them further.
    // They come 45 + 30 = 75 closer, from 200 apart to 125 in the example above. Both take the
    // same time, so the upper half's action stands for both.
    Action close(const Clam& clam) {
        animate(clam.nuaduoi, {.y = clam.nuaduoi->y - 45, .time = closingTime});
        return animate(clam.nuatren, {.y = clam.nuatren->y + 30, .time = closingTime});
    }

    // The timers would otherwise go on lighting pearls on a board that is no longer seen.
    void emptyBoard() override {
        sparkles_.cancel();
        viewgame->alpha = 0;
    }

    std::vector<Clam> number_;
    ActionList sparkles_;
};

class Plates final : public Amounts {
public:
    explicit Plates(Game& owner)
        : Amounts(
              owner, titled(34, {26, 32}),
              {.ending = sinkingAfter(500ms, std::nullopt),
               .demonstration = {{.ending = sinkingAfter(200ms, -100ms)},
                                 {.firstStep = 600ms, .gap = 800ms, .ending = sinkingAfter(200ms, -100ms)}}}),
          pictureSet_(random.pick(pictureSets)) {}

private:
    static constexpr Point plankCentre{100, 170};
    static constexpr Millis riseTime = 500ms;
    static constexpr Millis joiningTime = 200ms;

    void buildBoard() override {
        viewgame->addImage("images/vat/tambanggo_2.png")->moveTo(plankCentre);
        buildColumns(-100);
        placeBoard((isTv ? 0.5 : 0.43) * screenWidth, isTv ? 0.9 : 0.95, bannerOffset(30));
    }

    // For set "C" and amount 3 the pictures are C3.png and bangso_3.png. With a picture 200 high
    // and a plate 100 high, their centres are at y -25 and 190, and join brings them to 0 and 165.
    Column buildColumn(const Ref<Group>& group, int amount) override {
        const std::string suffix = std::to_string(amount) + ".png";
        const Column column{.above = group->addImage("images/vat/" + pictureSet_ + suffix, scale),
                            .below = group->addImage("images/vat/bangso_" + suffix, scale)};
        column.above->y = plankCentre.y - column.above->contentHeight() + 5;
        column.below->y = plankCentre.y + column.below->contentHeight() / 2 - 30;
        group->alpha = 0;
        number_.push_back(group);
        // The TV needs two parts to move the focus between. On touch the group is one item, so a
        // tap on either picture counts.
        if (isTv) {
            addBothParts(column, amount);
        } else {
            addItem(group, numberClip(amount));
        }
        return column;
    }

    void showObj() override {
        for (const auto& group : number_) {
            func.AnimationShow(group, {.name = Show::fromBelow, .time = riseTime});
        }
        after(riseTime, [this] { handOverFocus(); });
    }

    // The pictures flash, and not their group, which may still be rising.
    Task playStep(Step step) override {
        const Column& column = columns[step.item];
        flash(column.below);
        if (isTv && !step.isDemonstration) {
            flash(column.above);
        }
        co_await click();

        // On touch the two join while the number is said, on the TV afterwards. join is not waited
        // for, so the pause at the end gives the TV's move time to finish. No focusNext is needed,
        // as this board does not set stepsMoveFocus.
        if (!isTv) {
            join(column);
        }
        co_await sayAndCheer(step);
        if (isTv) {
            join(column);
        }
        co_await wait(joiningTime);
    }

    void join(const Column& column) {
        animate(column.above, {.y = column.above->y + 25, .time = joiningTime});
        animate(column.below, {.y = column.below->y - 25, .time = joiningTime});
    }

    // Drawn once in the constructor, so the three columns show the same kind of thing.
    const std::string pictureSet_;
    std::vector<Ref<Group>> number_; ///< The columns' groups.
};

} // namespace

// Each board is a single activity with its own number, so there is no table of values as there is
// for the line-ups.
void addAmounts(ActivityList& list) {
    addOne<Clams>(list, 34);
    addOne<Plates>(list, 40);
}

} // namespace wavora
