#include "support/failing_saves.hpp"
#include "support/play.hpp"

#include <unistd.h>

#include <filesystem>

namespace wavora {
namespace {

TEST(Files, AFailureAtAnyStepOfASaveIsReportedAndLeavesTheOldFileWhole) {
    const TemporaryDirectory directory;
    ASSERT_TRUE(Folder(directory.path()).save("file", "old"));
    for (const FileCalls& calls : failingSaves()) {
        const Folder folder(directory.path(), calls);
        EXPECT_FALSE(folder.save("file", "new content"));
        EXPECT_EQ(folder.read("file"), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
    }
}

TEST(Files, AFailureToFlushTheDirectoryIsReportedAndLeavesTheNewFileWhole) {
    for (const FileCalls& calls : failingDirectoryFlushes()) {
        const TemporaryDirectory directory;
        ASSERT_TRUE(Folder(directory.path()).save("file", "old"));
        const Folder folder(directory.path(), calls);
        EXPECT_FALSE(folder.save("file", "new content"));
        EXPECT_EQ(folder.read("file"), "new content");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
    }
}

TEST(Files, ASaveMakesItsDirectoryAndSurvivesShortWrites) {
    FileCalls calls;
    calls.write = [](int file, const void* bytes, std::size_t) -> long { return ::write(file, bytes, 1); };
    const TemporaryDirectory directory;
    const Folder folder(directory.path() + "/not/yet/there", calls);
    EXPECT_EQ(folder.read("file"), std::nullopt);
    EXPECT_TRUE(folder.save("file", "content"));
    EXPECT_EQ(folder.read("file"), "content");
}

} // namespace
} // namespace wavora
