// A crab, a pearl or a starfish holds one big numeral. A tap has it said and then counted out, while a
// row of that many pictures, or of the numerals up to it, fills above it.

#include "activities/activity.hpp"
#include "activities/counting/counting.hpp"
#include "activities/counting/numbers.hpp"
#include "activities/cursor.hpp"

#include <array>

namespace wavora {

namespace {

// Teaches one number, from a row's lowest up to ten. The two rows of the table drive the same
// activity: one counts with pictures, the other with numerals. buildBoard sets the numeral on its
// holder and has buildRow lay out the counting row, still transparent, as a separate group of the
// view. A tap runs autoPlay, which says the number, counts the row member by member and then
// completes with the configured ending. Because the row isn't part of the board, the praise hooks
// must send it away themselves.
enum class Row { pictures, numerals };

struct Values {
    int number;
    ActivityValues activity;
    int lowest; ///< Of the numbers that it teaches.
    PerBuild<double> boardY;
    double withBanner = 0; ///< How much lower the board then stands.
    Row row;
    double rowX;
    double rowScale;
    double rowGap;
    PerBuild<Show> reveal; ///< How each member of the row appears.
    Millis countGap;       ///< The silence after each number of the count.
    PerBuild<Ending> ending;
};

// The exit set here serves twice: complete receives it with the ending, and slideRowOut reads it
// for the counting row.
constexpr Ending slidingOut(Millis praise, BoardExit when) {
    return {.praise = praise, .boardExit = when, .exit = Hide::toRight};
}

constexpr std::array table{
    Values{
        .number = 4,
        .activity = {.titleRow = 4, .titleSize = {36, 42}, .focus = {.style = FocusStyle::zoom2}},
        .lowest = 0,
        .boardY = {270, 310},
        .withBanner = 50,
        .row = Row::pictures,
        .rowX = 400,
        .rowScale = 0.4,
        .rowGap = 20,
        .reveal = {Show::fromAbove, Show::fade},
        .countGap = 0ms,
        .ending = slidingOut(500ms, BoardExit::afterPraise),
    },
    Values{
        .number = 56,
        .activity = {.titleRow = 4,
                     .demonstrationDelay = 500ms,
                     .focus = {.style = FocusStyle::border, .atReady = false}},
        .lowest = 2,
        .boardY = {290, 310},
        .row = Row::numerals,
        .rowX = 390,
        .rowScale = 0.25,
        .rowGap = 10,
        .reveal = Show::fade,
        .countGap = 100ms,
        .ending = {slidingOut(500ms, BoardExit::afterPraise), slidingOut(300ms, BoardExit::withPraise)},
    },
};

struct Holder {
    const char* picture;
    double scale = 1;
    double y = 0;
    Point numeral;
    bool hasClaws = false;
};

constexpr std::array holders{
    Holder{.picture = "images/vat/concua.png", .y = 20, .numeral = {5, -90}, .hasClaws = true},
    Holder{.picture = "images/vat/ngoctrai.png"},
    Holder{.picture = "images/vat/saobien.png", .scale = 0.9, .numeral = {0, -50}},
};

constexpr double rowY = 110;

class BigNumber final : public Activity {
public:
    // The values are kept by reference, so they must outlive the activity; the table has static
    // storage. With a lowest of 0 the number may be 0, and then the row is empty and countOut has
    // nothing to do.
    BigNumber(Game& owner, const Values& values)
        : Activity(owner, values.activity), values_(values),
          number_(random.between(values.lowest, highestNumber)) {}

private:
    bool hasPictures() const { return values_.row == Row::pictures; }

    void buildBoard() override {
        const Holder& holder = random.pick(holders);
        viewgame->addImage(holder.picture, holder.scale)->y = holder.y;
        let_ = viewgame->addImage(numeralPicture(number_), 0.5);
        let_->moveTo(holder.numeral);
        if (holder.hasClaws) {
            viewgame->addImage("images/vat/cangcua.png")->moveTo(5, -30);
        }
        // Centring takes in the children present, so the holder, the numeral and any claws have to
        // be added before it.
        viewgame->centreOnChildren();
        func.ScalseObj(viewgame);
        // At the default of 0 bannerOffset isn't asked at all; the picture row passes it 50.
        const double offset = values_.withBanner > 0 ? bannerOffset(values_.withBanner) : 0;
        viewgame->moveTo(screenCentre.x, of(values_.boardY) + offset);
        // On TV the numeral alone is armed, elsewhere the whole board. The conversion gives both
        // branches one type.
        arm(isTv ? Ref<Node>(let_) : viewgame, [this] { return autoPlay(); });
        buildRow();
    }

    // Picks the kind first and then a member of its pool, so the sizes of the pools don't sway
    // which kind comes up.
    std::string drawFruitOrAnimal() {
        const Subject subject = random.between(0, 1) == 0 ? Subject::fruits : Subject::animals;
        return pictureOf(subject, random.pick(poolOf(subject, global, random)));
    }

    void buildRow() {
        // Drawn once, before the loop, so that the row repeats a single picture.
        const std::string thing = hasPictures() ? drawFruitOrAnimal() : "";
        groupSo_ = view->addGroup();
        Cursor row{.gap = values_.rowGap};
        // Members join the group in counting order, and countOut relies on that: for 3 in numerals
        // they are 1, 2 and 3.
        for (int count = 1; count <= number_; ++count) {
            const auto member =
                groupSo_->addImage(hasPictures() ? thing : numeralPicture(count), values_.rowScale);
            member->x = row.next(member->contentWidth());
            member->alpha = 0;
        }
        groupSo_->centreOnChildren();
        groupSo_->moveTo(values_.rowX, rowY);
        if (!hasPictures()) {
            func.ScalseObj(groupSo_);
        }
    }

    void showObj() override {
        func.effect(viewgame);
        if (!values_.activity.focus.atReady) {
            handOverFocus();
        }
    }

    /// A tap and the demonstration tell the same story.
    Task autoPlay() override {
        co_await sayNumber();
        if (hasPictures()) {
            // The members are still transparent, so they come into view only as countOut reveals
            // them.
            co_await func.AnimationShow(groupSo_, {.name = Show::fromAbove});
            co_await wait(400ms);
        } else {
            focusAt(0);
            co_await wait(300ms);
        }
        co_await countOut();
        co_await complete(of(values_.ending));
    }

    Task sayNumber() {
        // On TV the numeral row clicks first, then flashes and pauses 100ms; in the other cases
        // the flash starts first and the click follows.
        const bool clicksFirst = isTv && !hasPictures();
        if (clicksFirst) {
            co_await click();
        }
        viewgame->cancelAnimations();
        flash(let_);
        if (clicksFirst) {
            co_await wait(100ms);
        } else {
            co_await click();
        }
        co_await play(numberClip(number_));
    }

    Task countOut() {
        int count = 0;
        for (const Ref<Node>& member : groupSo_->children()) {
            // Not awaited, so that a member appears while its number is being said; the clip and
            // the gap after it set the pace.
            func.AnimationShow(member, {.name = of(values_.reveal)});
            // The count is raised before the comparison, so for 3 the big numeral flashes again
            // with the third member.
            if (++count == number_) {
                flash(let_);
            }
            co_await play(numberClip(count));
            co_await wait(values_.countGap);
        }
    }

    void onPraise() override { slideRowOut(BoardExit::withPraise); }
    void onPraiseEnded() override { slideRowOut(BoardExit::afterPraise); }

    /// The row leaves with the board.
    void slideRowOut(BoardExit now) {
        // Both praise hooks come here, and only the one that matches the ending acts. With
        // afterPraise, the call from onPraise does nothing and the one from onPraiseEnded hides
        // the row.
        if (const Ending ending = of(values_.ending); ending.boardExit == now) {
            func.AnimationHide(groupSo_, {.name = ending.exit});
        }
    }

    void emptyBoard() override {
        // The row hangs from the view, so removing the board's children doesn't touch it.
        if (hasPictures()) {
            viewgame->removeChildren();
        } else {
            Activity::emptyBoard();
        }
    }

    const Values& values_;
    const int number_;
    Ref<Image> let_;     ///< The big numeral.
    Ref<Group> groupSo_; ///< The counting row, which stands apart from the board.
};

} // namespace

void addBigNumber(ActivityList& list) {
    addRows<BigNumber>(list, table);
}

} // namespace wavora
