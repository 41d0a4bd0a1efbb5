// Fruits and animals stand in a row on a board, or in a column. The child taps each and hears where it
// is, and it leaves in that direction.

#include "activities/comparing/comparing.hpp"
#include "activities/cursor.hpp"
#include "activities/tap_each.hpp"

#include <array>
#include <span>

namespace wavora {

namespace {

// What a place sounds like and how its picture goes are kept together, so the exit agrees with the
// word. The middle has no side to leave by and pops instead.
struct Place {
    const char* audio;
    Hide direct; ///< How its picture leaves.
};

constexpr Place onTheLeft{"position/ontheleft", Hide::toLeft};
constexpr Place inTheMiddle{"position/onthemiddle", Hide::pop};
constexpr Place onTheRight{"position/ontheright", Hide::toRight};
constexpr Place onTheTop{"position/onthetop", Hide::rise};
constexpr Place onTheBottom{"position/onthebottom", Hide::sink};

constexpr std::array rowOfTwo{onTheLeft, onTheRight};
constexpr std::array rowOfThree{onTheLeft, inTheMiddle, onTheRight};
constexpr std::array column{onTheTop, inTheMiddle, onTheBottom};

// The settings of one activity. A PerBuild holds the touch value and then the TV value, and a
// single value serves both. Boards keep a reference to their Values, and `places` points into the
// arrays above, so all of these need static storage.
struct Values {
    int number;
    std::span<const Place> places;
    bool mayRepeat = false; ///< The same picture may stand in two places.
    Cursor row;             ///< The pictures of a row, before they are scaled.
    PerBuild<Millis> praise = 500ms;

    // The demonstration.
    PerBuild<Millis> gap;
    PerBuild<Millis> demonstrationCheer = -500ms;
    Millis demonstrationPraise = 200ms;
};

constexpr std::array rows{
    Values{
        .number = 36,
        .places = rowOfTwo,
        .mayRepeat = true,
        .row = {.left = -130, .gap = 150},
        .praise = {200ms, 500ms},
        .gap = 800ms,
        .demonstrationCheer = {-400ms, 0ms},
    },
    Values{.number = 37, .places = rowOfThree, .row = {.left = -140, .gap = 30}, .gap = {500ms, 600ms}},
};

constexpr std::array columns{
    Values{.number = 66, .places = column, .gap = {1200ms, 800ms}, .demonstrationPraise = 100ms},
};

constexpr ActivityValues activity{
    .titleRow = 31,
    .entrance = Show::fromBelow,
    .focus = {.style = FocusStyle::border, .atReady = false},
};

constexpr double barThickness = 7;
constexpr Millis exitTime = 200ms;

// Turns one entry of the tables into the pace that TapEach works from. After the child's own taps
// the board leaves along with the praise; after a demonstration it waits until the praise is over.
TapEachValues paceOf(const Values& values) {
    const auto solved = [](Millis praise) {
        return Ending{.praise = praise, .boardExit = BoardExit::withPraise};
    };
    const auto demonstrated = [&values](Millis cheer) {
        return Ending{
            .cheer = cheer, .praise = values.demonstrationPraise, .boardExit = BoardExit::afterPraise};
    };
    return {
        .ending = {solved(values.praise.touch), solved(values.praise.tv)},
        .demonstration = {{.gap = values.gap.touch, .ending = demonstrated(values.demonstrationCheer.touch)},
                          {.firstStep = 600ms,
                           .gap = values.gap.tv,
                           .ending = demonstrated(values.demonstrationCheer.tv)}},
        .stepsMoveFocus = true,
    };
}

/// What the row and the column share: the pictures, the bars between them and their entrance.
class LineUp : public TapEach {
public:
    LineUp(Game& owner, const Values& values) : TapEach(owner, activity, paceOf(values)), values_(values) {}

protected:
    struct Item {
        Ref<Group> group;
        Ref<Image> pos; ///< The picture.
        Hide direct{};
    };

    /// One item for each place. A fruit is as likely as an animal, though there are fewer of them.
    void addItems(double scale) {
        // The array holds copies, so what is taken for this board does not come out of the global
        // lists. It lives for the whole loop, so a word taken for one place is gone for the next.
        std::array pools{global.fruit, global.animal};
        for (const Place& place : values_.places) {
            Names& pool = pools.at(random.index(pools.size()));
            const std::string word = values_.mayRepeat ? random.pick(pool) : random.take(pool);
            const auto group = viewgame->addGroup();
            // Hidden here and popped in by showObj, after the board's own entrance.
            group->alpha = 0;
            const auto pos = group->addImage("images/vocabulary/" + word + ".png", scale);
            // The item and its entry in number_ are added in the same pass, which is what lets
            // playStep use step.item as an index. Keep one of each for each place, in the same
            // order.
            number_.push_back({group, pos, place.direct});
            addItem(pos, place.audio);
        }
    }

    // The bar joins the picture's group and so appears with it. The groups are not moved while the
    // board is built, so the picture's position also holds for the bar.
    static void addBar(const Item& item, Size size, Point fromPicture) {
        item.group->addRect(size, {.fill = Colour::white()})->moveTo(item.pos->position() + fromPicture);
    }

    void showObj() override {
        for (const Item& item : number_) {
            func.AnimationShow(item.group, {.name = Show::pop, .time = 300ms}).then([this] {
                handOverFocus();
            });
        }
    }

    const Values& values_;
    std::vector<Item> number_;
};

/// Left, middle and right. Arrows point the way while the place is named.
class Row final : public LineUp {
public:
    using LineUp::LineUp;

private:
    // The arrow picture points right as it is, and half a turn makes it point left.
    static constexpr double pointingLeft = 180;
    static constexpr double pointingRight = 0;

    // Tells the two kinds of row apart by their items, so it is of use only after addItems.
    bool hasMiddle() const { return number_.size() == rowOfThree.size(); }

    void buildBoard() override {
        const auto board = viewgame->addImage("images/vat/tambanggo_2.png");
        board->moveTo(100, 170);
        addItems(0.8);
        // Arrows and bars are placed from the pictures' positions, so the pictures have to be
        // lined up first. The cursor is fed unscaled widths, to match the values in the table.
        Cursor cursor = values_.row;
        for (const Item& item : number_) {
            item.pos->moveTo(cursor.next(item.pos->width()), board->y - 40);
        }

        // The order of these calls matters: entry i of arrows_ belongs to item i. With two places
        // the entries are left and right; with three, the pair for the middle goes in between.
        arrows_.push_back({addArrowAbove(number_.front(), pointingLeft)});
        if (hasMiddle()) {
            markMiddle(number_[0], number_[1], number_[2]);
        }
        arrows_.push_back({addArrowAbove(number_.back(), pointingRight)});

        placeBoard(isTv ? 400 : 344, isTv ? 0.9 : 0.95, bannerOffset(30));
    }

    /// It stands between two bars, and an arrow points at it from either side.
    void markMiddle(const Item& left, const Item& middle, const Item& right) {
        // These bounds are used as positions inside the groups, so they are read before placeBoard
        // places the board.
        const Box leftBox = left.pos->contentBounds();
        const Box rightBox = right.pos->contentBounds();
        arrows_.push_back({addArrow(middle, {leftBox.right - 30, left.pos->y}, pointingRight),
                           addArrow(right, {rightBox.left + 15, right.pos->y}, pointingLeft)});
        // The list copies the items, but their Refs still lead to the same pictures. For a picture
        // 120 wide and 100 high, the bar is 150 high and stands 90 to the right of its centre.
        for (const Item& item : {left, middle}) {
            addBar(item, {barThickness, 2 * item.pos->contentHeight() - 50},
                   {item.pos->contentWidth() / 2 + 30, 0});
        }
    }

    static Ref<Image> addArrow(const Item& item, Point place, double rotation) {
        const auto arrow = item.group->addImage("images/vat/arrow1.png", 0.8);
        arrow->moveTo(place);
        arrow->rotation = rotation;
        arrow->alpha = 0;
        return arrow;
    }

    static Ref<Image> addArrowAbove(const Item& item, double rotation) {
        const auto arrow = addArrow(item, item.pos->position(), rotation);
        // The arrow's own height is known only once it exists, hence the second step. With a
        // picture 120 high and an arrow 40 high, the arrow's centre goes 60 + 40 = 100 above the
        // picture's centre.
        arrow->y -= item.pos->contentHeight() / 2 + arrow->contentHeight();
        return arrow;
    }

    Task playStep(Step step) override {
        const Item& item = number_[step.item];
        // In a row of two, a tap moves the focus on after the picture has gone. Otherwise it moves
        // as the word ends, while the arrows may still be showing.
        const bool focusWaitsForExit = !hasMiddle() && !step.isDemonstration;
        co_await click();
        const Action saying = play(clipOf(step));
        if (!focusWaitsForExit) {
            saying.then([this] { focusNext(); });
        }
        co_await flash(item.pos);
        co_await showArrows(arrows_[step.item]);
        // The whole clip length is waited for after the flashes, although the clip began before
        // them. If the flashes take 400ms, the picture leaves 400ms after the word has ended.
        co_await wait(lengthOf(step));
        co_await leave(item, arrows_[step.item]);
        if (focusWaitsForExit) {
            focusNext();
        }
    }

    Action showArrows(const std::vector<Ref<Image>>& arrows) {
        Action shown;
        for (const Ref<Image>& arrow : arrows) {
            // The arrows flash together, so waiting for the last one covers the pair.
            shown = flash(arrow).then([this, arrow] { func.myEffect(arrow); });
        }
        return shown;
    }

    /// The bars stay, so an item that may hold one leaves piece by piece.
    Action leave(const Item& item, const std::vector<Ref<Image>>& arrows) {
        const AnimationOptions<Hide> exit{.name = item.direct, .time = exitTime};
        // With two places there are no bars, so the whole group can go, arrow included. With
        // three, one of the middle's arrows lies in the right item's group, another reason to hide
        // the arrows one by one.
        if (!hasMiddle()) {
            return func.AnimationHide(item.group, exit);
        }
        for (const Ref<Image>& arrow : arrows) {
            func.AnimationHide(arrow, exit);
        }
        return func.AnimationHide(item.pos, exit);
    }

    std::vector<std::vector<Ref<Image>>> arrows_; ///< Those that each item's step shows.
};

/// Top, middle and bottom. A picture swells and blinks while its place is named.
class Column final : public LineUp {
public:
    using LineUp::LineUp;

private:
    void buildBoard() override {
        addItems(0.5);
        double top = 0;
        for (const Item& item : number_) {
            // Steps of 0.8 of the unscaled height leave room for the bars, as the pictures are
            // drawn at half size. For pictures 200 high the centres are at 100, 260 and 420, and
            // the first bar is at 170, between edges at 150 and 210.
            item.pos->y = top + item.pos->height() / 2;
            top += 0.8 * item.pos->height();
            // No bar goes below the last picture. The test compares addresses, so the loop must go
            // by reference.
            if (&item != &number_.back()) {
                const double height = item.pos->contentHeight();
                addBar(item, {3 * height, barThickness}, {0, height / 2 + 20});
            }
        }
        // The sizes below are read after this call, so that they include any scaling it does.
        func.ScalseObj(viewgame);
        viewgame->moveTo(screenCentre.x + viewgame->contentWidth() / 2,
                         screenCentre.y - (isTv ? 0.5 : 0.65) * viewgame->contentHeight() + bannerOffset(30));
    }

    Task playStep(Step step) override {
        const Item& item = number_[step.item];
        const Action showing = start(swellAndBlink(item.pos));
        co_await clickAndSay(step);
        focusNext();
        showing.cancel();
        // Cancelling in the middle of a blink can leave the picture faint, so it is made opaque
        // before it leaves.
        item.pos->alpha = 1;
        if (!isTv) {
            co_await wait(300ms);
        }
        const Millis time = step.isDemonstration ? 300ms : exitTime;
        co_await func.AnimationHide(item.pos, {.name = item.direct, .time = time});
    }

    // Takes the Ref by value, so the coroutine has its own while it is suspended.
    Task swellAndBlink(Ref<Image> picture) {
        co_await flashAndSwell(picture, 0.2, 200ms);
        co_await picture->blink(600ms);
    }
};

} // namespace

void addLineUps(ActivityList& list) {
    addRows<Row>(list, rows);
    addRows<Column>(list, columns);
}

} // namespace wavora
