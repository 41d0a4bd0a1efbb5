// Three figures in different colours hang on the board, and a loose copy of one waits below. The child
// taps the copy or any open figure, hears the colour and sees the copy fly into its slot.

#include "activities/cursor.hpp"
#include "activities/ordering/ordering.hpp"
#include "activities/ordering/send_home.hpp"
#include "activities/subject.hpp"

#include <array>

namespace wavora {

namespace {

constexpr int activityNumber = 16;
constexpr ActivityValues activity{.titleRow = 16, .entrance = Show::fromAbove, .readyDelay = 2500ms};

/// The order in which the pieces are offered.
constexpr std::array<std::size_t, 3> rightToLeft{2, 1, 0};
constexpr PerBuild<double> slotY{35, 45};
constexpr PerBuild<double> waitingY{screenCentre.y, screenCentre.y + 50};
constexpr double figureScale = 0.9;
constexpr double rowMargin = 38;
constexpr double slotGap = 100;
constexpr Millis revealStagger = 300ms;
constexpr Millis nextPieceDelay = 100ms;

constexpr PerBuild<Millis> firstDemonstratedStep{200ms, 600ms};
constexpr Millis demonstrationGap = 500ms;

constexpr ReadBack afterDemonstration{.firstClip = 300ms, .pause = 300ms, .ending = risingAway(0ms, 600ms)};

/// What depends on whether the piece or its slot was tapped.
struct TapValues {
    PerBuild<Millis> reopens; ///< From the landing to the next piece and open input.
    PerBuild<Millis> praise;  ///< From the end of the read-back.
};

constexpr TapValues pieceTap{.reopens = nextPieceDelay, .praise = {700ms, 500ms}};
constexpr TapValues slotTap{.reopens = {nextPieceDelay, 0ms}, .praise = 500ms};

class ColourSlots final : public SendHome {
public:
    explicit ColourSlots(Game& owner) : SendHome(owner, activity) {}

private:
    void buildBoard() override {
        const Names colours = drawNames(Subject::colours, std::ssize(rightToLeft), global, random);
        const std::string figure = "images/vat/fillcolor" + std::to_string(random.between(1, 2)) + ".png";

        Cursor cursor{.left = rowMargin - addBoardPicture()->width() / 2, .gap = slotGap};
        for (const std::string& colour : colours) {
            const auto voso = addFigure(figure, colour); // The slot.
            voso->moveTo(cursor.next(voso->contentWidth()), of(slotY));
            const auto sndLetter = addFigure(figure, colour); // The piece.
            sndLetter->y = of(waitingY);
            sndLetter->isVisible = !isTv;

            arm(voso, [this, item = row.size()] { return tap(item, row[item].home, slotTap); });
            arm(sndLetter, [this, item = row.size()] { return tap(item, row[item].piece, pieceTap); });
            row.push_back({.clip = nameClip(Subject::colours, colour), .home = voso, .piece = sndLetter});
        }
        func.ScalseObj(viewgame);
        hangBoard(of(usualBoardY));
    }

    Ref<Image> addFigure(const std::string& path, const std::string& colour) const {
        const auto figure = viewgame->addImage(path, figureScale);
        figure->tint = tintOf(global, colour);
        figure->alpha = 0;
        return figure;
    }

    std::vector<Ref<Node>> focusParts() const override {
        return {row[0].home, row[1].home, row[2].home, row[2].piece, row[1].piece, row[0].piece};
    }

    void showObj() override {
        Millis time = 100ms;
        for (const Item& item : row) {
            after(time, [this, &item] { func.AnimationShow(item.home, {.name = Show::fromRight}); });
            time += revealStagger;
        }
        startAfter(time + revealStagger, revealPiece());
    }

    Task revealPiece() {
        co_await func.AnimationShow(row.back().piece, {.name = Show::pop, .time = 300ms});
        setShown(row.back().piece, true);
    }

    /// The piece that is offered next.
    std::optional<std::size_t> getIndex() const { return firstLoose(rightToLeft); }

    /// That piece waits below the board, and no other.
    void showElement(std::size_t shown) const {
        for (const std::size_t item : rightToLeft) {
            setShown(row[item].piece, item == shown);
        }
    }

    Task tap(std::size_t item, Ref<Node> tapped, const TapValues& values) {
        settle(item);
        showElement(item);
        flash(tapped);
        co_await clickAndPlay(row[item].clip);
        co_await flyHome(item);

        const auto next = getIndex();
        if (!next) {
            focusNext();
            const ReadBack finale{
                .firstClip = 400ms, .pause = 200ms, .ending = risingAway(100ms, of(values.praise))};
            co_await readBack(finale, isTv ? duration(row[item].clip) : 0ms);
            co_return;
        }
        // The focus moves at the landing, so it can reach the next piece only if that shows at once.
        const Millis reopens = of(values.reopens);
        if (reopens == 0ms) {
            showElement(*next);
        }
        focusNext();
        co_await wait(reopens);
        showElement(*next);
        openInput();
    }

    Task autoPlay() override {
        focusAt(0);
        co_await readBack(afterDemonstration,
                          schedule(rightToLeft, of(firstDemonstratedStep), demonstrationGap));
    }

    // The next piece is put out under this one: in the touch build with the name, on TV with the flight.
    Task showStep(std::size_t item) override {
        focusAt(static_cast<int>(item) + 1);
        flash(isTv ? row[item].home : row[item].piece);
        co_await click();
        const Action saying = play(row[item].clip);
        if (isTv) {
            co_await saying;
        }
        if (const auto next = getIndex()) {
            after(nextPieceDelay, [piece = row[*next].piece] { setShown(piece, true); });
        } else {
            focusAt(0);
        }
        co_await saying;
        co_await flyHome(item);
    }

    void emptyBoard() override { viewgame->alpha = 0; }
};

} // namespace

void addColourSlots(ActivityList& list) {
    addOne<ColourSlots>(list, activityNumber);
}

} // namespace wavora
