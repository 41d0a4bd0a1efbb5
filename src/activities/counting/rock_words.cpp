// A rock in the corner bears one big letter, or a picture with its word on a row of pearls. A tap on the
// letter brings a word that begins with it; taps on the pearls spell theirs, letter by letter.

#include "activities/counting/counting.hpp"
#include "activities/cursor.hpp"
#include "activities/subject.hpp"
#include "activities/tap_each.hpp"

#include <cctype>

namespace wavora {

namespace {

constexpr auto rockPicture = "images/vat/cucda.png";

/// Moves a finished board so that its rock touches the right and the bottom edge of the screen.
void placeInCorner(const Func& func, const Ref<Group>& board, const Ref<Image>& rock) {
    func.ScalseObj(board);
    board->moveTo(screenWidth - rock->contentWidth() / 2, screenHeight - rock->contentHeight() / 2);
}

std::string wordClip(const std::string& word) {
    return "vocabulary/" + word;
}

std::string wordPicture(const std::string& word) {
    return "images/" + wordClip(word) + ".png";
}

constexpr Ending sinking{.boardExit = BoardExit::afterPraise};

class LetterAndWord final : public Activity {
public:
    explicit LetterAndWord(Game& owner)
        : Activity(owner,
                   {.titleRow = titleRow, .demonstrationDelay = 500ms, .focus = {.style = FocusStyle::border}}),
          letter_(random.pick(global.alphabet)), word_(random.pick(global.vocabulary.at(letter_))) {}

private:
    static constexpr int titleRow = 39;
    static constexpr double middle = 20;

    std::string instruction() const override {
        return Activity::instruction() + ' ' + static_cast<char>(std::toupper(letter_.front()));
    }

    Action sayLetter() { return play(nameClip(Subject::letters, letter_)); }

    void buildBoard() override {
        const auto rock = viewgame->addImage(rockPicture);
        voc_ = viewgame->addImage(pictureOf(Subject::letters, letter_), 0.6);
        voc_->moveTo(middle, isTv ? 0 : -30);
        animal_ = viewgame->addImage(wordPicture(word_));
        animal_->x = middle;
        animal_->alpha = 0;
        placeInCorner(func, viewgame, rock);
        arm(isTv ? Ref<Node>(voc_) : viewgame, [this] { return autoPlay(); });
        if (isTv) {
            after(duration("question/" + global.titleRow(titleRow).id) + 800ms, [this] { sayLetter(); });
        }
    }

    /// The letter completes the question, which still has the title's fade to run as the board enters.
    Task enter() override {
        if (!isTv) {
            after(300ms, [this] { sayLetter(); });
        }
        return Activity::enter();
    }

    /// "B ... for ... bee", after a tap and in the demonstration alike.
    Task autoPlay() override {
        flash(voc_);
        co_await click();
        co_await sayLetter();
        focusAt(0);
        co_await wait(isTv ? 300ms : 500ms);

        const double aside = voc_->contentWidth() / 2;
        animate(voc_, {.x = middle - aside, .time = 200ms});
        flash(animal_);
        animate(animal_, {.x = middle + aside, .time = 200ms});
        co_await play("other/for");
        co_await wait(isTv ? 200ms : 0ms);

        co_await play(wordClip(word_));
        co_await complete(sinking);
    }

    const std::string letter_;
    const std::string word_;
    Ref<Image> voc_;    ///< The letter.
    Ref<Image> animal_; ///< The word's picture.
};

class Spelling final : public TapEach {
public:
    explicit Spelling(Game& owner)
        : TapEach(owner,
                  {.titleRow = 7,
                   .titleSize = {38, 40},
                   .entrance = Show::fromBelow,
                   .focus = {.style = FocusStyle::border}},
                  {.ending = sinking,
                   .demonstration = {{.gap = 300ms, .ending = sinking},
                                     {.firstStep = 600ms,
                                      .ending = {.praise = 300ms, .boardExit = BoardExit::afterPraise}}}}),
          word_(random.pick(global.spell)) {}

private:
    void buildBoard() override {
        const auto rock = viewgame->addImage(rockPicture);
        spell_ = viewgame->addImage(wordPicture(word_), 0.8);
        spell_->moveTo(30, -100);
        arm(spell_, [this] { return sayAndSpell(); });

        const auto groupVoc = viewgame->addGroup(); // The row of pearls.
        Cursor row{.gap = 30};
        for (const char character : word_) {
            const std::string letter(1, character);
            const auto tile = groupVoc->addGroup();
            tile->addImage("images/vat/ngoctrai.png", 0.65);
            member_.push_back(tile->addImage(pictureOf(Subject::letters, letter), 0.25));
            tile->x = row.next(tile->width());
            addItem(tile, nameClip(Subject::letters, letter));
        }
        groupVoc->centreOnChildren();
        groupVoc->moveTo(20, isTv ? 50 : 30);
        placeInCorner(func, viewgame, rock);
    }

    std::vector<Ref<Node>> focusParts() const override {
        std::vector<Ref<Node>> tiles = TapEach::focusParts();
        std::erase(tiles, spell_);
        return tiles;
    }

    Task playStep(Step step) override {
        const auto& let = member_[step.item];
        flash(let, step.isDemonstration ? 300ms : 100ms).then([this, let] {
            animate(let, {.scale = 0.4, .time = 200ms});
        });
        return clickAndSay(step);
    }

    /// A tap on the picture gives the word away, and the rest is spelled for the child.
    Task sayAndSpell() {
        flash(spell_);
        if (isTv) {
            co_await wait(100ms);
        } else {
            co_await click();
        }
        co_await play(wordClip(word_));
        co_await wait(300ms);
        co_await autoPlay();
    }

    /// The whole word comes before the cheer.
    Task finish(Ending ending, Millis lastClip, Millis endsIn) override {
        const bool isSpelledByChild = endsIn == 0ms; // Else a schedule is still to run.
        const Millis pause = isSpelledByChild ? of<Millis>({lastClip, 300ms}) : of<Millis>({200ms, 0ms});
        co_await wait(endsIn + pause);

        flash(spell_, 300ms);
        for (const auto& let : member_) {
            flash(let, 300ms);
        }
        co_await play(wordClip(word_));
        co_await complete(ending);
    }

    void emptyBoard() override { viewgame->removeChildren(); }

    const std::string word_;
    Ref<Image> spell_;               ///< The word's picture.
    std::vector<Ref<Image>> member_; ///< The letters.
};

} // namespace

void addRockWords(ActivityList& list) {
    addOne<LetterAndWord>(list, 50);
    addOne<Spelling>(list, 7);
}

} // namespace wavora
