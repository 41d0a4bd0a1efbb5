#include "support/play.hpp"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace wavora {
namespace {

int fail() {
    errno = ENOSPC;
    return -1;
}

TEST(Files, AFailureAtAnyStepOfASaveIsReportedAndLeavesTheOldFileWhole) {
    std::vector<FileCalls> faults(5);
    faults[0].create = [](char*) { return fail(); };
    faults[1].write = [](int file, const void* bytes, std::size_t count) -> long {
        return count > 2 ? ::write(file, bytes, 2) : fail();
    };
    faults[2].flush = [](int) { return fail(); };
    faults[3].close = [](int file) { return ::close(file), fail(); };
    faults[4].rename = [](const char*, const char*) { return fail(); };

    const TemporaryDirectory directory;
    ASSERT_TRUE(Folder(directory.path()).save("file", "old"));
    for (const FileCalls& calls : faults) {
        const Folder folder(directory.path(), calls);
        EXPECT_FALSE(folder.save("file", "new content"));
        EXPECT_EQ(folder.read("file"), "old");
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
