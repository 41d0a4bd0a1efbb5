// Three crabs bob below a starfish, each holding a number in its claws. The child taps a crab and hears
// the number, which then flies up onto the starfish while the crab sinks away.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"

namespace wavora {

namespace {

constexpr ActivityValues activity{
    .titleRow = 8,
    .entrance = Show::fromBelow,
    .focus = {.style = FocusStyle::border},
};

// After a tap the mascot cheers when the last crab has sunk.
constexpr TapEachValues timing{
    .ending = {{.cheer = 300ms, .praise = 100ms, .praiseClips = 1}, {.cheer = 300ms, .praise = 500ms}},
    .demonstration = {{.gap = 500ms, .ending = {.cheer = -500ms, .praise = 300ms}},
                      {.firstStep = 600ms, .gap = 800ms, .ending = {.cheer = -500ms, .praise = 100ms}}},
};

constexpr int crabCount = 3;
constexpr PerBuild<double> crabDepth{1.2, 1.5}; ///< Below the starfish, in their own heights.

class Starfish final : public NameEach {
public:
    explicit Starfish(Game& owner) : NameEach(owner, Subject::numbers, activity, timing) {}

private:
    struct Crab {
        Ref<Group> group;
        Ref<Image> bg; ///< The body.
        Ref<Image> num;
        Ref<Image> cangcua; ///< The claws.
    };

    void buildBoard() override {
        khung_ = viewgame->addImage("images/vat/saobien.png", 0.6);
        khung_->x = screenCentre.x;
        Cursor row{.left = 240, .gap = 40};
        for (const std::string& item : draw(crabCount)) {
            Crab& crab = member_.emplace_back(Crab{.group = viewgame->addGroup()});
            crab.bg = crab.group->addImage("images/vat/concua.png");
            crab.num = crab.group->addImage(pictureOf(subject, item), 0.4);
            crab.num->y = -0.8 * crab.num->contentHeight();
            crab.cangcua = crab.group->addImage("images/vat/cangcua.png");
            crab.cangcua->y = -0.5 * crab.bg->height();
            crab.group->moveTo(row.next(crab.group->width()), of(crabDepth) * crab.group->height());
            addNamed(of<Ref<Node>>({crab.group, crab.num}), item);
        }
        placeBoard(0, of<double>({1.1, 0.9}), bannerOffset(50, 15));
    }

    void showObj() override {
        for (const Crab& crab : member_) {
            func.effect(crab.group);
        }
    }

    Task playStep(Step step) override {
        const Crab& crab = member_[step.item];
        crab.group->cancelAnimations();
        flash(crab.num);
        co_await click();
        crab.num->toFront();
        co_await play(clipOf(step));

        const Point perch =
            khung_->position() - crab.group->position() - Point{0, 0.3 * crab.num->contentHeight()};
        co_await animate(crab.num, {.x = perch.x, .y = perch.y, .scale = 0.25, .time = 200ms});
        if (const Ref<Image> resting = std::exchange(pre_, crab.num)) {
            func.AnimationHide(resting, {.name = Hide::sink, .time = 100ms});
        }
        sink(crab.bg);
        sink(crab.cangcua);
    }

    void onPraiseEnded() override {
        sink(pre_);
        sink(khung_);
    }

    void sink(const Ref<Node>& object) { func.AnimationHide(object, {.name = Hide::sink}); }
    void emptyBoard() override { viewgame->removeChildren(); }

    Ref<Image> khung_; ///< The starfish.
    Ref<Image> pre_;   ///< The number that rests on it.
    std::vector<Crab> member_;
};

} // namespace

void addStarfish(ActivityList& list) {
    addOne<Starfish>(list, 8);
}

} // namespace wavora
