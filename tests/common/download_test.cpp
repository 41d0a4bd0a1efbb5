#include "common/download.hpp"
#include "drive/driver.hpp"
#include "support/failing_saves.hpp"

#include <gmock/gmock.h>

namespace wavora {
namespace {

/// Downloads a tile that decodes, and gives what its end was told: empty when it is shown, and otherwise why
/// not.
std::string downloadTile(Driver& driver) {
    Engine& engine = driver.game.engine;
    ActionList owner;
    std::optional<std::string> told;
    downloadPicture(engine, owner, "http://apps.test/tile", "tile", std::nullopt,
                    [&told](const ForeignPicture& fetched) { told = fetched.picture ? "" : fetched.fault; });
    const std::string picture = engine.resources.read("module/mAds/bt_close.png").value_or("");
    EXPECT_TRUE(driver.machine.http.answer("tile", {200, picture}));
    driver.machine.pictures.deliver();
    return told.value_or("(nothing told)");
}

TEST(Download, ATileWhoseSaveFailsIsRefusedWithTheReasonEveryTimeAndLeavesNothing) {
    for (const FileCalls& calls : failingSaves()) {
        Driver driver({.fileCalls = calls});
        // The player is told of the first failed save of a run only, and so the refusal says why each time.
        for (int time = 1; time <= 2; ++time) {
            EXPECT_EQ(downloadTile(driver), "it could not be saved: No space left on device") << time;
            EXPECT_FALSE(driver.game.engine.documents.contains("tile")) << time;
        }
    }
}

TEST(Download, ATileWhoseDirectoryCannotBeFlushedIsShownAndKeptAsItIsInPlace) {
    for (const FileCalls& calls : failingDirectoryFlushes()) {
        Driver driver({.fileCalls = calls});
        EXPECT_EQ(downloadTile(driver), "");
        EXPECT_TRUE(driver.game.engine.documents.contains("tile"));
    }
}

} // namespace
} // namespace wavora
