// Three crabs hold up signs, each with a number, a fruit, a letter, an animal, a shape or a colour. The
// child taps a crab and hears what is on its sign, and the crab pops away.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"
#include "activities/naming/sign_crab.hpp"

#include <array>

namespace wavora {

namespace {

struct Values {
    int number;
    int titleRow;
    Subject subject;
    FaceValues face;
    double foot = 7; ///< How far below the crab's centre the picture ends.
    PerBuild<double> swell;
    double touchX = 0.43; ///< The board's place, in screen widths...
    double touchRise;     ///< ...and in board heights above the foot of the screen.
    bool mayEnterFromBelow = false;
    bool tvMarksFront = false; ///< The focus outlines the tinted layer, which is the larger one.
    Millis tvGap = 800ms;
    Millis tvDemonstrationPraise = 100ms;
};

constexpr std::array table{
    Values{.number = 57,
           .titleRow = 8,
           .subject = Subject::numbers,
           .face = {.scale = 0.3},
           .foot = 0,
           .swell = {0.15, 0.1},
           .touchX = 0.44,
           .touchRise = 1.057},
    Values{.number = 58,
           .titleRow = 45,
           .subject = Subject::fruits,
           .face = {.scale = 0.65},
           .swell = {0.2, 0.15},
           .touchRise = 1.055},
    Values{.number = 59,
           .titleRow = 46,
           .subject = Subject::letters,
           .face = {.scale = 0.32},
           .swell = {0.15, 0.1},
           .touchRise = 1.06},
    Values{.number = 60,
           .titleRow = 12,
           .subject = Subject::animals,
           .face = {.scale = 0.65},
           .swell = 0.15,
           .touchRise = 1.06},
    Values{.number = 61,
           .titleRow = 37,
           .subject = Subject::shapes,
           .face = {.scale = 0.5, .frontScale = 0.5},
           .swell = {0.15, 0.1},
           .touchRise = 1.055,
           .mayEnterFromBelow = true,
           .tvGap = 600ms,
           .tvDemonstrationPraise = 200ms},
    Values{.number = 62,
           .titleRow = 16,
           .subject = Subject::colours,
           .face = {.scale = 0.5, .frontScale = 0.8},
           .foot = -5,
           .swell = 0.2,
           .touchRise = 1.06,
           .mayEnterFromBelow = true,
           .tvMarksFront = true,
           .tvGap = 600ms,
           .tvDemonstrationPraise = 200ms},
};

constexpr int crabCount = 3;
constexpr PerBuild<Millis> swellTime{300ms, 200ms};

struct Place {
    int column = 0;     ///< Columns are half a crab and a gap apart, so neighbours overlap.
    double heights = 0; ///< Below the layout's base line, in crab heights...
    double gap = 0;     ///< ...and this much more.
};

struct Layout {
    double base = 0;
    std::array<Place, crabCount> places;
};

constexpr std::array layouts{
    Layout{screenCentre.y - 170, {{{0}, {1, 1, 5}, {2}}}},        // The middle one below.
    Layout{screenCentre.y + 25, {{{0}, {1, -1, -5}, {2}}}},       // The middle one above.
    Layout{screenCentre.y - 70, {{{0, -0.5}, {0, 0.5}, {2}}}},    // Two on the left.
    Layout{screenCentre.y + 25, {{{0, -0.5}, {2, -1, -5}, {2}}}}, // Two on the right.
};

ActivityValues activityOf(const Values& values, Random& random) {
    const bool isFromBelow = values.mayEnterFromBelow && random.between(0, 1) == 0;
    return {.titleRow = values.titleRow,
            .entrance = isFromBelow ? Show::fromBelow : Show::fromRight,
            .focus = {.style = FocusStyle::border, .atReady = false}};
}

TapEachValues timingOf(const Values& values) {
    return {
        .ending = Ending{.praise = 500ms},
        .demonstration = {{.gap = 800ms, .ending = {.cheer = -300ms, .praise = 300ms}},
                          {.firstStep = 600ms,
                           .gap = values.tvGap,
                           .ending = {.cheer = -300ms, .praise = values.tvDemonstrationPraise}}},
    };
}

class CrabSigns final : public NameEach {
public:
    CrabSigns(Game& owner, const Values& values)
        : NameEach(owner, values.subject, activityOf(values, owner.engine.random), timingOf(values)),
          values_(values) {}

private:
    void buildBoard() override {
        const Millis loopTime = drawLoopTime();
        const Layout& layout = random.pick(layouts);
        const Colour shapeTint = random.pick(strongColours(global)).tint;
        for (const std::string& item : draw(crabCount)) {
            const auto group = viewgame->addGroup();
            addSignCrab(*group, {1, 2, 1}, loopTime)->setScale(0.9);
            const Face face = addFace(group, item, values_.face, shapeTint);
            face.standOn(values_.foot);
            face.hide();

            const Place& place = layout.places.at(signs_.size());
            const double halfWidth = group->width() / 2;
            group->moveTo(-150 + halfWidth + place.column * (halfWidth + 30),
                          layout.base + place.heights * group->height() + place.gap);
            signs_.push_back(face);
            addNamed(of<Ref<Node>>({group, values_.tvMarksFront ? face.front() : face.voc()}), item);
        }
        placeBoard(of<double>({values_.touchX, 0.5}) * screenWidth, of<double>({values_.touchRise, 0.95}),
                   bannerOffset(30));
    }

    void showObj() override {
        for (const Face& sign : signs_) {
            popIn(sign).then([this] { handOverFocus(); });
        }
    }

    Task playStep(Step step) override {
        const Face& sign = signs_[step.item];
        stress(sign, {.by = of(values_.swell), .time = of(swellTime)});
        co_await clickAndSay(step);
        co_await popOut(sign.holder);
    }

    const Values& values_;
    std::vector<Face> signs_; ///< What is on each, held by its crab.
};

} // namespace

void addCrabSigns(ActivityList& list) {
    addRows<CrabSigns>(list, table);
}

} // namespace wavora
