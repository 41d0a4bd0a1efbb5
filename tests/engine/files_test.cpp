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

TEST(Files, AFileLongerThanItCanHonestlyBeReadsAsEmpty) {
    const TemporaryDirectory directory;
    const Folder folder(directory.path());
    ASSERT_TRUE(folder.save("file", "12345"));
    EXPECT_EQ(folder.read("file", 5), "12345");
    EXPECT_EQ(folder.read("file", 4), "");
    EXPECT_EQ(folder.read("absent", 4), std::nullopt);
    // A gigabyte of holes takes no room on the disk, and only its first bytes are read.
    ASSERT_TRUE(folder.save("huge", ""));
    std::filesystem::resize_file(folder.path("huge"), std::uintmax_t{1} << 30);
    EXPECT_EQ(folder.read("huge", 1024), "");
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

TEST(Files, AFolderOfNoDirectoryKeepsNothingNotEvenInTheCurrentFolder) {
    const TemporaryDirectory directory;
    ASSERT_TRUE(Folder(directory.path()).save("file", "the current folder's"));
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(directory.path());
    const Folder nowhere("");
    EXPECT_EQ(nowhere.read("file"), std::nullopt);
    EXPECT_FALSE(nowhere.contains("file"));
    EXPECT_FALSE(nowhere.save("file", "new"));
    EXPECT_FALSE(nowhere.save("other", "new"));
    EXPECT_EQ(nowhere.prepare(), "names no folder");
    std::filesystem::current_path(before);
    EXPECT_EQ(Folder(directory.path()).read("file"), "the current folder's");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

} // namespace
} // namespace wavora
