// Up to ten seashells lie beside an open chest, under a big numeral. Each shell that the child taps
// floats up and drops into the chest, and the numeral counts it.

#include "activities/counting/counting.hpp"
#include "activities/counting/running_count.hpp"

#include <array>

namespace wavora {

namespace {

// In both tables y counts from the chest's centre.
// clang-format off
/// Where the shells wait: in the first so many of these places, unless there are ten.
const Points arr_pos{
    {-180, -50}, {-80, -50}, {20, -50},
    {-180, 20},  {-80, 20},  {20, 20},
    {-180, 90},  {-80, 90},  {20, 90},
};
const Points placesOfTen{
    {-180, -50}, {-80, -50}, {20, -50},
    {-240, 20},  {-140, 20}, {-40, 20}, {60, 20},
    {-180, 90},  {-80, 90},  {20, 90},
};

/// Where they land, in the order in which they are counted.
const Patterns tran_pos{
    {{220, 0}},
    {{180, 0}, {250, 10}},
    {{180, 0}, {220, 0}, {270, 10}},
    {{220, -20}, {270, 0}, {180, 0}, {220, 5}},
    {{220, -20}, {270, 0}, {180, 0}, {220, 5}, {250, 25}},
    {{250, 50}, {220, -20}, {270, 0}, {180, 0}, {220, 5}, {250, 25}},
    {{250, 50}, {250, 50}, {220, -20}, {270, 0}, {180, 0}, {220, 5}, {250, 25}},
    {{250, 50}, {250, 50}, {250, 50}, {220, -20}, {270, 0}, {180, 0}, {220, 5}, {250, 25}},
    {{250, 0}, {200, 25}, {180, 10}, {220, -10}, {220, -20}, {270, 0}, {180, 0}, {220, 5}, {250, 25}},
    {{250, 0}, {200, 25}, {180, 10}, {220, -10}, {220, -20}, {270, 0}, {180, 0}, {220, 5}, {250, 25},
     {250, 25}},
};
// clang-format on

constexpr std::array shellPictures{"images/vat/dem_voso.png", "images/vat/dem_vooc.png"};
constexpr double chestY = screenCentre.y + 10;
constexpr Millis riseTime = 400ms;
constexpr Ending demonstratedEnding{.cheer = -300ms, .praise = 300ms};

class Chest final : public RunningCount {
public:
    explicit Chest(Game& owner)
        : RunningCount(owner,
                       {.titleRow = 27,
                        .entrance = Show::fromAbove,
                        .focus = {.style = FocusStyle::border, .atReady = false}},
                       {.ending = {{.praise = 200ms, .praiseClips = 1}, {.praise = -200ms, .praiseClips = 1}},
                        .demonstration = {{.ending = demonstratedEnding},
                                          {.firstStep = 600ms, .gap = 800ms, .ending = demonstratedEnding}}},
                       Pace::byFirstNumber),
          total_(random.between(1, highestNumber)), numeralY_(isTv ? 30 : 40 + bannerOffset(30, 22)) {}

private:
    /// The group moves and the picture flashes, so that a tap on a shell that is still rising
    /// doesn't stop it half-way.
    struct Shell {
        Ref<Group> group;
        Ref<Image> consua; ///< The picture.
    };

    void buildBoard() override {
        addNumeral(0);
        const auto ruong = viewgame->addImage("images/vat/cairuong.png");
        ruong->moveTo(screenCentre.x - ruong->width() / 2 - 10, chestY);

        const char* picture = isTv ? random.pick(shellPictures) : shellPictures.front();
        const Points& places = total_ == highestNumber ? placesOfTen : arr_pos;
        for (std::size_t i = 0; std::cmp_less(i, total_); ++i) {
            const auto group = viewgame->addGroup();
            number_.push_back({group, group->addImage(picture, 0.5)});
            group->moveTo(places[i].x, chestY + places[i].y);
            group->alpha = 0;
            addItem(group);
        }
        mattruoc_ = viewgame->addImage("images/vat/mattruoc_ruong.png");
        mattruoc_->moveTo(ruong->position());

        func.ScalseObj(viewgame);
        viewgame->moveTo(screenCentre.x, isTv ? screenHeight - 0.9 * viewgame->contentHeight() : 40);
    }

    void addNumeral(int count) {
        countNumber_ = viewgame->addImage(numeralPicture(count), 0.5);
        countNumber_->y = numeralY_;
        countNumber_->alpha = 0;
    }

    void showObj() override {
        for (const Shell& shell : number_) {
            func.AnimationShow(shell.group, {.name = Show::fromBelow, .time = riseTime});
        }
        func.AnimationShow(countNumber_, {.name = Show::pop, .time = riseTime});
        after(riseTime, [this] { handOverFocus(); });
    }

    Task updateCount(int count) {
        co_await func.AnimationHide(countNumber_, {.name = Hide::sink, .time = 100ms});
        countNumber_.remove();
        addNumeral(count);
        func.AnimationShow(countNumber_, {.name = Show::fromAbove, .time = 200ms});
    }

    Task playStep(Step step) override { return step.isDemonstration ? demonstrated(step) : tapped(step); }

    Task tapped(Step step) {
        const Shell& shell = number_[step.item];
        if (isTv) {
            co_await click();
        }
        start(updateCount(step.count));
        const Action flashing = flash(shell.consua);
        if (!isTv) {
            co_await click();
        }
        play(clipOf(step));
        if (isTv) {
            co_await flashing;
        }
        co_await floatUp(shell);
        co_await dropIn(shell, step.count);
    }

    Task demonstrated(Step step) {
        const Shell& shell = number_[step.item];
        shell.group->toFront();
        start(updateCount(step.count));
        const Action flashing = flash(shell.consua);
        const Action clicking = click();
        if (isTv) {
            co_await clicking;
        }
        play(clipOf(step));
        if (!isTv) {
            co_await flashing;
        }
        co_await floatUp(shell);

        shell.group->setScale(0.7);
        mattruoc_->toFront();
        dropIn(shell, step.count); // The focus moves on while it drops.
    }

    Action floatUp(const Shell& shell) {
        return func.AnimationHide(shell.group, {.name = Hide::rise, .len = 120});
    }

    Action dropIn(const Shell& shell, int count) {
        const Point spot = tran_pos.of(total_).at(static_cast<std::size_t>(count - 1));
        shell.group->moveTo(spot.x, chestY + spot.y);
        return func.AnimationShow(shell.group, {.name = Show::fromAbove, .len = 100});
    }

    void onPraise() override {
        if (!wasDemonstrated()) {
            func.AnimationHide(viewgame, {.name = Hide::sink, .time = 100ms});
        }
    }

    void onPraiseEnded() override { viewgame->alpha = 0; }
    void emptyBoard() override { viewgame->removeChildren(); }

    const int total_;
    const double numeralY_;
    std::vector<Shell> number_;
    Ref<Image> countNumber_; ///< The big numeral.
    Ref<Image> mattruoc_;    ///< The chest's front wall, over which the shells in it peep.
};

} // namespace

void addChest(ActivityList& list) {
    addOne<Chest>(list, 28);
}

} // namespace wavora
