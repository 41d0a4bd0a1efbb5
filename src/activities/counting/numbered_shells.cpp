// Three half-shells on a board hold different amounts of pearls, and below them one closed shell after
// another turns up with a numeral. Tapped, it says its number and flies onto that many pearls.

#include "activities/counting/counting.hpp"
#include "activities/cursor.hpp"
#include "activities/subject.hpp"
#include "activities/tap_each.hpp"

namespace wavora {

namespace {

// Runs a matching round in which the closed shells are offered one at a time. buildBoard creates
// three items, reverses them and registers them in that order, so a step's item number is also an
// index into number_. popIn reveals the half-shells with their pearls, then the first closed
// shell, and hands over the focus. After that each playStep says the number, schedules the next
// shell through offerNext and flies the current one to its place. The flag isShellTappedOnTv_
// carries the kind of the latest tap from playStep to finish, which picks the ending by it.
constexpr int shellCount = 3;
constexpr PerBuild<double> boardY{0.2 * screenHeight, screenCentre.y - 130};
constexpr PerBuild<double> halfShellY{10, 45};
constexpr PerBuild<double> waitingY{screenCentre.y, screenCentre.y + 50};
constexpr double numeralLift = 20; ///< Above its shell's centre.
constexpr double numeralScale = 0.4;
constexpr Millis flightTime = 300ms;

// Whatever the timing, these endings have the board leave by rising once the praise is over.
constexpr Ending risingAfter(Millis praise, Millis cheer = 0ms, double praiseClips = 0) {
    return {.cheer = cheer,
            .praise = praise,
            .praiseClips = praiseClips,
            .boardExit = BoardExit::afterPraise,
            .exit = Hide::rise};
}

constexpr Ending endingByClip = risingAfter(0ms, 0ms, 1);
constexpr Ending demonstratedEnding = risingAfter(300ms, -500ms);

class NumberedShells final : public TapEach {
public:
    explicit NumberedShells(Game& owner)
        : TapEach(owner,
                  {.titleRow = 17,
                   .titleSize = {23, 29},
                   .entrance = Show::fromAbove,
                   .readyDelay = 1500ms,
                   .focus = {.atReady = false}},
                  {.ending = {endingByClip, risingAfter(500ms)},
                   .demonstration = {{.firstStep = 200ms, .gap = 700ms, .ending = demonstratedEnding},
                                     {.firstStep = 600ms, .gap = 700ms, .ending = demonstratedEnding}}}) {}

private:
    struct Item {
        std::string amount;
        Ref<Image> bgVoso;    ///< The open half-shell.
        Ref<Image> bgNumber;  ///< The pearls in it.
        Ref<Image> voso;      ///< The closed shell.
        Ref<Image> sndLetter; ///< The numeral on it.
    };

    void buildBoard() override {
        const auto bg = viewgame->addImage("images/vat/banggo1.png");
        // The row starts 55 in from half the backing's width: a backing 600 wide gives 55 - 300 =
        // -245.
        Cursor row{.left = 55 - bg->width() / 2, .gap = 65};
        for (const std::string& amount : drawNames(Subject::numbers, shellCount, global, random)) {
            number_.push_back(buildItem(amount, row));
        }
        // Has to come before the items are registered, or step.item would lead to the wrong entry
        // of number_.
        std::ranges::reverse(number_);
        for (const Item& item : number_) {
            addItem(item.sndLetter, nameClip(Subject::numbers, item.amount));
            // Makes the closed shell respond as well as its numeral; playStep tells the two apart
            // by isOnSecondPart.
            addSecondPart(item.voso);
        }
        func.ScalseObj(viewgame);
        viewgame->moveTo(screenCentre.x, of(boardY) + bannerOffset(30));
    }

    Item buildItem(const std::string& amount, Cursor& row) {
        const auto group = viewgame->addGroup();
        // Braced initialisers are evaluated in order, so the half-shell joins the group first and
        // the numeral last.
        Item item{.amount = amount,
                  .bgVoso = group->addImage("images/vat/nuavoso.png", 0.7),
                  .bgNumber = group->addImage("images/vat/dot" + amount + ".png", 0.7),
                  .voso = group->addImage("images/vat/voso2.png", 1.1),
                  .sndLetter = group->addImage(pictureOf(Subject::numbers, amount), numeralScale)};
        item.bgVoso->moveTo(row.next(item.bgVoso->contentWidth()), of(halfShellY));
        item.bgNumber->moveTo(item.bgVoso->x, item.bgVoso->y + 5);
        // Only y is set: the closed shells don't get a place in the row, but wait at one common
        // spot and show up there in turn.
        item.voso->y = of(waitingY);
        item.sndLetter->y = item.voso->y - numeralLift;
        item.sndLetter->isVisible = !isTv; // Being transparent doesn't keep the focus away.
        for (const Ref<Node>& part : group->children()) {
            part->alpha = 0;
        }
        return item;
    }

    // The focus goes to the numerals, not to the shells under them, in the order in which they are
    // offered.
    std::vector<Ref<Node>> focusParts() const override {
        std::vector<Ref<Node>> numerals(number_.size());
        std::ranges::transform(number_, numerals.begin(), &Item::sndLetter);
        return numerals;
    }

    void showObj() override { start(popIn()); }

    Task popIn() {
        for (const Item& item : number_) {
            func.AnimationShow(item.bgVoso, {.name = Show::pop, .time = 800ms});
            func.AnimationShow(item.bgNumber, {.name = Show::pop, .time = 800ms});
        }
        co_await wait(800ms);

        const Item& first = number_.front();
        func.AnimationShow(first.sndLetter, {.name = Show::pop, .time = 500ms});
        co_await func.AnimationShow(first.voso, {.name = Show::pop, .time = 500ms});
        // Must precede handOverFocus, since on TV the numeral has been invisible until now and
        // couldn't take the focus.
        first.sndLetter->isVisible = true;
        handOverFocus();
    }

    Task playStep(Step step) override {
        const Item& item = number_[step.item];
        flash(item.sndLetter);
        item.sndLetter->setScale(numeralScale); // Input opens just before the first one has popped in.

        // Set anew at each step, so that a tap on an earlier shell doesn't affect this one.
        isShellTappedOnTv_ = isTv && step.isOnSecondPart;
        if (isShellTappedOnTv_) {
            // The clip isn't awaited here: the next shell turns up after 300ms and this one takes
            // off after 400ms, even if the number is still being said. In the other branch both
            // wait for clickAndSay.
            play(clipOf(step));
            offerNext(step, 300ms);
            co_await wait(400ms);
        } else {
            co_await clickAndSay(step);
            offerNext(step, step.isDemonstration ? 100ms : 200ms);
        }

        // All parts of an item share one group, so the half-shell's position can serve directly as
        // the target. With it at y 45, the shell lands at 45 and the numeral at 45 - 20 = 25,
        // which keeps the lift that buildItem gave it.
        const Point landing = item.bgVoso->position();
        animate(item.voso, {.x = landing.x, .y = landing.y, .time = flightTime});
        // Both flights take equally long, so awaiting this one covers the shell's too.
        co_await animate(item.sndLetter, {.x = landing.x, .y = landing.y - numeralLift, .time = flightTime});
        item.bgVoso->alpha = 0;
        // After a tap the pearls go for good; in a demonstration they stay on the board.
        if (!step.isDemonstration) {
            item.bgNumber.remove();
        }
    }

    void offerNext(const Step& step, Millis delay) {
        // The last step has no successor, and item + 1 would then run past the end of number_.
        if (!step.isLast) {
            // Holds a reference into number_ until the delay is over, so the vector mustn't grow
            // or be reordered once buildBoard is done.
            after(delay, [&next = number_[step.item + 1]] {
                next.voso->alpha = 1;
                next.sndLetter->alpha = 1;
                next.sndLetter->isVisible = true;
            });
        }
    }

    // Overrides the ending only if the round ended in a tap and that tap was on a shell on TV;
    // otherwise the given one passes through, as both times do in either case.
    Task finish(Ending ending, Millis lastClip, Millis endsIn) override {
        const bool isAfterTap = state() == State::step;
        return complete(isAfterTap && isShellTappedOnTv_ ? endingByClip : ending, lastClip, endsIn);
    }

    void emptyBoard() override { viewgame->alpha = 0; }

    std::vector<Item> number_; ///< In the order in which they are offered: from right to left.
    /// Of the latest step. Only a pointer can do that, and it goes without the click.
    bool isShellTappedOnTv_ = false;
};

} // namespace

void addNumberedShells(ActivityList& list) {
    addOne<NumberedShells>(list, 17);
}

} // namespace wavora
