#pragma once

#include "drive/driver.hpp"

namespace wavora {

/// Watches a game for what goes wrong without a crash: a screen that is counted or praised twice, a
/// gift that is given twice, a missing file, and a waiting screen that a child could not make sense of.
/// Its checks throw `DriverError`.
class Referee {
public:
    explicit Referee(Driver& driver);

    /// Lets an untouched twin of the game, which has just entered the same scene, show how large and how
    /// solid the tappable things are meant to be.
    void learnFrom(Driver& twin);

    /// Fails if anything has gone wrong so far.
    void check() const;
    /// Lets a screen come to rest and looks at it. False when there was nothing to look at, since
    /// the screen is on its way out or something lies over it.
    bool inspect();
    /// Has the screen solved, which has to count an activity that wasn't on its way out.
    void solveAndCheck();

private:
    /// The best that was seen of a tappable thing in a moment's watching, as it may pulse, blink or bob.
    struct Sight {
        Ref<Node> node;
        Point from;
        double leastArea = 0; ///< Areas are factors of its natural one.
        double area = 0;
        double alpha = 0;
        bool isReachable = false;
        bool isAdrift = false; ///< It is on its way across the screen.
    };
    using Sights = std::vector<Sight>;

    static Sights watch(Driver& driver);
    bool isWaiting() const;
    void checkFrame();
    void compareWithTwin(const Sights& sights);
    void checkFocus(const Sights& sights);
    void onEntering();
    int giftCount() const;
    void require(bool holds, const std::string& otherwise);

    Driver& driver_;
    Sights untouched_; ///< What the twin showed of this visit's objects.
    std::string scene_;
    int countBefore_ = 0;
    int giftsBefore_ = 0;
    int praises_ = 0;
    std::string fault_; ///< The first. It isn't thrown where it is noticed, which is inside the game.
    std::vector<Subscription> subscriptions_;
};

} // namespace wavora
