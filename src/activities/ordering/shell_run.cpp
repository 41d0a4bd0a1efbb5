// Three shells hold a dimmed run of letters or numbers, and a starfish offers the next of them. The
// child sends the symbols home in order, by tapping the starfish's copy or the shell that comes next.

#include "activities/cursor.hpp"
#include "activities/ordering/ordering.hpp"
#include "activities/ordering/send_home.hpp"
#include "activities/subject.hpp"

#include <array>

namespace wavora {

namespace {

// Lays out three neighbouring names of a pool as symbols in shells, each with a second copy at the
// starfish, and handles the taps and the demonstration. tapStarfish and tapShell both lead to
// place, which flies the copy home and then either offers the next one or finishes with the
// read-back. The demonstration goes through showStep instead, but shares sayName, flyHome and
// offerAfter. shells_ and row are filled in the same order, so one item index serves both. The
// table's row and the build decide the pauses and flashes.
struct Values {
    int number;
    int titleRow;
    Subject subject;
    Names Content::* pool;
    std::size_t unreached = 0; ///< Entries at the pool's end that no run takes in.
    double scale;
    Show arrowEntrance;
    PerBuild<Millis> gap;         ///< Of the demonstration.
    PerBuild<bool> flashesAtOnce; ///< Otherwise only the demonstration flashes, and that with the name.
    Millis tvPauseAfterStarfish;  ///< Of the read-back, when the last symbol was fired on the starfish.
};

constexpr std::array table{
    Values{
        .number = 14,
        .titleRow = 14,
        .subject = Subject::letters,
        .pool = &Content::alphabet,
        .unreached = 1,
        .scale = 0.35,
        .arrowEntrance = Show::fromLeft,
        .gap = {700ms, 500ms},
        .flashesAtOnce = {true, false},
        .tvPauseAfterStarfish = 200ms,
    },
    Values{
        .number = 15,
        .titleRow = 15,
        .subject = Subject::numbers,
        .pool = &Content::number,
        .scale = 0.4,
        .arrowEntrance = Show::fromRight,
        .gap = 500ms,
        .flashesAtOnce = true,
        .tvPauseAfterStarfish = 0ms,
    },
};

// Its size sets the length of the run in buildBoard, while focusParts spells out the same three
// items by hand, so the two must change together.
constexpr std::array<std::size_t, 3> leftToRight{0, 1, 2};
constexpr PerBuild<double> shellY{35, 45};
constexpr PerBuild<double> starfishY{screenCentre.y + 40, screenCentre.y + 90};
constexpr double rowMargin = 40;
constexpr double shellGap = 125;
constexpr double dimmed = 0.7;
constexpr Millis revealStagger = 600ms;
constexpr Millis readBackPause = 200ms;
constexpr PerBuild<Millis> firstDemonstratedStep{200ms, 600ms};

/// The cheer keeps the pace of the clips.
constexpr ReadBack afterTaps(Millis pause) {
    return {.firstClip = 400ms, .pause = pause, .ending = risingAway(pause, pause + 300ms)};
}

constexpr ReadBack afterDemonstration{
    .firstClip = 100ms, .pause = readBackPause, .ending = risingAway(100ms, 500ms)};

/// An item's place is the symbol in its shell, and its piece the copy on the starfish.
class ShellRun final : public SendHome {
public:
    ShellRun(Game& owner, const Values& values)
        : SendHome(owner, {.titleRow = values.titleRow, .entrance = Show::fromAbove, .readyDelay = 3000ms}),
          values_(values) {}

private:
    struct Shell {
        Ref<Image> voso;  ///< The shell itself.
        Ref<Image> arrow; ///< To the next shell, if there is one.
    };

    void buildBoard() override {
        const Names& pool = global.*values_.pool;
        // The argument counts the possible starts: a pool of 26 with 1 unreached gives 26 - 1 - 3
        // + 1 = 23, so the last start is 22 and that run ends at index 24. The pool needs at least
        // unreached + 3 names, since this arithmetic is unsigned.
        const std::size_t first = random.index(pool.size() - values_.unreached - leftToRight.size() + 1);

        Cursor cursor{.left = rowMargin - addBoardPicture()->width() / 2, .gap = shellGap};
        // The starfish has to exist before the loop, because addSymbols places the copies by its
        // position.
        saobien_ = addUnseen("images/vat/saobien.png", 0.6, {0, of(starfishY)});
        for (const std::size_t item : leftToRight) {
            addShell(cursor, item != leftToRight.back());
            addSymbols(item, pool[first + item]);
        }
        func.ScalseObj(viewgame);
        hangBoard(of(usualBoardY));
    }

    Ref<Image> addUnseen(const std::string& path, double scale, Point place) const {
        const auto picture = viewgame->addImage(path, scale);
        picture->moveTo(place);
        picture->alpha = 0;
        return picture;
    }

    void addShell(Cursor& cursor, bool hasArrow) {
        Shell shell{.voso = addUnseen("images/vat/voso.png", 0.7, {0, of(shellY)})};
        const double width = shell.voso->contentWidth();
        // The shell is made at x 0 and moved here, since its width is known only once its picture
        // exists. The arrow below is placed from the final x.
        shell.voso->x = cursor.next(width);
        if (hasArrow) {
            shell.arrow = addUnseen("images/vat/arrow1.png", 0.9, shell.voso->position() + Point{width, 0});
        }
        shells_.push_back(shell);
    }

    void addSymbols(std::size_t item, const std::string& symbol) {
        const std::string path = pictureOf(values_.subject, symbol);
        const auto letter = addUnseen(path, values_.scale, shells_[item].voso->position() + Point{10, 0});
        const auto sndLetter = addUnseen(path, values_.scale, saobien_->position());
        sndLetter->y -= sndLetter->contentHeight() / 2;
        sndLetter->isVisible = !isTv;
        // armShell reads row[item], so the entry has to be in the row before anything is armed.
        row.push_back({.clip = nameClip(values_.subject, symbol), .home = letter, .piece = sndLetter});
        armShell(item);
        arm(sndLetter, [this, item] { return tapStarfish(item); });
    }

    void armShell(std::size_t item) {
        arm(row[item].home, [this, item] { return tapShell(item); });
    }

    std::vector<Ref<Node>> focusParts() const override {
        return {row[0].home, row[1].home, row[2].home, row[0].piece, row[1].piece, row[2].piece};
    }

    // The reveals are started by the clock and not awaited, so they may overlap: the shells come
    // at 100, 700 and 1300ms and the starfish at 1900ms.
    void showObj() override {
        Millis time = 100ms;
        for (const std::size_t item : leftToRight) {
            startAfter(time, revealShell(item));
            time += revealStagger;
        }
        startAfter(time, revealStarfish());
    }

    Task revealShell(std::size_t item) {
        co_await func.AnimationShow(shells_[item].voso, {.name = Show::fromLeft});
        co_await func.AnimationShow(row[item].home, {.name = Show::pop, .time = 300ms});
        row[item].home->alpha = dimmed;
        if (shells_[item].arrow) {
            func.AnimationShow(shells_[item].arrow, {.name = values_.arrowEntrance});
        }
    }

    Task revealStarfish() {
        func.AnimationShow(saobien_, {.name = Show::fromBelow});
        co_await func.AnimationShow(row.front().piece, {.name = Show::fromBelow});
        setShown(row.front().piece, true);
    }

    /// The item that is expected next.
    std::optional<std::size_t> getIndex() const { return firstLoose(leftToRight); }

    // A plain function, not a coroutine: the flash starts at the call, and the returned task
    // covers only the click and the clip.
    Task sayName(std::size_t item, const Ref<Node>& symbol) {
        if (of(values_.flashesAtOnce)) {
            flash(symbol);
        }
        return clickAndPlay(row[item].clip);
    }

    // The order isn't tested here, because the copies are offered one at a time: the first by
    // revealStarfish, the others by offerAfter.
    Task tapStarfish(std::size_t item) {
        settle(item);
        co_await sayName(item, row[item].piece);
        co_await place(item, isTv ? values_.tvPauseAfterStarfish : readBackPause);
    }

    Task tapShell(std::size_t item) {
        co_await sayName(item, row[item].home);
        // Judged after the name has been said, so a wrong shell is named as well. An empty
        // getIndex is unequal to any item and counts as wrong.
        if (item != getIndex()) {
            row[item].home->alpha = dimmed;
            co_await wrongAnswer(0ms);
            armShell(item);
            co_return;
        }
        settle(item);
        if (isTv) {
            co_await wait(500ms);
        }
        co_await place(item, readBackPause);
    }

    // The touch build waits for the symbol to land; the TV goes on while it flies.
    Task place(std::size_t item, Millis pauseIfLast) {
        const Action flight = start(flyHome(item));
        if (!isTv) {
            co_await flight;
        }
        focusNext();
        if (areAllHome()) {
            sinkStarfish();
            co_await readBack(afterTaps(pauseIfLast), isTv ? duration(row[item].clip) : 0ms);
        } else {
            // Input opens 100ms before the next copy is offered, so the next shell can be tapped
            // without waiting for it.
            openInput();
            co_await wait(100ms);
            offerAfter(item);
        }
    }

    void offerAfter(std::size_t item) const {
        if (item + 1 < row.size()) {
            setShown(row[item + 1].piece, true);
        }
    }

    void sinkStarfish() { func.AnimationHide(saobien_, {.name = Hide::sink}); }

    Task autoPlay() override {
        focusFirst();
        // The wait takes the time that schedule returns, so the read-back starts by the clock and
        // not when the last step reports its end.
        co_await wait(schedule(leftToRight, of(firstDemonstratedStep), of(values_.gap)));
        sinkStarfish();
        co_await readBack(afterDemonstration);
    }

    // With flashesAtOnce the flight waits for sayName to end. Otherwise the name and the flash
    // start together after the click, and the flight follows 400ms later, however long the clip
    // is. The next copy is offered before the flight, not after it has begun as in place.
    Task showStep(std::size_t item) override {
        if (of(values_.flashesAtOnce)) {
            co_await sayName(item, isTv ? row[item].home : row[item].piece);
        } else {
            co_await click();
            play(row[item].clip);
            flash(row[item].home);
            co_await wait(400ms);
        }
        offerAfter(item);
        co_await flyHome(item);
        focusNext();
    }

    void emptyBoard() override { viewgame->alpha = 0; }

    // Held by reference, so the row passed in must outlive the activity.
    const Values& values_;
    Ref<Image> saobien_; ///< The starfish.
    std::vector<Shell> shells_;
};

} // namespace

void addShellRun(ActivityList& list) {
    addRows<ShellRun>(list, table);
}

} // namespace wavora
