// Up to ten creatures of one kind wait in rows, or like the spots of a die. The child taps them in any
// order; each one leaves, and the count so far is shown and said.

#include "activities/counting/counting.hpp"
#include "activities/counting/running_count.hpp"

#include <array>

namespace wavora {

namespace {

struct Kind {
    const char* picture;
    PerBuild<double> scale;
    Size frameSize;                     ///< Of those that move.
    std::array<int, 3> frames{1, 2, 1}; ///< One round of that movement.
};

// SinkingCreatures shows these as plain images and reads only the picture and the scale, so the
// frame fields keep their defaults.
constexpr std::array stillKinds{
    Kind{.picture = "images/vat/cuacang.png", .scale = {0.6, 0.7}},
    Kind{.picture = "images/vat/ngoctrai.png", .scale = {0.4, 0.5}},
    Kind{.picture = "images/vat/saobien.png", .scale = {0.3, 0.4}},
};

// These become sprites, so each needs its frame size. One kind swaps the default round 1, 2, 1 for
// 2, 1, 2 and so begins and ends on the other frame.
constexpr std::array swayingKinds{
    Kind{.picture = "images/vat/goccay.png", .scale = 0.7, .frameSize = {145, 154}},
    Kind{.picture = "images/vat/consua1.png", .scale = {1, 0.7}, .frameSize = {115, 154}, .frames = {2, 1, 2}},
    Kind{.picture = "images/vat/bachtuot.png", .scale = 0.7, .frameSize = {171, 164}},
};

constexpr std::array fishKinds{
    Kind{.picture = "images/vat/fish_1.png", .scale = 0.5, .frameSize = {226, 165}},
    Kind{.picture = "images/vat/fish_2.png", .scale = 0.5, .frameSize = {170, 143}},
};

/// The y of each row of three.
using Rows = std::vector<double>;
using RowLayouts = std::array<PerBuild<Rows>, 3>;

/// Of the creatures' top edges.
const RowLayouts stillRows{{
    Rows{0},
    {Rows{-80, 40}, Rows{-80, 60}},
    {Rows{-150, -50, 60}, Rows{-150, -20, 110}},
}};

/// Of their centres.
const RowLayouts swayingRows{Rows{270}, Rows{210, 350}, Rows{180, 300, 420}};

// clang-format off
const Patterns dicePatterns{
    {{140, -140}},
    {{0, 60}, {300, 300}},
    {{0, 60}, {150, 180}, {300, 300}},
    {{0, 60}, {300, 60}, {0, 300}, {300, 300}},
    {{0, 60}, {300, 60}, {150, 180}, {0, 300}, {300, 300}},
    {{0, 60}, {150, 60}, {300, 60}, {0, 300}, {150, 300}, {300, 300}},
    {{0, 60}, {150, 60}, {300, 60}, {150, 180}, {0, 300}, {150, 300}, {300, 300}},
    {{0, 60}, {150, 60}, {300, 60}, {0, 180}, {300, 180}, {0, 300}, {150, 300}, {300, 300}},
    {{0, 60}, {150, 60}, {300, 60}, {0, 180}, {150, 180}, {300, 180}, {0, 300}, {150, 300}, {300, 300}},
    {{-60, 60}, {90, 60}, {240, 60}, {-120, 180}, {30, 180}, {180, 180}, {330, 180},
     {-60, 300}, {90, 300}, {240, 300}},
};
// clang-format on

/// What the three boards share.
class SeaCreatures : public RunningCount {
public:
    using RunningCount::RunningCount;

protected:
    /// The touch build makes three rows up to ten, with one more in the middle row.
    Points drawPlaces(const RowLayouts& layouts) {
        // Gives 3, 6 or 9 places, or 10 when the touch build draws three rows: 3 + 4 + 3. They run
        // row by row from left to right, and that becomes the order of the items.
        const Rows rows = of(random.pick(layouts));
        Points places;
        for (const double y : rows) {
            // The exact comparison holds because y is a copy of an element of rows. The extra
            // place goes in first because 240 lies to the left of 380.
            if (!isTv && rows.size() == 3 && y == rows[1]) {
                places.push_back({240, y});
            }
            places.insert(places.end(), {{380, y}, {540, y}, {700, y}});
        }
        return places;
    }

    /// They stand still until they are told to play, and all have the same pace.
    std::vector<Ref<Sprite>> addSprites(const Kind& kind, const Points& places) {
        // The loop time is drawn once, ahead of the loop; drawn inside it, each sprite could get a
        // pace of its own.
        const Sequence active{
            .name = "active", .frames = {kind.frames.begin(), kind.frames.end()}, .time = drawLoopTime()};
        std::vector<Ref<Sprite>> sprites;
        for (const Point place : places) {
            // This reference is good only until the next emplace_back. Filling the vector and
            // calling addItem in the same pass keeps both in one order, which playStep relies on
            // when it looks up step.item.
            const auto& sprite =
                sprites.emplace_back(viewgame->addSprite(kind.picture, kind.frameSize, {active}));
            sprite->setScale(of(kind.scale));
            sprite->moveTo(place);
            addItem(sprite);
        }
        return sprites;
    }

    // The numeral goes into viewgame, as the creatures do, so a creature's position can be passed
    // in unchanged. The caller has to take the numeral away again with popAway.
    Ref<Image> addNumeral(const Step& step, Point place) {
        const auto numeral = viewgame->addImage(numeralPicture(step.count), 0.3);
        numeral->moveTo(place);
        return numeral;
    }

    /// Input opens before the number ends, so quick taps overlap the numbers. The mascot cheers at the
    /// first one to end after the child's last tap.
    void sayCount(const Step& step) {
        // The clip is not awaited, so the step goes on while it plays. The test runs when the clip
        // ends, not when it starts: if the third of three creatures is tapped while "two" is being
        // said, the end of "two" already finds the last step taken.
        play(clipOf(step)).then([this] {
            if (isLastStepTaken() && !wasDemonstrated()) {
                Wavora.show_MRight();
            }
        });
    }

    Action popAway(const Ref<Node>& numeral) {
        return func.AnimationHide(numeral, {.name = Hide::pop, .time = 1000ms});
    }
};

/// Crabs, pearls or starfish sink away, and the count stands in the top left corner.
class SinkingCreatures final : public SeaCreatures {
public:
    // The child's endings have no cheer because sayCount shows the mascot. With byFirstNumber, a
    // first demonstrated clip of 700ms makes lengthOf answer 700ms for the later steps too.
    explicit SinkingCreatures(Game& owner)
        : SeaCreatures(owner, {.titleRow = 6, .titleSize = {36, 42}, .focus = {.style = FocusStyle::border}},
                       {.ending = {{.cheer = std::nullopt, .praise = 500ms, .praiseClips = 1},
                                   {.cheer = std::nullopt, .praise = 300ms, .praiseClips = 1}},
                        .demonstration = {{.ending = {.praise = 400ms}},
                                          {.firstStep = 600ms, .ending = {.praise = 500ms}}}},
                       Pace::byFirstNumber) {}

private:
    void buildBoard() override {
        const Kind& kind = random.pick(stillKinds);
        for (const Point place : drawPlaces(stillRows)) {
            const auto& creature = member_.emplace_back(viewgame->addImage(kind.picture, of(kind.scale)));
            // stillRows holds top edges, so half the height is added to get the centre: a creature
            // 80 high in the row at 60 goes to 100.
            creature->moveTo(place.x, place.y + creature->contentHeight() / 2);
            addItem(creature);
        }
        func.ScalseObj(viewgame);
        // These rows lie around zero, from -150 to 110, so the origin goes near the middle of the
        // screen. Those of swayingRows run from 180 to 420, and that board gets a y of 0 or -60
        // instead.
        viewgame->y = screenCentre.y + 10;
    }

    // This is no coroutine: the effects start at the call itself, and the base class's task is
    // handed on for the caller to await.
    Task enter() override {
        for (const auto& creature : member_) {
            func.effect(creature);
        }
        return SeaCreatures::enter();
    }

    // After a tap the flash runs alongside the click. In a demonstration it follows the start of
    // the number and is awaited, so the creature sinks only afterwards. The step is taken by value
    // because it is still read after a suspension.
    Task playStep(Step step) override {
        const auto& creature = member_[step.item];
        if (!step.isDemonstration) {
            flash(creature);
        }
        co_await click();

        showCount(step.count);
        sayCount(step);
        if (step.isDemonstration) {
            co_await flash(creature, 300ms);
        }
        co_await func.AnimationHide(creature, {.name = Hide::sink});
    }

    // The numeral belongs to view, not viewgame, so the board's scale and y do not touch it, and
    // emptyBoard has to remove it separately.
    void showCount(int count) {
        txtNumber_.remove();
        txtNumber_ = view->addImage(numeralPicture(count), 0.45);
        txtNumber_->moveTo(100, 100);
        func.ScalseObj(txtNumber_);
        func.AnimationShow(txtNumber_, {.name = Show::fromAbove});
    }

    // After a demonstration the count goes as the praise starts; after the child's own round it
    // stays until onPraiseEnded.
    void onPraise() override {
        if (wasDemonstrated()) {
            txtNumber_.remove();
        }
    }

    void onPraiseEnded() override { txtNumber_.remove(); }

    void emptyBoard() override {
        txtNumber_.remove();
        viewgame->removeChildren();
    }

    // In the order of addItem, with step.item as the index. It must not grow during a step, since
    // playStep holds a reference to an element while it waits.
    std::vector<Ref<Image>> member_;
    Ref<Image> txtNumber_; ///< The count so far.
};

// Shared by the demonstrations of the swaying creatures and the fish, which differ only in the
// praise time.
constexpr Ending demonstratedEnding(Millis praise) {
    return {.cheer = -300ms, .praise = praise, .boardExit = BoardExit::afterPraise};
}

/// Corals, jellyfish or octopuses each turn into their numeral.
class SwayingCreatures final : public SeaCreatures {
public:
    explicit SwayingCreatures(Game& owner)
        : SeaCreatures(
              owner, {.titleRow = 6, .entrance = Show::fromBelow, .focus = {.style = FocusStyle::border}},
              {.ending = Ending{.cheer = std::nullopt, .praise = 100ms, .praiseClips = 1},
               .demonstration = {{.ending = demonstratedEnding(100ms)},
                                 {.firstStep = 600ms, .gap = 600ms, .ending = demonstratedEnding(200ms)}}},
              Pace::byEachNumber) {}

private:
    void buildBoard() override {
        const Kind& kind = random.pick(swayingKinds);
        items_ = addSprites(kind, drawPlaces(swayingRows));
        // addSprites leaves them standing. Started in one loop and with one loop time, they sway
        // together.
        for (const auto& creature : items_) {
            creature->play();
        }
        func.ScalseObj(viewgame);
        viewgame->y = isTv ? 0 : -60;
    }

    Task playStep(Step step) override {
        const auto& creature = items_[step.item];
        if (step.isDemonstration) {
            co_await click();
            co_await flash(creature);
        }
        // Transparent rather than removed, so that its position can still be read for the numeral.
        // In a demonstration the click and the flash have to come before this, while the creature
        // can still be seen.
        creature->alpha = 0;
        const auto numeral = addNumeral(step, creature->position());
        if (!step.isDemonstration) {
            co_await click();
        }
        sayCount(step);
        co_await popAway(numeral);
    }

    std::vector<Ref<Sprite>> items_;
};

/// Fish swim off and leave their numeral behind.
class Fish final : public SeaCreatures {
public:
    // atReady is off because showObj hands the focus over itself. The child's ending keeps its
    // default cheer, as playStep plays the clip without sayCount.
    explicit Fish(Game& owner)
        : SeaCreatures(
              owner, {.titleRow = 42, .focus = {.style = FocusStyle::border, .atReady = false}},
              {.ending = Ending{.praise = 0ms, .praiseClips = 1},
               .demonstration = {{.gap = 300ms, .ending = demonstratedEnding(200ms)},
                                 {.firstStep = 600ms, .gap = 600ms, .ending = demonstratedEnding(200ms)}}},
              Pace::byEachNumber) {}

private:
    void buildBoard() override {
        const Kind& kind = random.pick(fishKinds);
        // Here the number need not fill whole rows, so dicePatterns must have a pattern for each
        // number up to highestNumber. A 5 gives the four corners and the centre at {150, 180}.
        number_ = addSprites(kind, dicePatterns.of(random.between(1, highestNumber)));
        placeBoard((isTv ? 0.5 : 0.43) * screenWidth, isTv ? 1.2 : 1.35, bannerOffset(30));
    }

    void showObj() override {
        for (const auto& fish : number_) {
            func.effect(fish);
        }
        handOverFocus();
    }

    Task playStep(Step step) override {
        const auto& fish = number_[step.item];
        flash(fish);
        co_await click();

        play(clipOf(step));
        fish->play();
        // A fish at x = 150 swims to 50 and fades within 400ms, while its numeral takes 1000ms to
        // pop. Nothing may be awaited between this line and the next, or the numeral would appear
        // where the fish has got to, not where it was.
        animate(fish, {.x = fish->x - 100, .alpha = 0, .time = 400ms});
        co_await popAway(addNumeral(step, fish->position()));
    }

    std::vector<Ref<Sprite>> number_; ///< The fish.
};

} // namespace

void addSeaCreatures(ActivityList& list) {
    addOne<SinkingCreatures>(list, 6);
    addOne<SwayingCreatures>(list, 47);
    addOne<Fish>(list, 53);
}

} // namespace wavora
