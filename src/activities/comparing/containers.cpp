// Two shells or two chests stand side by side, one with something inside it and one with the same thing
// outside. The child taps each, hears which it is, and it sinks away.

#include "activities/comparing/comparing.hpp"
#include "activities/cursor.hpp"
#include "activities/subject.hpp"
#include "activities/tap_each.hpp"

namespace wavora {

namespace {

struct Values {
    const char* word; ///< What follows "inside" and "outside" in the names of the clips.
    const char* container;
    const char* front; ///< The container's front, which is laid over what is inside.
    double gap;
    PerBuild<double> x;
    PerBuild<double> lift; ///< From the foot of the screen to the board's origin, in the board's heights.
    Millis praise;
    Ending demonstrated;
};

constexpr Values shells{
    .word = "seashells",
    .container = "images/vat/voso3.png",
    .front = "images/vat/manhghepngoctrai.png",
    .gap = 100,
    .x = 400,
    .lift = {1.4, 0.9},
    .praise = 800ms,
    .demonstrated = {.cheer = -300ms, .praise = 100ms},
};

constexpr Values chests{
    .word = "chest",
    .container = "images/vat/cairuong.png",
    .front = "images/vat/mattruoc_ruong.png",
    .gap = 70,
    .x = {336, 400},
    .lift = {1.2, 0.7},
    .praise = 700ms,
    .demonstrated = {.cheer = -100ms, .praise = 200ms},
};

constexpr ActivityValues activity{
    .titleRow = 31,
    .entrance = Show::fromBelow,
    .focus = {.style = FocusStyle::border, .atReady = false},
};

constexpr double containerScale = 0.8;

/// What the shells and the chests share: the two items, their places and their entrance.
class Containers : public TapEach {
public:
    Containers(Game& owner, const Values& values)
        : TapEach(owner, activity,
                  {.ending = Ending{.praise = values.praise},
                   .demonstration = {{.gap = 900ms, .ending = values.demonstrated},
                                     {.firstStep = 600ms, .gap = 900ms, .ending = values.demonstrated}},
                   .stepsMoveFocus = true}),
          values_(values) {}

protected:
    struct Item {
        Ref<Group> group;
        Ref<Image> pos; ///< The thing that is inside or outside.
    };

    /// Places from the container's centre.
    struct Offsets {
        Point inside;
        Point front;
        Point outside;
    };

    virtual Ref<Image> addThing(Group& item) = 0;
    virtual Offsets offsetsFor(double thingHeight) const = 0;

    /// Its thing shows in full again as it goes.
    Action sink(const Item& item) {
        item.pos->cancelAnimations();
        item.pos->alpha = 1;
        return func.AnimationHide(item.group, {.name = Hide::sink});
    }

    std::vector<Item> number_;

private:
    void buildBoard() override {
        const bool isLeftInside = random.between(0, 1) == 0;
        Cursor cursor{.left = -150, .gap = values_.gap};
        for (const bool isInside : {isLeftInside, !isLeftInside}) {
            const auto group = viewgame->addGroup();
            group->alpha = 0;
            const auto ruong = group->addImage(values_.container, containerScale);
            ruong->x = cursor.next(ruong->contentWidth());

            const auto pos = addThing(*group);
            const Offsets offsets = offsetsFor(pos->contentHeight());
            pos->moveTo(ruong->position() + (isInside ? offsets.inside : offsets.outside));
            if (isInside) {
                group->addImage(values_.front, containerScale)->moveTo(ruong->position() + offsets.front);
            }
            number_.push_back({group, pos});
            addItem(isTv ? Ref<Node>(ruong) : group,
                    std::string(isInside ? "position/inside" : "position/outside") + values_.word);
        }
        placeBoard(of(values_.x), of(values_.lift));
    }

    void showObj() override {
        for (const Item& item : number_) {
            func.AnimationShow(item.group, {.name = Show::fromBelow, .time = 400ms}).then([this] {
                handOverFocus();
            });
        }
    }

    const Values& values_;
};

class PearlShells final : public Containers {
public:
    explicit PearlShells(Game& owner) : Containers(owner, shells) {}

private:
    Ref<Image> addThing(Group& item) override { return item.addImage("images/vat/vienngoctrai.png", 0.9); }

    Offsets offsetsFor(double thingHeight) const override {
        return {.inside = {-7, 15}, .front = {4, thingHeight / 2 + 5}, .outside = {25, 40}};
    }

    Task playStep(Step step) override {
        const Item& item = number_[step.item];
        const Action flashed = isTv ? flash(item.group) : Action();
        flashed.then([&item] { item.pos->blink(500ms); });
        co_await click();
        co_await animate(item.group, {.scale = 1.2, .time = 200ms});
        co_await play(clipOf(step));
        sink(item).then([this] { focusNext(); });
    }

    void emptyBoard() override { viewgame->removeChildren(); }
};

class Chests final : public Containers {
public:
    explicit Chests(Game& owner) : Containers(owner, chests) {}

private:
    Ref<Image> addThing(Group& item) override { return item.addImage(picture_, 0.6); }

    Offsets offsetsFor(double thingHeight) const override {
        return {.inside = {-20, 0}, .front = {0, 0}, .outside = {-40, 90 - thingHeight / 2}};
    }

    Task playStep(Step step) override {
        const Item& item = number_[step.item];
        const Action blinking = isTv ? start(flashOverAndOver(item.pos)) : item.pos->blink(600ms);
        co_await clickAndSay(step);
        focusNext();
        blinking.cancel();
        sink(item);
    }

    Task flashOverAndOver(Ref<Image> picture) {
        for (;;) {
            flash(picture);
            co_await wait(300ms);
        }
    }

    const std::string picture_ = drawShellOrFruit(global, random);
};

} // namespace

void addContainers(ActivityList& list) {
    addOne<PearlShells>(list, 33);
    addOne<Chests>(list, 35);
}

} // namespace wavora
