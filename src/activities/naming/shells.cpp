// Three open shells bob in a row, each holding a letter, a number, a fruit, an animal, a shape or a
// colour. The child taps a shell and hears the name; the picture pops out and the shell closes.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"

#include <array>

namespace wavora {

namespace {

// Runs six naming activities from one table, whose rows differ in subject, picture, swell and
// timing. buildBoard fills shells_ in the order in which it registers the shells, showObj sets
// them moving and hands over the focus, and playStep finds its shell by the step's item number. A
// step ends soon after the spoken name; the closing of the shell, and usually the move of the
// focus, hang on the end of the picture's pop.
struct Values {
    int number;
    int titleRow;
    Subject subject;
    FaceValues face;
    PerBuild<double> left{-170, -150}; ///< Of the first shell, on the board.
    // For the child's taps; the demonstration has its own below. In each pair the touch build
    // comes first, so row 41 swells by 0.15 in 300ms on touch and by 0.1 in 200ms on TV.
    PerBuild<Swell> swell;
    PerBuild<Swell> demonstrationSwell;
    bool cheersOnTouch = false;  ///< After the last tap. On TV she always does.
    bool tvFocusHurries = false; ///< After a tap it moves on as the name ends, not when the picture is gone.
    PerBuild<Millis> praise;     ///< In the touch build the last name's length comes on top.
    // There is no touch counterpart, because timingOf gives that build 800ms for every row.
    Millis tvGap;
    Millis demonstrationCheer;
    PerBuild<Millis> demonstrationPraise = 100ms;
};

constexpr std::array table{
    Values{.number = 41,
           .titleRow = 24,
           .subject = Subject::letters,
           .face = {.scale = 0.4},
           .left = -170,
           .swell = {{0.15, 300ms}, {0.1, 200ms}},
           .demonstrationSwell = {{0.15, 300ms}, {0.1, 200ms}},
           .cheersOnTouch = true,
           .tvFocusHurries = true,
           .praise = {200ms, 700ms},
           .tvGap = 500ms,
           .demonstrationCheer = -300ms},
    Values{.number = 42,
           .titleRow = 23,
           .subject = Subject::numbers,
           .face = {.scale = 0.4},
           .swell = Swell{0.15, 300ms},
           .demonstrationSwell = {{0.15, 300ms}, {0.1, 200ms}},
           .praise = {200ms, 700ms},
           .tvGap = 600ms,
           .demonstrationCheer = -300ms},
    Values{.number = 43,
           .titleRow = 35,
           .subject = Subject::fruits,
           .face = {.scale = 0.6},
           .swell = Swell{0.3, 300ms},
           .demonstrationSwell = {{0.3, 300ms}, {0.3, 200ms}},
           .praise = {100ms, 500ms},
           .tvGap = 600ms,
           .demonstrationCheer = -300ms,
           .demonstrationPraise = {100ms, 200ms}},
    Values{.number = 44,
           .titleRow = 36,
           .subject = Subject::animals,
           .face = {.scale = 0.7},
           .swell = {{0.3, 300ms}, {0.3, 200ms}},
           .demonstrationSwell = Swell{0.3, 300ms},
           .praise = {100ms, 500ms},
           .tvGap = 600ms,
           .demonstrationCheer = -100ms,
           .demonstrationPraise = {100ms, 200ms}},
    Values{.number = 45,
           .titleRow = 37,
           .subject = Subject::shapes,
           .face = {.scale = 0.5, .frontScale = 0.48, .hasRim = false},
           .swell = {{0.25, 300ms}, {0.2, 200ms}},
           .demonstrationSwell = Swell{0.25, 300ms},
           .praise = {100ms, 500ms},
           .tvGap = 800ms,
           .demonstrationCheer = -100ms},
    Values{.number = 46,
           .titleRow = 16,
           .subject = Subject::colours,
           .face = {.scale = 0.8, .frontScale = 0.8},
           .swell = {{0.3, 300ms}, {0.3, 200ms}},
           .demonstrationSwell = Swell{0.3, 300ms},
           .praise = {100ms, 700ms},
           .tvGap = 800ms,
           .demonstrationCheer = -100ms},
};

constexpr int shellCount = 3;
constexpr double shellScale = 0.7;

// Without cheersOnTouch the touch ending's cheer is nullopt, while the TV ending leaves it at its
// default. Row 42 thus has no cheer on touch and a praise value of 200ms, against 700ms on TV.
TapEachValues timingOf(const Values& values) {
    const Ending onTouch{.cheer = values.cheersOnTouch ? std::optional<Millis>(0ms) : std::nullopt,
                         .praise = values.praise.touch,
                         .praiseClips = 1,
                         .boardExit = BoardExit::withPraise};
    const auto demonstrated = [&values](Millis praise) {
        return Ending{
            .cheer = values.demonstrationCheer, .praise = praise, .boardExit = BoardExit::afterPraise};
    };
    // stepsMoveFocus goes with playStep, which calls focusNext itself on either branch.
    return {
        .ending = {onTouch, {.praise = values.praise.tv, .boardExit = BoardExit::withPraise}},
        .demonstration = {{.gap = 800ms, .ending = demonstrated(values.demonstrationPraise.touch)},
                          {.firstStep = 600ms,
                           .gap = values.tvGap,
                           .ending = demonstrated(values.demonstrationPraise.tv)}},
        .stepsMoveFocus = true,
    };
}

class Shells final : public NameEach {
public:
    // Reads the row through the parameter, since values_ isn't set until the base class has been
    // built. With atReady off, showObj has to hand over the focus.
    Shells(Game& owner, const Values& values)
        : NameEach(owner, values.subject,
                   {.titleRow = values.titleRow, .entrance = Show::fromBelow, .focus = {.atReady = false}},
                   timingOf(values)),
          values_(values) {}

private:
    struct Shell {
        Ref<Image> above; ///< Open.
        Face face;
        Ref<Image> below; ///< Closed.
    };

    void buildBoard() override {
        const Colour shapeTint = random.pick(global.color).tint;
        Cursor row{.left = of(values_.left), .gap = 30};
        for (const std::string& item : draw(shellCount)) {
            const auto group = viewgame->addGroup();
            const auto above = group->addImage("images/vat/somo.png", shellScale);
            // Measured while the group holds just the open shell, so the spacing doesn't depend on
            // the size of the picture.
            group->x = row.next(group->width());
            const Face face = addFace(group, item, values_.face, shapeTint);
            const auto below = group->addImage("images/vat/sodong.png", shellScale);
            below->x = 3;
            below->alpha = 0;
            shells_.push_back({above, face, below});
            // The touch build registers the whole group, the TV build the open shell. This must
            // stay in step with the push above, as playStep uses the item number as an index into
            // shells_.
            addNamed(of<Ref<Node>>({group, above}), item);
        }
        placeBoard(of<double>({0.43, 0.5}) * screenWidth, of<double>({1.2, 0.67}), bannerOffset(20));
    }

    void showObj() override {
        for (const Shell& shell : shells_) {
            func.effect(shell.face.holder);
        }
        handOverFocus();
    }

    // The child may go on as soon as the name has been said, while the shell still closes.
    Task playStep(Step step) override {
        const Shell& shell = shells_[step.item];
        shell.face.holder->cancelAnimations();
        stress(shell.face, of(step.isDemonstration ? values_.demonstrationSwell : values_.swell));
        co_await clickAndSay(step);
        // Kept, not awaited, so that the step can end while the picture is still popping out.
        const Action emptied = popOut(shell.face);
        // Just row 41 hurries, and then only after the child's tap; its demonstration waits for
        // the pop like the other rows.
        if (values_.tvFocusHurries && !step.isDemonstration) {
            focusNext();
        } else {
            emptied.then([this] { focusNext(); });
        }
        // May run after this step has ended, so it refers to an element of shells_ and not to a
        // local copy. That holds because shells_ doesn't grow once the board is built.
        emptied.then([this, &shell] {
            func.AnimationHide(shell.above);
            func.AnimationShow(shell.below);
        });
    }

    // The row must outlive the activity; those in `table` last as long as the program.
    const Values& values_;
    std::vector<Shell> shells_;
};

} // namespace

void addShells(ActivityList& list) {
    addRows<Shells>(list, table);
}

} // namespace wavora
