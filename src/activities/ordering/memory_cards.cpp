// Three crabs hold up picture cards, two of them alike, which show for a moment and are then covered.
// The child opens them one at a time until the pair lies open.

#include "activities/activity.hpp"
#include "activities/cursor.hpp"
#include "activities/ordering/ordering.hpp"

#include <array>

namespace wavora {

namespace {

// Deals three crabs from two words, shows their pictures briefly, covers them, and lets taps open
// cards until two with the same clip lie open. Each tap runs through tap(), which keeps a first
// card in pre_ and, on the second, either completes the screen or hands both to coverAgain().
// buildBoard() has to come first, since it fills member_ and points rs_ and odd_ into it.
// autoPlay() does no searching and opens the two cards of rs_ on a timetable.
constexpr int activityNumber = 13;
constexpr ActivityValues activity{.titleRow = 13, .entrance = Show::fromBelow, .readyDelay = 2000ms};

constexpr PerBuild<double> boardHeight{0.72, 0.55}; ///< Above the screen's lower edge, in its own heights.
constexpr double bannerRoom = 50;
constexpr Point cardPlace{7, -165};
constexpr Point clawsPlace{5, -50};
constexpr double cardScale = 0.8;

constexpr Millis revealDelay = 200ms;
constexpr Millis glimpse = 700ms;
constexpr Millis coverTime = 200ms;
constexpr Millis suspense = 500ms; ///< Between the click and the opening of a tapped card.
constexpr Millis wrongAnswerPause = 300ms;
constexpr PerBuild<Millis> firstDemonstratedStep{800ms, 1200ms};
constexpr Millis demonstrationGap = 400ms;

constexpr Ending afterTaps{.boardExit = BoardExit::afterPraise, .exit = Hide::rise};
// The cheer is pulled forward by the same 400 ms that autoPlay() adds as a gap after the second
// clip, so it falls at that clip's scheduled end.
constexpr Ending afterDemonstration{
    .cheer = -400ms, .praise = 0ms, .boardExit = BoardExit::afterPraise, .exit = Hide::rise};

class MemoryCards final : public Activity {
public:
    explicit MemoryCards(Game& owner) : Activity(owner, activity) {}

private:
    struct Crab {
        std::string clip;
        Ref<Group> group;
        Ref<Image> pair;  ///< The word's picture.
        Ref<Image> card2; ///< The cover.
    };

    // The third crab always has the word of one of the others.
    void buildBoard() override {
        Names letters = global.alphabet;
        Names words;
        for (int i = 0; i < 2; ++i) {
            // take() removes the letter it draws, so the two words come from the lists of
            // different letters.
            words.push_back(random.pick(global.vocabulary.at(random.take(letters))));
        }
        const std::size_t copied = random.index(words.size());
        words.push_back(words[copied]);

        Cursor cursor{.left = 200, .gap = 30};
        for (std::size_t i = 0; i < member_.size(); ++i) {
            const Crab& crab = member_.at(i) = addCrab(words[i]);
            crab.group->x = cursor.next(crab.group->width());
            armCrab(crab);
        }
        // If copied is 1, crabs 1 and 2 are the pair and crab 0 is the odd one. These pointers,
        // like the references the taps hold, stay good because member_ has a fixed size; a
        // container that moved its elements would break them.
        rs_ = {&member_.at(copied), &member_.back()};
        odd_ = &member_.at(1 - copied);
        placeBoard(0, of(boardHeight), bannerOffset(bannerRoom));
    }

    Crab addCrab(const std::string& word) const {
        Crab crab{.clip = "vocabulary/" + word, .group = viewgame->addGroup()};
        crab.group->addImage("images/vat/concua.png");
        crab.group->addImage("images/vat/the1.png", cardScale)->moveTo(cardPlace);
        crab.pair = crab.group->addImage("images/" + crab.clip + ".png", 0.7);
        crab.pair->y = cardPlace.y;
        crab.pair->alpha = 0;
        crab.card2 = crab.group->addImage("images/vat/the2.png", cardScale);
        crab.card2->moveTo(cardPlace);
        // Almost no width, so that the first close() widens the cover from a thin line to
        // cardScale.
        crab.card2->xScale = 0.001;
        crab.card2->alpha = 0;
        crab.group->addImage("images/vat/cangcua.png")->moveTo(clawsPlace);
        crab.group->centreOnChildren();
        return crab;
    }

    void armCrab(const Crab& crab) {
        arm(crab.group, [this, &crab] { return tap(crab); });
    }

    void showObj() override {
        for (const Crab& crab : member_) {
            startAfter(revealDelay, reveal(crab));
        }
    }

    Task reveal(const Crab& crab) {
        co_await func.AnimationShow(crab.pair, {.name = Show::pop});
        co_await wait(glimpse);
        close(crab);
    }

    Action close(const Crab& crab) {
        crab.card2->alpha = 1;
        return animate(crab.card2, {.xScale = cardScale, .time = coverTime, .easing = Easing::outInQuad});
    }

    // Awaiting the result waits for the clip and not for the cover, which shrinks alongside it and
    // turns transparent at the end.
    Action openAndSay(const Crab& crab) {
        animate(crab.card2, {.xScale = 0.01, .time = coverTime, .easing = Easing::inOutQuad}).then([&crab] {
            crab.card2->alpha = 0;
        });
        return play(crab.clip);
    }

    Task tap(const Crab& crab) {
        co_await click();
        co_await wait(suspense);
        co_await openAndSay(crab);

        // Taking the value out leaves pre_ empty, so after a mismatch the next tap counts as a
        // first card again.
        const Crab* first = std::exchange(pre_, nullptr);
        if (first == nullptr) {
            pre_ = &crab;
            openInput();
            focusNext();
        } else if (first->clip == crab.clip) {
            co_await complete(afterTaps);
        } else {
            co_await coverAgain(*first, crab);
        }
    }

    // Input opens while the two covers still close.
    Task coverAgain(const Crab& first, const Crab& second) {
        co_await sayTryAgain(wrongAnswerPause);
        openInput();
        close(first);
        co_await close(second);
        Wavora.show_MPause();
        // Input has been open while the covers closed, so the demonstration may have begun. Arming
        // the crabs then would undo the disarming done by autoPlay() and showStep().
        if (state() < State::demonstrating) {
            armCrab(second);
            focusNext();
            armCrab(first);
        }
    }

    void onPraiseEnded() override { focusNext(); }

    Task autoPlay() override {
        if (pre_ != nullptr) {
            close(*pre_);
        }
        disarm(odd_->group);
        focusFirst();
        Millis time = of(firstDemonstratedStep);
        // Both steps are put on the clock at once. From a first step at 800 ms, with clips of 1000
        // ms, they start at 800 and 2200 ms, and time ends at 3600.
        for (const Crab* crab : rs_) {
            startAfter(time, showStep(*crab));
            time += duration(crab->clip) + demonstrationGap;
        }
        return complete(afterDemonstration, 0ms, time);
    }

    Task showStep(const Crab& crab) {
        // Disarmed before the focus moves on, so that focusNext() looks for the partner and not
        // for this crab.
        disarm(crab.group);
        co_await click();
        co_await openAndSay(crab);
        focusNext();
    }

    void emptyBoard() override { viewgame->alpha = 0; }

    std::array<Crab, 3> member_;
    std::array<const Crab*, 2> rs_{}; ///< The pair.
    const Crab* odd_ = nullptr;
    const Crab* pre_ = nullptr; ///< The open card that waits for its partner.
};

} // namespace

void addMemoryCards(ActivityList& list) {
    addOne<MemoryCards>(list, activityNumber);
}

} // namespace wavora
