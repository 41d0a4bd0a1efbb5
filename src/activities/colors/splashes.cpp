// Little creatures, each of its own colour, wriggle on a crab's sign or on a plank. The child taps one,
// it turns into a splash of paint, and its colour is named.

#include "activities/colors/colors.hpp"
#include "activities/cursor.hpp"
#include "activities/subject.hpp"
#include "activities/tap_each.hpp"

namespace wavora {

namespace {

constexpr Size creatureSize{116, 115};
constexpr double creatureScale = 0.8;

/// What the sign and the plank share: the creatures, their splashes and their entrance.
class Splashes : public TapEach {
public:
    using TapEach::TapEach;

protected:
    struct Creature {
        Ref<Sprite> pos;   ///< The creature.
        Ref<Image> vo;     ///< Its splash.
        std::string audio; ///< The clip that names its colour.
    };

    /// A creature that stands still, and in front of it its transparent splash.
    Creature addCreature(Group& parent, const NamedColour& colour, Point place, double splashScale) {
        const auto pos = parent.addSprite("images/vat/" + colour.name + ".png", creatureSize,
                                          {{"active", {1, 3, 1, 2}, loopTime_}, {"pause", {1}, 1000ms}});
        pos->setScale(creatureScale);
        pos->moveTo(place);
        const auto vo =
            parent.addImage("images/vat/bet" + std::to_string(random.between(1, 2)) + ".png", splashScale);
        vo->moveTo(place);
        vo->tint = colour.tint;
        vo->alpha = 0;
        return {pos, vo, nameClip(Subject::colours, colour.name)};
    }

    Action popIn(const Creature& creature) {
        return func.AnimationShow(creature.pos, {.name = Show::pop, .time = 500ms});
    }

    std::string clipOf(const Step& step) const override { return number_[step.item].audio; }

    std::vector<Creature> number_;

private:
    const Millis loopTime_ = drawLoopTime();
};

/// Four creatures on a sign that a crab holds up.
class SplashSign final : public Splashes {
public:
    explicit SplashSign(Game& owner) : Splashes(owner, activity, pace) {}

private:
    static constexpr ActivityValues activity{
        .titleRow = 10,
        .demonstrationDelay = 500ms,
        .focus = {.style = FocusStyle::border},
    };
    static constexpr TapEachValues pace{
        .ending = Ending{.praise = 500ms, .boardExit = BoardExit::afterPraise, .exit = Hide::toRight},
        .demonstration =
            Schedule{
                .gap = 500ms,
                .ending = {.cheer = -500ms, .praise = 200ms, .boardExit = BoardExit::afterPraise},
            },
    };

    void buildBoard() override {
        const auto bg = viewgame->addImage("images/vat/concua.png");       // The crab,
        const auto tbl = viewgame->addImage("images/vat/bang5.png", 0.8);  // its sign
        const auto cangcua = viewgame->addImage("images/vat/cangcua.png"); // and its claws.
        bg->y = isTv ? 120 : 116;
        cangcua->y = bg->y - 50;
        tbl->y = cangcua->y - 125;

        const double width = correctedCreatureWidth();
        std::vector<NamedColour> colours = brightColours(global);
        for (const double y : {-120, 0}) {
            Cursor row{.left = -140, .gap = 50};
            for (int column = 0; column < 2; ++column) {
                const Point place{row.next(width), y};
                const Creature& creature =
                    number_.emplace_back(addCreature(*viewgame, random.take(colours), place, 0.45));
                creature.pos->play();
                creature.pos->alpha = 0;
                addItem(creature.pos);
            }
        }
        viewgame->centreOnChildren();
        viewgame->moveTo(500, (isTv ? 300 : 216) + bannerOffset(50));
    }

    /// The columns are spaced for creatures that are aspect-corrected, though none is.
    double correctedCreatureWidth() {
        const auto gauge = viewgame->addRect(creatureSize, {});
        func.ScalseObj(gauge);
        const double width = gauge->contentWidth();
        gauge.remove();
        return width;
    }

    void showObj() override {
        for (const Creature& creature : number_) {
            popIn(creature);
        }
    }

    Task playStep(Step step) override {
        const Creature& creature = number_[step.item];
        creature.pos->cancelAnimations(); // A pop-in that still runs would bring it back.
        creature.pos->alpha = 0;
        creature.vo->alpha = 1;
        co_await click();
        play(clipOf(step));
        co_await func.AnimationHide(creature.vo, {.name = Hide::pop, .time = 2000ms});
    }

    void emptyBoard() override { viewgame->removeChildren(); }
};

/// Six creatures on a plank. In the touch build a new one takes each empty place, for twelve taps in all.
class SplashPlank final : public Splashes {
public:
    explicit SplashPlank(Game& owner) : Splashes(owner, activity, pace) {}

private:
    static constexpr int columns = 3;
    static constexpr double splashScale = 0.5;
    static constexpr ActivityValues activity{
        .titleRow = 30,
        .entrance = Show::fromBelow,
        .focus = {.style = FocusStyle::border, .atReady = false, .rowLength = columns},
    };
    static constexpr Ending demonstrated{.cheer = -300ms, .praise = 300ms, .boardExit = BoardExit::afterPraise};
    static constexpr TapEachValues pace{
        .ending = Ending{.praise = 100ms, .praiseClips = 1, .boardExit = BoardExit::withPraise},
        .demonstration = {{.gap = 300ms, .ending = demonstrated},
                          {.firstStep = 600ms, .gap = 500ms, .ending = demonstrated}},
    };

    void buildBoard() override {
        const auto board = viewgame->addImage("images/vat/tambanggo_2.png");
        board->moveTo(100, 170);

        const auto [width, height] = creatureSize;
        std::vector<NamedColour> colours = global.color;
        for (const double y : {board->y - height, board->y + height / 2 - 50}) {
            Cursor row{.left = -100, .gap = 30};
            for (int column = 0; column < columns; ++column) {
                const Point place{row.next(width), y};
                const Ref<Group> group = groups_.emplace_back(viewgame->addGroup());
                const Creature& creature =
                    number_.emplace_back(addCreature(*group, random.take(colours), place, splashScale));
                creature.pos->alpha = 0;
                group->image = creature.vo; // Where the TV's outline goes.
                addItem(group);
            }
        }
        placeBoard((isTv ? 0.5 : 0.43) * screenWidth, isTv ? 0.9 : 0.95, bannerOffset(30));
    }

    void showObj() override {
        for (const Creature& creature : number_) {
            popIn(creature).then([this, pos = creature.pos] {
                handOverFocus();
                pos->play();
            });
        }
    }

    int stepCount() const override { return TapEach::stepCount() * (isTv ? 1 : 2); }

    Task playStep(Step step) override {
        const Creature creature = number_[step.item];
        co_await click();
        play(creature.audio);
        co_await func.AnimationHide(creature.pos, {.time = 100ms});
        co_await flash(creature.vo);
        co_await animate(creature.vo, {.alpha = 0, .time = 600ms});
        if (step.isDemonstration) {
            co_return;
        }
        if (!isTv) {
            newObj(step.item);
        }
        if (step.isLast) {
            for (const Creature& other : number_) {
                other.pos->setSequence("pause");
            }
        }
    }

    /// Puts a creature of any colour in the place of one that has gone.
    void newObj(std::size_t item) {
        const Point place = number_[item].pos->position();
        const Ref<Group>& group = groups_[item];
        group->removeChildren();
        group->toFront();
        number_[item] = addCreature(*group, random.pick(global.color), place, splashScale);
        number_[item].pos->play();
        armItem(item);
    }

    std::vector<Ref<Group>> groups_;
};

} // namespace

void addSplashes(ActivityList& list) {
    addOne<SplashSign>(list, 10);
    addOne<SplashPlank>(list, 38);
}

} // namespace wavora
