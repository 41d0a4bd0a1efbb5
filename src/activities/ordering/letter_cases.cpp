// Letters show in both their cases: two pairs on starfish and pearls, or one pair below two rocks. The
// child taps a letter, hears its case and its name, and sees it take its place beside its partner.

#include "activities/cursor.hpp"
#include "activities/ordering/ordering.hpp"
#include "activities/subject.hpp"
#include "activities/tap_each.hpp"

#include <cmath>

namespace wavora {

namespace {

struct Case {
    const char* folder;
    const char* clip;

    std::string picture(const std::string& letter) const { return folder + letter + ".png"; }
};

constexpr Case uppercase{.folder = "images/alphabet/hoa/", .clip = "other/uppercase"};
constexpr Case lowercase{.folder = "images/alphabet/thuong/", .clip = "other/lowercase"};

struct Values {
    int number;
    ActivityValues activity;
    TapEachValues steps;
    Millis blinkPeriod;
    PerBuild<double> drop;        ///< Of what lies below, in heights of what it lies below.
    PerBuild<double> boardHeight; ///< Above the screen's lower edge, in its own heights.
    double bannerRoom;
};

constexpr Ending pairsDemonstrated{.cheer = -100ms, .praise = 0ms, .boardExit = BoardExit::afterPraise};

constexpr Values pairs{
    .number = 9,
    .activity = {.titleRow = 9, .titleSize = {21, 26}, .entrance = Show::fromBelow},
    .steps = {.ending = Ending{.praise = 800ms, .boardExit = BoardExit::afterPraise},
              .demonstration = {{.gap = 800ms, .ending = pairsDemonstrated},
                                {.firstStep = 600ms, .gap = 800ms, .ending = pairsDemonstrated}}},
    .blinkPeriod = 600ms,
    .drop = {1, 1.3},
    .boardHeight = {1, 0.8},
    .bannerRoom = 50,
};

constexpr Ending rocksDemonstrated(Millis praise) {
    return {.praise = praise, .boardExit = BoardExit::afterPraise, .exit = Hide::rise};
}

constexpr Values rocks{
    .number = 31,
    .activity = {.titleRow = 29, .titleSize = {28, 36}},
    .steps = {.ending = {{.boardExit = BoardExit::withPraise},
                         {.praiseClips = 1, .boardExit = BoardExit::withPraise}},
              .demonstration = {{.gap = 800ms, .ending = rocksDemonstrated(200ms)},
                                {.firstStep = 600ms, .gap = 500ms, .ending = rocksDemonstrated(100ms)}}},
    .blinkPeriod = 1000ms,
    .drop = {0.85, 1},
    .boardHeight = {0.92, 0.8},
    .bannerRoom = 30,
};

constexpr double itemGap = 100;
constexpr Millis moveTime = 200ms;

/// What both boards share: a letter blinks while its case is said.
class LetterCases : public TapEach {
public:
    LetterCases(Game& owner, const Values& values)
        : TapEach(owner, values.activity, values.steps), values_(values) {}

protected:
    void placeBoardAt(double x) { placeBoard(x, of(values_.boardHeight), bannerOffset(values_.bannerRoom)); }

    Task sayCase(const Ref<Node>& letter, const Case& itsCase, Step step) {
        const Action flashing = step.isDemonstration ? Action{} : flash(letter);
        flashing.then([this, letter] { letter->blink(values_.blinkPeriod); });
        return clickAndPlay(itsCase.clip);
    }

    static void stopBlinking(const Ref<Node>& letter) {
        letter->cancelAnimations();
        letter->alpha = 1;
    }

    Action glide(const Ref<Node>& letter, Point to) {
        return animate(letter, {.x = to.x, .y = to.y, .time = moveTime});
    }

private:
    void emptyBoard() final { viewgame->removeChildren(); }

    const Values& values_;
};

/// Capitals on starfish and small letters on pearls. Either letter of a pair brings the two together.
class LetterPairs final : public LetterCases {
public:
    explicit LetterPairs(Game& owner) : LetterCases(owner, pairs) {}

private:
    struct Pair {
        Ref<Image> uvoc; ///< The uppercase letter.
        Ref<Image> fbg;  ///< The pearl.
        Ref<Image> fvoc; ///< The lowercase letter.
        Point upperJoined;
        Point lowerJoined;
    };

    void buildBoard() override {
        Cursor cursor{.gap = itemGap};
        for (const std::string& letter : drawNames(Subject::letters, 2, global, random)) {
            addPair(letter, cursor);
        }
        placeBoardAt(screenCentre.x);
        viewgame->x -= viewgame->contentWidth() / 2;
        std::ranges::for_each(upper_, planJoin);
    }

    void addPair(const std::string& letter, Cursor& cursor) {
        const auto group = viewgame->addGroup();
        group->addImage("images/vat/saobien.png", 0.8);
        Pair pair{.uvoc = group->addImage(uppercase.picture(letter), 0.5)};
        pair.uvoc->y = -50;
        group->x = cursor.next(group->width());

        pair.fbg = group->addImage("images/vat/ngoctrai.png", 0.55);
        const double inward = upper_.empty() ? 1 : -1;
        pair.fbg->moveTo(inward * pair.fbg->contentWidth(), of(pairs.drop) * group->height());
        pair.fvoc = group->addImage(lowercase.picture(letter), 0.4);
        pair.fvoc->moveTo(pair.fbg->position());

        addItem(pair.fvoc, nameClip(Subject::letters, letter));
        addSecondPart(pair.uvoc);
        upper_.push_back(pair);
    }

    /// Measured beforehand, because on TV a letter may be in mid-pulse when its turn comes.
    static void planJoin(Pair& pair) {
        const Box upper = pair.uvoc->contentBounds();
        const Box lower = pair.fvoc->contentBounds();
        pair.upperJoined = pair.uvoc->position() - Point{upper.width() / 2, 0};
        pair.lowerJoined =
            pair.uvoc->position() + Point{(upper.width() - std::abs(upper.width() - lower.width())) / 2,
                                          std::abs(upper.height() - lower.height()) / 2};
    }

    std::vector<Ref<Node>> focusParts() const override {
        return {upper_[0].uvoc, upper_[1].uvoc, upper_[0].fvoc, upper_[1].fvoc};
    }

    Task playStep(Step step) override {
        const Pair& pair = upper_[step.item];
        if (step.isDemonstration) {
            if (!isTv) {
                flash(pair.fvoc);
            }
            co_await click();
        } else {
            const Ref<Node> tapped = step.isOnSecondPart ? pair.uvoc : pair.fvoc;
            co_await sayCase(tapped, step.isOnSecondPart ? uppercase : lowercase, step);
            co_await wait(300ms);
            stopBlinking(tapped);
        }
        co_await play(clipOf(step));

        glide(pair.uvoc, pair.upperJoined);
        co_await glide(pair.fvoc, pair.lowerJoined);
        func.AnimationHide(pair.fbg, {.name = Hide::sink});
    }

    std::vector<Pair> upper_; ///< The pairs, from left to right.
};

/// One letter in both cases, each of which hops onto the rock above it.
class LettersOnRocks final : public LetterCases {
public:
    explicit LettersOnRocks(Game& owner) : LetterCases(owner, rocks) {}

private:
    struct Item {
        Ref<Image> gocda; ///< The rock.
        Ref<Image> letter;
        Case itsCase;
        double dy = 0; ///< How far it is lowered to stand level with the other.
    };

    void buildBoard() override {
        const std::string& drawn = random.pick(global.alphabet);
        std::vector<Case> cases{uppercase, lowercase};
        Cursor cursor{.left = -10, .gap = itemGap};
        while (!cases.empty()) {
            Item item{.gocda = viewgame->addImage("images/vat/gocda.png", 0.95), .itsCase = random.take(cases)};
            item.gocda->x = cursor.next(item.gocda->contentWidth());
            item.letter = viewgame->addImage(item.itsCase.picture(drawn), 0.5);
            item.letter->moveTo(item.gocda->x, of(rocks.drop) * item.gocda->contentHeight());
            addItem(item.letter, nameClip(Subject::letters, drawn));
            number_.push_back(item);
        }
        levelLetters();
        placeBoardAt(isTv ? screenCentre.x : 0.43 * screenWidth);
    }

    void levelLetters() {
        const double tallest = std::max(number_[0].letter->contentHeight(), number_[1].letter->contentHeight());
        for (Item& item : number_) {
            item.dy = (tallest - item.letter->contentHeight()) / 2;
            item.letter->y += item.dy;
        }
    }

    Millis lengthOf(const Step& step) override {
        return duration(number_[step.item].itsCase.clip) + duration(clipOf(step));
    }

    // The TV goes on as the name starts. The touch build waits for its end, or nearly so when another
    // letter is still to come.
    Task playStep(Step step) override {
        const Item& item = number_[step.item];
        co_await sayCase(item.letter, item.itsCase, step);
        stopBlinking(item.letter);
        const Point onTop{0, item.dy - 0.7 * item.gocda->contentHeight()};
        co_await glide(item.letter, item.gocda->position() + onTop);

        play(clipOf(step));
        if (!isTv) {
            co_await wait(duration(clipOf(step)) - (step.isLast ? 0ms : 100ms));
        }
    }

    std::vector<Item> number_; ///< The items, from left to right.
};

} // namespace

void addLetterCases(ActivityList& list) {
    addOne<LetterPairs>(list, pairs.number);
    addOne<LettersOnRocks>(list, rocks.number);
}

} // namespace wavora
