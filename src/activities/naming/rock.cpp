// Three coloured shapes lie on a rock in the corner of the screen. The child taps each and hears its
// name, and the shape pops away.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"

#include <array>

namespace wavora {

namespace {

constexpr ActivityValues activity{.titleRow = 5, .titleSize = {36, 40}, .focus = {.style = FocusStyle::zoom2}};

constexpr TapEachValues timing{
    .ending = Ending{.cheer = 500ms, .praise = 500ms},
    .demonstration = {{.gap = 800ms, .ending = {.cheer = -400ms, .praise = 200ms}},
                      {.firstStep = 600ms, .gap = 800ms, .ending = {.praise = 200ms}}},
};

constexpr int shapeCount = 3;
constexpr FaceValues shapeFace{.scale = 0.52, .frontScale = 0.52};

/// How far below the centre of the rock the shapes lie.
struct Layout {
    PerBuild<double> outer;
    PerBuild<double> middle;
    PerBuild<double> middleHeights; ///< The middle one lies lower still, by this many times its height.
};

constexpr std::array layouts{
    Layout{.outer = {0, 15}, .middle = {0, 15}},
    Layout{.outer = {20, 35}, .middleHeights = {-0.8, -0.75}},
    Layout{.outer = {-80, -35}, .middleHeights = {0.35, 0.75}},
};

class Rock final : public NameEach {
public:
    explicit Rock(Game& owner) : NameEach(owner, Subject::shapes, activity, timing) {}

private:
    void buildBoard() override {
        bg_ = viewgame->addImage("images/vat/cucda.png");
        const Layout& layout = random.pick(layouts);
        std::vector<NamedColour> colours = strongColours(global);
        Cursor row{.left = -170, .gap = 30};
        for (const std::string& item : draw(shapeCount)) {
            const auto shape = viewgame->addGroup();
            addFace(shape, item, shapeFace, random.take(colours).tint);
            const double middle = of(layout.middle) + of(layout.middleHeights) * shape->height();
            shape->moveTo(row.next(shape->width()), shape_.size() == 1 ? middle : of(layout.outer));
            shape_.push_back(shape);
            addNamed(shape, item);
        }
        func.ScalseObj(viewgame);
        viewgame->moveTo(screenWidth - bg_->contentWidth() / 2, screenHeight - bg_->contentHeight() / 2);
    }

    Task playStep(Step step) override {
        const Ref<Group> shape = shape_[step.item];
        shape->toFront();
        start(flashAndSwell(shape, 0.45, 200ms));
        co_await clickAndSay(step);
        co_await func.AnimationHide(shape, {.name = Hide::pop, .time = 300ms});
    }

    void onPraiseEnded() override { func.AnimationHide(bg_, {.name = Hide::toRight}); }
    void emptyBoard() override { viewgame->removeChildren(); }

    Ref<Image> bg_; ///< The rock.
    std::vector<Ref<Group>> shape_;
};

} // namespace

void addRock(ActivityList& list) {
    addOne<Rock>(list, 5);
}

} // namespace wavora
