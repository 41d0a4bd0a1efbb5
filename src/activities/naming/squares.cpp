// Four coloured squares lie on a wooden board. The child taps a square, and it grows and pops away
// while its colour is named.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"

namespace wavora {

namespace {

constexpr ActivityValues activity{
    .titleRow = 30,
    .entrance = Show::fromBelow,
    .focus = {.style = FocusStyle::zoom2, .atReady = false},
};

constexpr Ending demonstrated{.praise = 300ms, .boardExit = BoardExit::afterPraise};

constexpr TapEachValues timing{
    .ending = Ending{.praise = 0ms, .praiseClips = 1, .boardExit = BoardExit::withPraise},
    .demonstration = {{.ending = demonstrated}, {.firstStep = 600ms, .ending = demonstrated}},
};

constexpr int squareCount = 4;
constexpr double side = 105;
constexpr PerBuild<double> pitch{side, 1.1 * side}; ///< From one square's centre to the next.
/// The outline that says "tap me", and keeps a white square apart from the wood.
constexpr Colour ink = Colour::bytes(0x33, 0x25, 0x4d);

class Squares final : public NameEach {
public:
    explicit Squares(Game& owner) : NameEach(owner, Subject::colours, activity, timing) {}

private:
    void buildBoard() override {
        const auto board = viewgame->addImage("images/vat/banggo2.png");
        board->moveTo(170, 170);
        const Point first{board->width() / 2 - 130 + side / 2, 60};
        for (const std::string& item : draw(squareCount)) {
            const bool isRight = squares_.size() % 2 == 1;
            const bool isLower = squares_.size() >= 2;
            const auto square = viewgame->addRect(
                {side, side},
                {.fill = tintOf(global, item), .stroke = ink, .strokeWidth = 2.5, .cornerRadius = 6});
            square->moveTo(first + Point{isRight ? of(pitch) : 0, isLower ? of(pitch) : 0});
            square->alpha = 0;
            squares_.push_back(square);
            addNamed(square, item);
        }
        placeBoard(of<double>({0.42, 0.5}) * screenWidth, of<double>({0.95, 0.9}), bannerOffset(30));
    }

    void showObj() override {
        for (const Ref<Rect>& square : squares_) {
            func.AnimationShow(square, {.name = Show::pop, .time = 800ms}).then([this] { handOverFocus(); });
        }
    }

    // The step doesn't wait for the name, so the next tap may come while it is still being said.
    Task playStep(Step step) override {
        const Ref<Rect> square = squares_[step.item];
        square->toFront();
        square->setScale(1); // It may still have been popping in.
        flash(square);
        co_await click();
        play(clipOf(step));
        co_await animate(square, {.scale = 1.2, .time = 200ms});
        co_await func.AnimationHide(square, {.name = Hide::pop, .time = 400ms});
    }

    void emptyBoard() override { viewgame->removeChildren(); }

    std::vector<Ref<Rect>> squares_;
};

} // namespace

void addSquares(ActivityList& list) {
    addOne<Squares>(list, 32);
}

} // namespace wavora
