/*
 * Feeds command text to the console and checks the lines it writes, the focus it reports and the
 * commands it refuses. Each run starts a console of its own, so a command can rely on nothing but
 * the ones before it in the same text.
 */
#include "drive/console.hpp"
#include "support/play.hpp"

#include <sstream>

namespace wavora {
namespace {

using testing::HasSubstr;

std::string run(const std::string& commands, const std::string& platformName = "linux") {
    std::istringstream input(commands);
    std::ostringstream output;
    runConsole({.platformName = platformName}, input, output);
    return output.str();
}

TEST(Console, WritesOneLineForEachThingThatHappens) {
    // The blank line must pass without being taken for an unknown command.
    const std::string output = run("goto script.mobi.play1\n\nready\ndump\nsolve\n");
    for (
        const char* line : {
            R"({"t":0,"event":"scene","name":"script.mobi.play1"})",
            R"({"t":0,"event":"done"})",
            R"({"t":300,"event":"clip","path":"audio/common/question/play1.mp3","ms":)",
            R"("event":"input","open":true})",
            R"("event":"dump","scene":"script.mobi.play1","isTouch":false,"countScreen":0,"drawn":[{"image":"images/bg_)",
            R"(.jpg","box":[0,0,800,480],"alpha":1})",
            R"({"text":"Pop the bubbles to learn these numbers","box":[)",
            R"(]],"focus":null})",
            R"("event":"count","value":1})",
        }) {
        EXPECT_THAT(output, HasSubstr(line));
    }
}

TEST(Console, TheFocusIsWhatIsMarked) {
    const std::string ready = "goto script.tvos.play1\nready\nwait 10\n";
    // Being ready is not enough for a focus to show: a key of the remote brings it out, while a
    // skip or the demonstration leaves it null.
    EXPECT_THAT(run(ready + "key fire\ndump\n", "tvos"), HasSubstr(R"("focus":[)"));
    EXPECT_THAT(run(ready + "skip\ndump\n", "tvos"), HasSubstr(R"("focus":null)"));
    EXPECT_THAT(run(ready + "autoplay\nwait 7000\ndump\n", "tvos"), HasSubstr(R"("focus":null)"));
}

TEST(Console, FailsOnWhatItCannotDo) {
    for (const char* command :
         {"dance", "goto nowhere", "wait", "wait -1", "tap 1", "key jump", "skip", "shot /dev/null/a.png"}) {
        EXPECT_THROW(run(command), DriverError) << command;
    }
}

TEST(Solver, FailsWhenTheDemonstrationHasToTakeOver) {
    Play play;
    play.enter(1);
    // A transparent target takes no touch, so the solver can't finish the activity by tapping.
    play.targets().at(0)->alpha = 0;
    EXPECT_THROW(solve(play), DriverError);
}

} // namespace
} // namespace wavora
