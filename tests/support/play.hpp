#pragma once

#include "drive/driver.hpp"

#include <gmock/gmock.h>

namespace wavora {

enum class Build { touch, tv };

/// What a game has said and done, as it happened.
struct Recording {
    std::vector<TraceEvent> trace;
    Names log;
};

/// A game for a test: the driver, with a memory of what has happened and an eye for what shows.
class Play : public Recording, public Driver {
public:
    explicit Play(DriverOptions options = {});
    explicit Play(Build build, std::uint64_t seed = 1);

    Global& global = game.global;

    /// Goes to an activity and waits until input opens. What came before is forgotten.
    void enter(int activity);
    /// Works the object as a child would in this build: by a finger, or by moving the focus and firing.
    void choose(const Ref<Node>& target);

    /// The clips that have started, by their short names: "number/3".
    Names clips() const;
    /// The same, with their times and lengths.
    std::vector<TraceEvent> clipEvents() const;
    /// When the first clip whose short name starts like that began; the test fails if none has.
    Millis startOf(const std::string& clipPrefix) const;
    Millis duration(const std::string& clip);

    /// What is drawn of the pictures whose path starts like that, from back to front.
    std::vector<DrawItem> drawn(const std::string& pathPrefix) const;
    bool shows(const std::string& pathPrefix) const { return !drawn(pathPrefix).empty(); }
    bool showsText(const std::string& text) const;
    /// Taps the middle of the front-most picture of that path.
    void tapPicture(const std::string& pathPrefix);
};

DriverOptions optionsFor(Build build, std::uint64_t seed = 1);
/// For `SCOPED_TRACE`: "play7 on TV".
std::string screenLabel(int activity, Build build);
std::string picturePath(const DrawItem& item);
Millis endOf(const TraceEvent& clip);

/// How long `AnimationShow` and `AnimationHide` take over a pop of that time.
constexpr double popLength(double time) {
    return time / 3 + time / 7;
}

void PrintTo(const TraceEvent& event, std::ostream* out);

} // namespace wavora

/// Game times are sums of clip lengths, and so equal only to within rounding.
#define EXPECT_TIME(actual, expected)                                                                          \
    EXPECT_NEAR(wavora::Millis(actual).count(), wavora::Millis(expected).count(), 0.01)
