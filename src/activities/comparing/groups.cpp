// Two bubbles hold different amounts of the same thing. The child taps each and hears whether it has
// more or less.

#include "activities/comparing/comparing.hpp"
#include "activities/cursor.hpp"
#include "activities/subject.hpp"
#include "activities/tap_each.hpp"

#include <array>

namespace wavora {

namespace {

// With `atReady` off, `showObj` has to hand over the focus itself.
constexpr ActivityValues activity{
    .titleRow = 28,
    .entrance = Show::fromAbove,
    .focus = {.style = FocusStyle::zoom2, .atReady = false},
};

// After a last word of 900 ms, the praise comes 900 ms after the last step in the touch build, but
// 500 ms after it on TV, where the step has already waited for the word.
constexpr TapEachValues pace{
    // In the touch build the cheer comes as the last word ends.
    .ending = {{.cheer = std::nullopt, .praise = 0ms, .praiseClips = 1}, {.praise = 500ms}},
    .demonstration = {{.gap = 800ms, .ending = {.cheer = -300ms, .praise = 0ms}},
                      {.firstStep = 600ms, .gap = 500ms, .ending = {.cheer = -300ms, .praise = 300ms}}},
    .stepsMoveFocus = true,
};

// Both the largest amount and the size of the tables, so raising it calls for a new row in each.
constexpr std::size_t most = 9;

/// Where the pictures lie in a bubble: row n holds the places of n pictures.
using Places = std::array<std::array<Point, most>, most>;

// clang-format off
constexpr Places leftPlaces{{
    {{{-70, 241}}},
    {{{-120, 240}, {0, 240}}},
    {{{-130, 260}, {-65, 195}, {0, 260}}},
    {{{-130, 185}, {0, 185}, {-130, 275}, {0, 275}}},
    {{{-130, 185}, {0, 185}, {-130, 280}, {0, 280}, {-70, 235}}},
    {{{-120, 160}, {-10, 160}, {-120, 225}, {-10, 225}, {-120, 290}, {-10, 290}}},
    {{{-120, 160}, {-10, 160}, {-155, 225}, {-70, 225}, {15, 225}, {-120, 290}, {-10, 290}}},
    {{{-120, 155}, {-10, 155}, {-155, 212}, {-70, 212}, {15, 212}, {-120, 271}, {-10, 271}, {-70, 320}}},
    {{{-110, 145}, {-25, 145}, {-155, 200}, {-70, 200}, {15, 200}, {-120, 255}, {-10, 255}, {-115, 310},
      {-25, 310}}},
}};
// Here as in `leftPlaces`, a row with fewer than nine places is filled up with default points.
// `at` doesn't reject those, so row n must list all its n places.
constexpr Places rightPlaces{{
    {{{230, 241}}},
    {{{190, 240}, {310, 240}}},
    {{{180, 260}, {230, 195}, {300, 260}}},
    {{{180, 185}, {310, 185}, {180, 275}, {310, 275}}},
    {{{180, 185}, {310, 185}, {180, 280}, {310, 280}, {245, 235}}},
    {{{190, 160}, {300, 160}, {190, 225}, {300, 225}, {190, 290}, {300, 290}}},
    {{{190, 160}, {300, 160}, {155, 225}, {240, 225}, {325, 225}, {190, 290}, {300, 290}}},
    {{{190, 155}, {300, 155}, {155, 212}, {240, 212}, {325, 212}, {190, 271}, {300, 271}, {240, 320}}},
    {{{190, 145}, {300, 145}, {155, 200}, {240, 200}, {325, 200}, {190, 255}, {300, 255}, {200, 310},
      {290, 310}}},
}};
// clang-format on

class Groups final : public TapEach {
public:
    explicit Groups(Game& owner) : TapEach(owner, activity, pace) {}

private:
    void buildBoard() override {
        std::vector<std::size_t> amounts{1, 2, 3, 4, 5, 6, 7, 8, most};
        // Taking an amount removes it from the list, so the two can't be equal: after a 4 on the
        // left, the right draws from the other eight.
        const std::size_t left = random.take(amounts);
        const std::size_t right = random.take(amounts);
        // Drawn once for both bubbles, so that they differ only in amount.
        const std::string picture = drawShellOrFruit(global, random);
        addBubble(picture, leftPlaces, left, right);
        addBubble(picture, rightPlaces, right, left);

        viewgame->setScale(0.8);
        // Corrects the board as a whole, which is why the bubbles and pictures get no correction
        // of their own.
        func.ScalseObj(viewgame);
        viewgame->moveTo(screenCentre.x, (isTv ? 0 : -30) + bannerOffset(30));
    }

    // Adds one bubble with its pictures and arms it. The left one has to come first, as `cursor_`
    // moves on with each call.
    void addBubble(const std::string& picture, const Places& places, std::size_t amount,
                   std::size_t otherAmount) {
        const auto item = viewgame->addGroup();
        const auto ruong = item->addImage("images/vat/bongcompare.png", 0.7); // The bubble.
        const double height = ruong->contentHeight();
        ruong->moveTo(cursor_.next(ruong->contentWidth()), screenHeight - height / 2);

        for (std::size_t i = 0; i < amount; ++i) {
            const auto voso = item->addImage(picture, 0.5);
            // Only the height follows the bubble: in one 400 high, a place at 241 ends up 360 -
            // 241 = 119 above the bubble's own position. The table's x is used as it is, hence a
            // table for each side, and moving the bubbles sideways means changing both.
            voso->moveTo(places.at(amount - 1).at(i) + Point{0, ruong->y - 0.9 * height});
            voso->alpha = 0.8;
        }
        item->alpha = 0;
        number_.push_back(item);
        // Equal amounts would count as less, but `buildBoard` rules them out. The order of the
        // calls matches `number_`, which `step.item` indexes.
        addItem(isTv ? Ref<Node>(ruong) : item,
                amount > otherAmount ? "compare/groupmore" : "compare/groupless");
    }

    // Both bubbles enter together, and what follows waits for each one's own entrance to end.
    void showObj() override {
        for (const Ref<Group>& item : number_) {
            func.AnimationShow(item, {.name = Show::fromBelow, .time = 400ms}).then([this, item] {
                if (isTv) {
                    handOverFocus();
                } else {
                    func.effect(item);
                }
            });
        }
    }

    Task playStep(Step step) override { return isTv ? sayThenRise(step) : sayWhileRising(step); }

    // Input opens as the rise ends, so the two words may overlap.
    Task sayWhileRising(Step step) {
        const Ref<Group> item = number_[step.item];
        // Stops an entrance or effect that is still running, so that neither goes on alongside the
        // rise.
        item->cancelAnimations();
        item->alpha = 1; // It may still have been fading in.
        co_await click();
        sayAndCheer(step);
        co_await rise(item);
    }

    // The word is heard to its end before the bubble rises. After a tap the focus moves on before
    // the rise, in a demonstration only after it.
    Task sayThenRise(Step step) {
        const Ref<Group> item = number_[step.item];
        flash(item);
        co_await clickAndSay(step);
        if (!step.isDemonstration) {
            focusNext();
        }
        co_await rise(item);
        if (step.isDemonstration) {
            focusNext();
        }
    }

    Action rise(const Ref<Group>& item) {
        // The lift counts from where the bubble is now, so a second call would raise it by another
        // 100, while the scale of 0.7 is absolute.
        return animate(item, {.y = item->y - 100, .scale = 0.7, .time = 400ms});
    }

    // The endings above leave `boardExit` at `never`, so the board is hidden here once the praise
    // is over.
    void onPraiseEnded() override { viewgame->alpha = 0; }
    void emptyBoard() override { viewgame->removeChildren(); }

    // A member and not a local, because the second bubble's place continues from the first one's.
    Cursor cursor_{.left = -200, .gap = 50};
    std::vector<Ref<Group>> number_;
};

} // namespace

void addGroups(ActivityList& list) {
    addOne<Groups>(list, 29);
}

} // namespace wavora
