// Two big crabs each hold up a number. The child taps a crab and hears the number, and the crab rises
// with it.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"
#include "activities/naming/sign_crab.hpp"

namespace wavora {

namespace {

// Sets up a board of two pieces that start unseen and slide in together. buildBoard fills crabs_
// in the order of registration, which playStep relies on when it uses the step's item number as an
// index. showObj starts the slides and hands over the focus as they end, yet a step may begin
// earlier, so playStep first puts its crab and number in their final places.
constexpr ActivityValues activity{
    .titleRow = 23,
    .entrance = Show::fromAbove,
    .focus = {.style = FocusStyle::border, .atReady = false},
};

constexpr TapEachValues timing{
    .ending = Ending{.praise = 500ms},
    .demonstration = {{.gap = 800ms, .ending = {.praise = 300ms}},
                      {.firstStep = 600ms, .gap = 800ms, .ending = {.praise = 300ms}}},
};

constexpr int crabCount = 2;
// On TV the swell is by 0, so the number doesn't grow there.
constexpr PerBuild<Swell> swelling{{.by = 0.1, .time = 300ms}, {.by = 0}};
constexpr AnimationOptions<Show> slideIn{.name = Show::fromRight, .time = 800ms};

class TwoCrabs final : public NameEach {
public:
    explicit TwoCrabs(Game& owner) : NameEach(owner, Subject::numbers, activity, timing) {}

private:
    struct Crab {
        Ref<Sprite> consua; ///< The crab with its sign.
        Face letter;        ///< The number.
    };

    void buildBoard() override {
        Cursor row{.left = -170, .gap = 70};
        for (const std::string& item : draw(crabCount)) {
            const auto group = viewgame->addGroup();
            const auto consua = addSignCrab(*group, {1, 2}, 2000ms);
            consua->alpha = 0;
            group->x = row.next(group->width());
            const Face letter = addFace(group, item, {.scale = 0.4});
            letter.standOn(10);
            letter.hide();
            crabs_.push_back({consua, letter});
            addNamed(of<Ref<Node>>({group, letter.voc()}), item);
        }
        placeBoard(of<double>({0.45, 0.5}) * screenWidth, of<double>({1, 0.6}), bannerOffset(30));
    }

    void showObj() override {
        for (const Crab& crab : crabs_) {
            func.AnimationShow(crab.consua, slideIn);
            // Attached to each crab's slide, so handOverFocus may be called twice.
            func.AnimationShow(crab.letter.voc(), slideIn).then([this] { handOverFocus(); });
        }
    }

    Task playStep(Step step) override {
        const Crab& crab = crabs_[step.item];
        // Has to come before the swell, because it cancels animations on the number and could end
        // that one too.
        endSlide(crab);
        stress(crab.letter, of(swelling));
        co_await clickAndSay(step);
        co_await animate(crab.letter.holder, {.y = -100, .time = 300ms});
    }

    /// Input opens while the crabs still slide in, and the flash would stop a number beside its sign.
    static void endSlide(const Crab& crab) {
        // Covers the crab and its number alike. The cancel comes first, so that a running slide
        // can't overwrite the values set after it.
        for (const Ref<Node>& part : crab.letter.holder->children()) {
            part->cancelAnimations();
            part->x = 0;
            part->alpha = 1;
        }
    }

    // Hides the whole board at once, without an animation; the pieces stay in it until emptyBoard
    // removes them.
    void onPraiseEnded() override { viewgame->alpha = 0; }
    void emptyBoard() override { viewgame->removeChildren(); }

    std::vector<Crab> crabs_;
};

} // namespace

void addTwoCrabs(ActivityList& list) {
    addOne<TwoCrabs>(list, 27);
}

} // namespace wavora
