#include "support/failing_saves.hpp"
#include "support/play.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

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

std::set<std::string> namesIn(const TemporaryDirectory& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
        names.insert(entry.path().filename());
    }
    return names;
}

/// Starts a save in a process of its own and kills it midway.
void saveAndDie(const TemporaryDirectory& directory, std::string_view name) {
    FileCalls dying;
    dying.write = [](int, const void*, std::size_t) -> long { ::_exit(0); };
    const pid_t child = ::fork();
    if (child == 0) {
        (void)Folder(directory.path(), dying).save(name, "new content");
        ::_exit(1);
    }
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
}

TEST(Files, DraftsThatKilledSavesLeftAreGoneAtTheNextStartAndNoOtherFile) {
    const TemporaryDirectory directory;
    const Folder folder(directory.path());
    const std::set<std::string> files{"file", "photo.a1B2c3", "file.draft-a1B2c3", ".hidden",
                                      ".file.draft-a1B2c"};
    for (const std::string& name : files) {
        ASSERT_TRUE(folder.save(name, "old"));
    }
    saveAndDie(directory, "file");
    saveAndDie(directory, "never saved before");
    ASSERT_EQ(namesIn(directory).size(), files.size() + 2);

    EXPECT_EQ(folder.prepare(), std::nullopt);
    EXPECT_EQ(namesIn(directory), files);
    EXPECT_EQ(folder.read("file"), "old");
}

TEST(Files, ADraftThatAnotherGameIsWritingStays) {
    static std::string directory;
    const TemporaryDirectory temporary;
    directory = temporary.path();
    FileCalls startingMeanwhile;
    startingMeanwhile.write = [](int file, const void* bytes, std::size_t count) -> long {
        EXPECT_EQ(Folder(directory).prepare(), std::nullopt);
        return ::write(file, bytes, count);
    };
    const Folder folder(directory, startingMeanwhile);
    EXPECT_TRUE(folder.save("file", "new content"));
    EXPECT_EQ(folder.read("file"), "new content");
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
