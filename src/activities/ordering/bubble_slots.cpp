// Bubbles float below the board, holding the numbers that its run lacks or the shapes of its outlines.
// The child bursts them in any order, and what was inside is named and flies to its place.

#include "activities/cursor.hpp"
#include "activities/ordering/ordering.hpp"
#include "activities/ordering/send_home.hpp"
#include "activities/subject.hpp"

#include <array>

namespace wavora {

namespace {

struct Values {
    int number;
    int titleRow;
    PerBuild<double> titleSize;
    Cursor slots;
    Cursor bubbles;               ///< Their frames, at their natural width.
    PerBuild<double> bubbleDepth; ///< Below the board's origin, in board heights.
    double scale;                 ///< Inside the bubble.
    double homeScale;
    double sag = 0; ///< What is inside lies this and `sagInHeights` of its height below the frame's centre.
    double sagInHeights = 0;
    double flightDrop;               ///< The flight starts this and half a height below what the bubble holds.
    PerBuild<Millis> gap;            ///< Of the demonstration.
    PerBuild<bool> bobsUntilBurst{}; ///< In the demonstration; usually a bubble stops with the click.
};

constexpr Values numbers{
    .number = 63,
    .titleRow = 15,
    .titleSize = {38, 42},
    .slots = {.left = -300, .gap = 30},
    .bubbles = {.left = -200, .gap = 50},
    .bubbleDepth = {0.55, 0.7},
    .scale = 0.3,
    .homeScale = 0.4,
    .sag = 20,
    .flightDrop = 10,
    .gap = {500ms, 800ms},
    .bobsUntilBurst = {false, true},
};

constexpr Values shapes{
    .number = 64,
    .titleRow = 5,
    .titleSize = {36, 42},
    .slots = {.left = -310, .gap = 50},
    .bubbles = {.left = -260, .gap = 10},
    .bubbleDepth = {0.57, 0.7},
    .scale = 0.4,
    .homeScale = 0.6,
    .sagInHeights = 0.25,
    .flightDrop = 13,
    .gap = {500ms, 700ms},
};

constexpr Ending ending(Millis cheer, Millis praise) {
    return {.cheer = cheer, .praise = praise, .boardExit = BoardExit::withPraise, .exit = Hide::rise};
}

/// This one counts from the last landing and then the length of that number's name.
constexpr PerBuild<ReadBack> numbersTapped{{.firstClip = 300ms, .ending = ending(-100ms, 500ms)},
                                           {.firstClip = 300ms, .ending = ending(-100ms, 300ms)}};
constexpr PerBuild<ReadBack> numbersDemonstrated{
    {.firstClip = 400ms, .pause = 300ms, .ending = ending(200ms, 600ms)},
    {.firstClip = 200ms, .ending = ending(-100ms, 500ms)}};
/// This one counts from the last landing, and in the touch build then the length of that shape's name.
constexpr PerBuild<Ending> shapesTapped{ending(-300ms, 500ms), ending(0ms, 500ms)};
constexpr PerBuild<Ending> shapesDemonstrated{ending(-100ms, 300ms), ending(-100ms, 100ms)};

constexpr PerBuild<double> boardDepth{0.33, 0.4}; ///< Of the board's origin on the screen, in board heights.
constexpr double rowHeight = 110;                 ///< Above the board's lower edge.
constexpr Size bubbleFrame{173, 214};
constexpr PerBuild<Millis> firstDemonstratedStep{100ms, 600ms};

/// What both boards share: the bubbles, their burst and the flight out of them.
class BubbleSlots : public SendHome {
public:
    BubbleSlots(Game& owner, const Values& values)
        : SendHome(owner, {.titleRow = values.titleRow,
                           .titleSize = values.titleSize,
                           .entrance = Show::fromAbove,
                           .focus = {.style = FocusStyle::border, .atReady = false}}),
          values_(values) {}

protected:
    struct Bubble {
        Ref<Group> group;
        Ref<Sprite> balloon; ///< Its skin.
        Ref<Node> inside;
        Ref<Node> flying; ///< A copy of what is inside, unseen until the burst.
        double restY = 0;
    };

    /// Fills the row, and then adds a bubble for each item that is not home.
    virtual void addItems() = 0;
    /// A picture of the item, as the bubble holds it.
    virtual Ref<Node> addCopy(Group& parent, std::size_t item, double scale) = 0;
    virtual void onLanded(std::size_t item) = 0;
    /// After the child's last step.
    virtual Task finale(Millis lastClip) = 0;

    /// Puts it at the right end of the row.
    Ref<Image> addSlot(const std::string& path, double scale) {
        const auto stroke = viewgame->addImage(path, scale);
        stroke->moveTo(slots_.next(stroke->contentWidth()), bg_->height() / 2 - rowHeight);
        return stroke;
    }

    /// Puts it to the right of the others.
    void addBubble(std::size_t item) {
        Bubble& bubble = trans_[item];
        bubble.flying = addCopy(*viewgame, item, values_.scale);
        bubble.flying->alpha = 0;

        bubble.restY = of(values_.bubbleDepth) * bg_->height();
        bubble.group = viewgame->addGroup();
        bubble.group->moveTo(bubbles_.next(bubbleFrame.width), bubble.restY);
        bubble.group->alpha = 0;
        bubble.balloon = bubble.group->addSprite(
            "images/vat/bongbongvo.png", bubbleFrame,
            {{.name = "active", .frames = {1, 2, 3, 4}, .time = 100ms, .loopCount = 1}});
        bubble.balloon->setScale(0.8);
        bubble.inside = addCopy(*bubble.group, item, values_.scale);
        bubble.inside->y = values_.sag + values_.sagInHeights * bubble.inside->contentHeight();

        const double drop = bubble.inside->y + values_.flightDrop + bubble.flying->contentHeight() / 2;
        bubble.flying->moveTo(bubble.group->position() + Point{0, drop});
        order.push_back(item);

        // A finger taps the whole bubble, and the TV's focus marks what is inside.
        row[item].piece = isTv ? bubble.inside : Ref<Node>(bubble.group);
        arm(row[item].piece, [this, item] { return tap(item); });
    }

    const Bubble& bubbleOf(std::size_t item) const { return trans_.at(item); }

    Task tap(std::size_t item) {
        settle(item);
        stopBubble(item);
        co_await burst(item);
        const Millis clipLength = duration(row[item].clip);
        if (areAllHome()) {
            co_await finale(clipLength);
            co_return;
        }
        if (!isTv) {
            co_await wait(clipLength - flightTime);
        }
        openInput();
    }

    /// Returns how far off the end of the last step's share is.
    Millis scheduleBursts() {
        focusFirst();
        return schedule(order, of(firstDemonstratedStep), of(values_.gap));
    }

    std::vector<std::size_t> order; ///< The items in the bubbles, from left to right.

private:
    void buildBoard() final {
        bg_ = addBoardPicture();
        addItems();
        for (const std::size_t item : order) {
            trans_[item].group->toFront(); // A flight passes behind the other bubbles.
        }
        func.ScalseObj(viewgame);
        hangBoard(of(boardDepth) * bg_->contentHeight());
    }

    void showObj() final {
        for (const std::size_t item : order) {
            const auto group = trans_[item].group;
            func.AnimationShow(group, {.name = Show::fromBelow}).then([this, group] {
                func.effect(group);
                handOverFocus();
            });
        }
    }

    /// Input opens while the bubbles still rise, and one that is tapped so early must not stay half there.
    void stopBubble(std::size_t item) const {
        const Bubble& bubble = bubbleOf(item);
        bubble.group->cancelAnimations();
        if (bubble.group->alpha < 1) {
            bubble.group->alpha = 1;
            bubble.group->y = bubble.restY;
        }
    }

    Task showStep(std::size_t item) final {
        if (!of(values_.bobsUntilBurst)) {
            stopBubble(item);
        }
        return burst(item);
    }

    // In the touch build it grows and is named as it flies; on TV both happen before it leaves the bubble.
    Task burst(std::size_t item) {
        const Bubble& bubble = bubbleOf(item);
        if (isTv) {
            bubble.inside->toFront(); // It outgrows its focus mark.
            start(flashAndSwell(bubble.inside, values_.homeScale - values_.scale, 200ms));
        } else {
            flash(bubble.inside);
        }
        co_await click();

        stopBubble(item);
        bubble.balloon->play();
        if (isTv) {
            co_await play(row[item].clip);
            bubble.flying->setScale(values_.homeScale);
        } else {
            co_await wait(200ms);
            play(row[item].clip);
        }

        bubble.group->alpha = 0;
        bubble.flying->alpha = 1;
        const Point home = row[item].home->position();
        co_await animate(bubble.flying,
                         {.x = home.x, .y = home.y, .scale = values_.homeScale, .time = flightTime});
        onLanded(item);
        focusNext();
    }

    const Values& values_;
    Ref<Image> bg_;
    Cursor slots_ = values_.slots;
    Cursor bubbles_ = values_.bubbles;
    std::map<std::size_t, Bubble> trans_; ///< The bubbles, by their items.
};

/// A run of four numbers with two gaps. The numbers on the board can be heard again at any time.
class NumberGaps final : public BubbleSlots {
public:
    explicit NumberGaps(Game& owner) : BubbleSlots(owner, numbers) {}

private:
    static constexpr std::size_t runLength = 4;

    void addItems() override {
        first_ = random.index(global.number.size() - runLength + 1);
        for (std::size_t item = 0; item < runLength; ++item) {
            const auto stroke = addSlot("images/vat/stroke1.png", 1);
            const auto letter = addCopy(*viewgame, item, numbers.homeScale);
            letter->moveTo(stroke->position());
            row.push_back({.clip = nameClip(Subject::numbers, global.number[first_ + item]), .home = letter});
            armReplay(item);
        }
        for (const std::size_t gap : drawGaps()) {
            setShown(row[gap].home, false);
            disarm(row[gap].home);
            addBubble(gap);
        }
    }

    /// A gap at either end goes with any other, and one in the middle with a neighbour.
    std::array<std::size_t, 2> drawGaps() {
        const std::size_t first = random.index(runLength);
        if (first == 0 || first == runLength - 1) {
            const std::size_t distance = 1 + random.index(runLength - 1);
            return {first, first == 0 ? distance : first - distance};
        }
        return {first, random.between(1, 2) == 1 ? first - 1 : first + 1};
    }

    Ref<Node> addCopy(Group& parent, std::size_t item, double scale) override {
        return parent.addImage(pictureOf(Subject::numbers, global.number[first_ + item]), scale);
    }

    std::vector<Ref<Node>> focusParts() const override {
        return {row[order[0]].piece, row[order[1]].piece, row[0].home, row[1].home, row[2].home, row[3].home};
    }

    void armReplay(std::size_t item) {
        arm(row[item].home, [this, item] { return replay(item); }, AfterTap::stayArmed);
    }

    Task replay(std::size_t item) {
        flash(row[item].home);
        co_await clickAndPlay(row[item].clip);
        openInput();
    }

    void endReplays() const {
        for (const Item& item : row) {
            disarm(item.home);
        }
    }

    void onLanded(std::size_t item) override {
        setShown(row[item].home, true);
        setShown(bubbleOf(item).flying, false);
        if (areAllHome()) {
            endReplays();
        } else if (!isTv) {
            armReplay(item);
        }
    }

    Task finale(Millis lastClip) override { return readBack(of(numbersTapped), lastClip); }

    Task autoPlay() override {
        endReplays();
        return readBack(of(numbersDemonstrated), scheduleBursts());
    }

    std::size_t first_ = 0; ///< Where the run starts in the pool.
};

/// Three outlines, each with its shape in the bubble below. An outline stands in for its bubble.
class ShapeOutlines final : public BubbleSlots {
public:
    explicit ShapeOutlines(Game& owner) : BubbleSlots(owner, shapes) {}

private:
    static constexpr int shapeCount = 3;
    static constexpr Colour yellow{1, 1, 0, 1};

    void addItems() override {
        names_ = drawNames(Subject::shapes, shapeCount, global, random);
        for (const std::string& shape : names_) {
            const auto stroke = addSlot("images/shape/" + shape + "3.png", 0.8);
            arm(stroke, [this, item = row.size()] { return tapOutline(item); });
            row.push_back({.clip = nameClip(Subject::shapes, shape), .home = stroke});
        }
        for (std::size_t item = 0; item < row.size(); ++item) {
            addBubble(item);
        }
    }

    Ref<Node> addCopy(Group& parent, std::size_t item, double scale) override {
        const auto layers = parent.addGroup();
        layers->addImage(rimOf(Subject::shapes, names_[item]));
        layers->addImage(pictureOf(Subject::shapes, names_[item]))->tint = yellow;
        layers->setScale(scale);
        return layers;
    }

    Task tapOutline(std::size_t item) {
        flash(row[item].home);
        return tap(item);
    }

    void onLanded(std::size_t item) override { animate(row[item].home, {.alpha = 0, .time = 200ms}); }

    Task finale(Millis lastClip) override { return complete(of(shapesTapped), 0ms, isTv ? 0ms : lastClip); }
    Task autoPlay() override { return complete(of(shapesDemonstrated), 0ms, scheduleBursts()); }

    Names names_;
};

} // namespace

void addBubbleSlots(ActivityList& list) {
    addOne<NumberGaps>(list, numbers.number);
    addOne<ShapeOutlines>(list, shapes.number);
}

} // namespace wavora
