/*
 * Runs Folder against real temporary directories and compares what it reports with what it leaves
 * on the disk, so that a stray draft fails a test as surely as wrong content does. Failures come
 * from a FileCalls in which a test replaces `create`, `write` or `failed`, from a forked child
 * that exits midway, from a tiny file system that is full, or from a directory without write
 * permission. The later tests cover held files, own files and the wording of faults. A lambda
 * without captures shares state with its test through a static local.
 */
#include "support/failing_saves.hpp"
#include "support/play.hpp"
#include "support/unprivileged.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace wavora {
namespace {

TEST(Files, AFailureAtAnyStepOfASaveIsReportedWithItsFileAndCauseAndLeavesTheOldFileWhole) {
    const TemporaryDirectory directory;
    ASSERT_TRUE(Folder(directory.path()).save("file", "old"));
    // Taken by value, as each round sets its own `failed` before a Folder receives the calls.
    for (FileCalls calls : failingSaves()) {
        std::vector<std::string> told;
        calls.failed = [&told](const std::string& file, const std::string& reason, bool isInPlace) {
            told.push_back(file + ": " + reason + (isInPlace ? ", in place" : ""));
        };
        const Folder folder(directory.path(), calls);
        EXPECT_FALSE(folder.save("file", "new content"));
        // Exactly one report is allowed, so a step that reports its failure must not have it
        // reported again further up.
        EXPECT_THAT(told, testing::ElementsAre(folder.path("file") + ": No space left on device"));
        EXPECT_EQ(folder.read("file"), "old");
        // One entry is the old file itself; a draft left behind by the failed save would make it
        // two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
    }
}

TEST(Files, AFailureToFlushTheDirectoryIsReportedThoughTheSaveIsDoneAsItsNewFileIsInPlace) {
    for (FileCalls calls : failingDirectoryFlushes()) {
        // Made anew in each round, because these saves succeed and would leave "new content" where
        // the next round expects "old".
        const TemporaryDirectory directory;
        ASSERT_TRUE(Folder(directory.path()).save("file", "old"));
        std::vector<std::string> told;
        calls.failed = [&told](const std::string& file, const std::string& reason, bool isInPlace) {
            told.push_back(file + ": " + reason + (isInPlace ? ", in place" : ""));
        };
        const Folder folder(directory.path(), calls);
        // The result is true although `failed` is called: by then the new file has its name, and
        // `isInPlace` is what sets this report apart from that of a save that did not happen.
        EXPECT_TRUE(folder.save("file", "new content"));
        EXPECT_THAT(told, testing::ElementsAre(folder.path("file") + ": No space left on device, in place"));
        EXPECT_EQ(folder.read("file"), "new content");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
    }
}

TEST(Files, AFileLongerThanItCanHonestlyBeReadsAsEmpty) {
    const TemporaryDirectory directory;
    const Folder folder(directory.path());
    ASSERT_TRUE(folder.save("file", "12345"));
    EXPECT_EQ(folder.read("file", 5), "12345");
    // Five bytes against a bound of 4 give an empty string, not the first four bytes. An absent
    // file gives nullopt instead, so a caller can tell the two apart.
    EXPECT_EQ(folder.read("file", 4), "");
    EXPECT_EQ(folder.read("absent", 4), std::nullopt);
    // A gigabyte of holes takes no room on the disk, and only its first bytes are read.
    ASSERT_TRUE(folder.save("huge", ""));
    std::filesystem::resize_file(folder.path("huge"), std::uintmax_t{1} << 30);
    EXPECT_EQ(folder.read("huge", 1024), "");
}

TEST(Files, ASaveMakesItsDirectoryAndSurvivesShortWrites) {
    FileCalls calls;
    // Takes one byte at a time whatever the count, so the seven bytes of "content" need a call
    // each. A save that took the first positive result for the whole would keep only "c".
    calls.write = [](int file, const void* bytes, std::size_t) -> long { return ::write(file, bytes, 1); };
    const TemporaryDirectory directory;
    const Folder folder(directory.path() + "/not/yet/there", calls);
    EXPECT_EQ(folder.read("file"), std::nullopt);
    // Three levels of the path are missing here, and they have to exist before a draft can be made
    // in the last.
    EXPECT_TRUE(folder.save("file", "content"));
    EXPECT_EQ(folder.read("file"), "content");
}

// A set, because a directory is listed in no particular order. Names that begin with a dot are
// included, which the checks for drafts and probes rely on.
std::set<std::string> namesIn(const TemporaryDirectory& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
        names.insert(entry.path().filename());
    }
    return names;
}

/// Starts a save, or a start's probe of the folder where `name` is empty, in a process of its own and kills
/// it midway.
void saveAndDie(const TemporaryDirectory& directory, std::string_view name) {
    FileCalls dying;
    // The child ends inside its first write, when the draft or probe exists but has been neither
    // renamed nor removed. `_exit` runs no destructors, so nothing tidies up after it.
    dying.write = [](int, const void*, std::size_t) -> long { ::_exit(0); };
    const pid_t child = ::fork();
    if (child == 0) {
        const Folder folder(directory.path(), dying);
        if (name.empty()) {
            (void)folder.prepare();
        } else {
            (void)folder.save(name, "new content");
        }
        ::_exit(1);
    }
    // Once the child is reaped, its descriptors are closed and the locks that went with them are
    // gone, so the caller sees a settled folder. The exit status is not looked at; the caller's
    // count of names shows that the file was left.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
}

TEST(Files, DraftsAndProbesThatKilledSavesAndStartsLeftAreGoneAtTheNextStartAndNoOtherFile) {
    const TemporaryDirectory directory;
    const Folder folder(directory.path());
    // Near misses of the names that prepare() removes: two lack the leading dot,
    // `.file.draft-a1B2c` and `.probe-a1B2c` end one character early, and `.probe-a1B2c3d` has one
    // too many. A looser pattern would delete a file that is not Folder's to delete.
    const std::set<std::string> files{"file",         "photo.a1B2c3",      "file.draft-a1B2c3",
                                      ".hidden",      ".file.draft-a1B2c", "probe-a1B2c3",
                                      ".probe-a1B2c", ".probe-a1B2c3d"};
    for (const std::string& name : files) {
        ASSERT_TRUE(folder.save(name, "old"));
    }
    saveAndDie(directory, "file");
    saveAndDie(directory, "never saved before");
    saveAndDie(directory, "");
    // Each of the three killed children left one file, so 8 names have become 11. Without this
    // check the test would pass even if nothing had been left to remove.
    ASSERT_EQ(namesIn(directory).size(), files.size() + 3);

    EXPECT_EQ(folder.prepare(), std::nullopt);
    EXPECT_EQ(namesIn(directory), files);
    EXPECT_EQ(folder.read("file"), "old");
}

TEST(Files, ADraftOrAProbeThatAnotherGameIsWritingStays) {
    static std::string directory;
    const TemporaryDirectory temporary;
    directory = temporary.path();
    FileCalls startingMeanwhile;
    startingMeanwhile.write = [](int file, const void* bytes, std::size_t count) -> long {
        // Another start happens in the middle of each write. This Folder has the default calls, so
        // its own probe does not come back into this lambda.
        EXPECT_EQ(Folder(directory).prepare(), std::nullopt);
        struct stat status{};
        // The descriptor would go on working after its file was deleted, so the link count is
        // asked for: it falls from 1 to 0 when the name is removed.
        EXPECT_TRUE(::fstat(file, &status) == 0 && status.st_nlink == 1) << "removed";
        return ::write(file, bytes, count);
    };
    const Folder folder(directory, startingMeanwhile);
    EXPECT_TRUE(folder.save("file", "new content"));
    EXPECT_EQ(folder.read("file"), "new content");
    // Runs the same lambda again, this time with a probe as the file that is being written.
    EXPECT_EQ(folder.prepare(), std::nullopt);
}

TEST(Files, ADraftOrAProbeIsLockedFromItsMakingSoThatAGameStartingThenLeavesIt) {
    static std::string directory;
    const TemporaryDirectory temporary;
    directory = temporary.path();
    FileCalls startingJustThen;
    startingJustThen.create = [](char* pathTemplate) {
        const int file = ::mkostemp(pathTemplate, O_CLOEXEC);
        // The other start comes before the new descriptor has gone back to Folder. A lock that is
        // taken only once `create` has returned would be too late to keep this file.
        EXPECT_EQ(Folder(directory).prepare(), std::nullopt);
        // mkostemp has written the real name into the template by now, so it can be looked up
        // directly.
        EXPECT_TRUE(std::filesystem::exists(pathTemplate)) << pathTemplate;
        return file;
    };
    const Folder folder(directory, startingJustThen);
    EXPECT_TRUE(folder.save("file", "new content"));
    EXPECT_EQ(folder.read("file"), "new content");
    EXPECT_EQ(folder.prepare(), std::nullopt);
}

TEST(Files, AFolderThatTakesNoByteIsFoundAtStartThoughAnEmptyFileFitsThere) {
    const TemporaryDirectory directory;
    FileCalls full;
    // Only writing fails, while making the file still works. A probe that merely created a file
    // would therefore find the folder fit.
    full.write = [](int, const void*, std::size_t) -> long { return diskIsFull(); };
    EXPECT_EQ(Folder(directory.path(), full).prepare(),
              (FolderFault{directory.path(), "cannot be written: No space left on device"}));
    // The probe is removed even when it could not be written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 0);
}

/// A full disk of 64 KiB of the test's own, in a user and mount namespace of its own, where the machine
/// allows one. The child says what it found on its standard output.
std::optional<std::string> onAFullDisk(const std::function<std::string(const std::string& disk)>& look) {
    // The child mounts its disk over this directory. The mount belongs to the child's namespace,
    // so the parent goes on seeing the plain directory, and the disk disappears with the child.
    const TemporaryDirectory directory;
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return std::nullopt;
    }
    // Asked before the fork, as a process in a new user namespace with no map yet no longer sees
    // its real ids.
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // The flush makes the kernel take or refuse the text before the stream is tested; without
        // it, a refusal would show only when the file is closed.
        const auto put = [](const char* path, const std::string& text) {
            return static_cast<bool>(std::ofstream(path) << text << std::flush);
        };
        // The order matters: without privileges, gid_map can be written only after setgroups is
        // denied, and mounting needs the rights that the new user namespace gives. Each map turns
        // one id into itself, such as "1000 1000 1", so files keep their owner. The first step
        // that fails ends the chain.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !put("/proc/self/setgroups", "deny") ||
            !put("/proc/self/uid_map", fmt::format("{} {} 1", user, user)) ||
            !put("/proc/self/gid_map", fmt::format("{} {} 1", group, group)) ||
            ::mount("tmpfs", directory.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            ::_exit(77);
        }
        // Saved while there is still room, so that there is an old file to survive the failed
        // save.
        if (!Folder(directory.path()).save("kept", "old")) {
            ::_exit(78);
        }
        const int filling = ::open((directory.path() + "/filling").c_str(), O_WRONLY | O_CREAT, 0600);
        // Goes on until a write is refused, which leaves no room for a draft either.
        while (::write(filling, std::string(4096, 'x').data(), 4096) > 0) {
        }
        // `look` runs in the child, so a failed expectation in it would not count in the parent.
        // What it finds has to travel back as text through the pipe.
        const std::string found = look(directory.path());
        (void)!::write(pipe[1], found.data(), found.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string found;
    char bytes[256];
    // The read returns 0 only when no write end is open, which is why the parent closes its own
    // first. Emptying the pipe before waitpid keeps a child with a long answer from blocking while
    // the parent waits for it.
    for (long count = 0; (count = ::read(pipe[0], bytes, sizeof bytes)) > 0;) {
        found.append(bytes, static_cast<std::size_t>(count));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that could not set up its disk ends with 77 or 78, and one killed by a signal has no
    // exit code; all of these give nullopt.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return found;
}

TEST(Files, AFullDiskIsSaidAtStartAndAtTheSaveThatFailsWhichLeavesTheOldFileWhole) {
    const auto found = onAFullDisk([](const std::string& disk) {
        FileCalls calls;
        std::string told;
        calls.failed = [&told](const std::string&, const std::string& reason, bool) { told = reason; };
        const Folder folder(disk, calls);
        const auto fault = folder.prepare();
        const bool isSaved = folder.save("kept", std::string(100, 'n'));
        // Four findings in one string: the fault at the start, whether the save succeeded, the
        // reason it gave, and what the file holds afterwards.
        return fmt::format("{}|{}|{}|{}", fault ? fault->cause : "fit", isSaved, told, *folder.read("kept"));
    });
    if (!found) {
        GTEST_SKIP() << "this machine mounts nothing in a namespace of a test's own";
    }
    EXPECT_EQ(*found, "cannot be written: No space left on device|false|No space left on device|old");
}

TEST(Files, AHeldFileIsEachRunsOwnAndGoesWithItsHolderOrAtTheNextStart) {
    const TemporaryDirectory directory;
    const Folder folder(directory.path());
    // An ordinary file with the very name that is held below; neither holding nor preparing may
    // touch it.
    ASSERT_TRUE(folder.save("banner.download", "another game's of old"));
    std::string first;
    {
        const HeldFile mine = folder.hold("banner.download", "mine");
        const HeldFile other = folder.hold("banner.download", "another's");
        // Copied out, as the path is still needed when the HeldFile has gone.
        first = mine.path();
        EXPECT_NE(mine.path(), other.path());
        EXPECT_EQ(folder.prepare(), std::nullopt); // A game starting meanwhile.
        // The held path is a full one rather than a name within `folder`, so it is read through a
        // Folder of the root.
        EXPECT_EQ(Folder("/").read(mine.path()), "mine");
        EXPECT_EQ(Folder("/").read(other.path()), "another's");
        EXPECT_EQ(folder.read("banner.download"), "another game's of old");
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"banner.download"});

    const pid_t child = ::fork();
    if (child == 0) {
        // `_exit` skips the HeldFile's destructor, so its file stays behind. Its holder is dead by
        // the next prepare(), which removes it, unlike the two above that were still held.
        const HeldFile killed = folder.hold("banner.download", "a killed run's");
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_EQ(namesIn(directory).size(), 2);
    EXPECT_EQ(folder.prepare(), std::nullopt);
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"banner.download"});

    FileCalls full;
    full.write = [](int, const void*, std::size_t) -> long { return diskIsFull(); };
    const HeldFile unsaved = Folder(directory.path(), full).hold("banner.download", "x");
    // A hold that fails gives an empty path with the reason in `fault`, and leaves no half-written
    // file.
    EXPECT_EQ(unsaved.path(), "");
    EXPECT_EQ(unsaved.fault(), "No space left on device");
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"banner.download"});
}

TEST(Files, AnOwnFileThatAnotherRunningGameHoldsIsLeftToIt) {
    const TemporaryDirectory directory;
    const Folder folder(directory.path());
    ASSERT_TRUE(folder.save("last-run.log", "the run before\n"));
    const OwnFile first = folder.openOwn("last-run.log");
    ASSERT_GE(first.descriptor, 0);
    // Opening has emptied the file, so nothing of the earlier run remains.
    EXPECT_EQ(folder.read("last-run.log"), "");
    ASSERT_TRUE(writeWhole(first.descriptor, "the first game's\n"));
    const OwnFile second = folder.openOwn("last-run.log");
    EXPECT_EQ(second.descriptor, -1);
    EXPECT_EQ(second.fault, "is another running game's");
    // The refused attempt did not empty the file, so the holder has to be noticed before anything
    // is cut off.
    EXPECT_EQ(folder.read("last-run.log"), "the first game's\n");
    ::close(first.descriptor);
    // Closing the descriptor is all it takes to give the file up. That is the caller's job, as
    // OwnFile hands out a bare number.
    const OwnFile later = folder.openOwn("last-run.log");
    EXPECT_GE(later.descriptor, 0);
    EXPECT_EQ(folder.read("last-run.log"), "");
    ::close(later.descriptor);
}

TEST(Files, TheFolderToBlameIsTheOneThatIsThereAlready) {
    const TemporaryDirectory directory;
    const std::string home = directory.path() + "/home";
    ASSERT_TRUE(Folder(directory.path()).save("home", ""));
    // The fault names `home`, three levels above the folder asked for, because that is the part
    // that exists and stands in the way.
    EXPECT_EQ(Folder(home + "/.local/share/wavora").prepare(), (FolderFault{home, "is a file, not a folder"}));
    EXPECT_EQ(Folder("/dev/null/wavora").prepare(), (FolderFault{"/dev/null", "is not a folder"}));
    EXPECT_EQ(Folder("/proc/wavora").prepare(), (FolderFault{"/proc/wavora", "cannot be made there"}));
    EXPECT_EQ(Folder("/proc").prepare(), (FolderFault{"/proc", "cannot hold files"}));
    const std::string readOnly = directory.path() + "/read-only";
    std::filesystem::create_directory(readOnly);
    // Reading and entering remain allowed, so it is the write that fails and not the lookup of the
    // path.
    std::filesystem::permissions(readOnly,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        // Permission bits do not hold root back, so the denial is looked for only while this
        // object lives.
        const Unprivileged unprivileged;
        EXPECT_EQ(Folder(readOnly + "/.local/share/wavora").prepare(),
                  (FolderFault{readOnly, "cannot be written: Permission denied"}));
        EXPECT_EQ(Folder(readOnly).prepare(), (FolderFault{readOnly, "cannot be written: Permission denied"}));
    }
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

TEST(Files, APathIsShownWholeUnlessOnlyAMistakeMakesItSoLong) {
    EXPECT_EQ(quotedPath("/home/ann/.local/share/wavora"), R"("/home/ann/.local/share/wavora")");
    const std::string deep = "/" + std::string(200, 'a') + "/" + std::string(100, 'b');
    // The path has 302 characters and is cut after a slash, so the 200-letter folder stays whole.
    // Without a slash to cut at, as below, 40 characters are kept.
    EXPECT_EQ(quotedPath(deep), "\"/" + std::string(200, 'a') + "/...\"");
    EXPECT_EQ(quotedPath(std::string(1000, 'd')), "\"" + std::string(40, 'd') + "...\"");
}

TEST(Files, AFolderOfNoDirectoryKeepsNothingNotEvenInTheCurrentFolder) {
    const TemporaryDirectory directory;
    ASSERT_TRUE(Folder(directory.path()).save("file", "the current folder's"));
    const auto before = std::filesystem::current_path();
    // If an empty folder were joined to a name as a relative path, it would find this very "file".
    // That is why the test moves here first.
    std::filesystem::current_path(directory.path());
    const Folder nowhere("");
    EXPECT_EQ(nowhere.read("file"), std::nullopt);
    EXPECT_FALSE(nowhere.contains("file"));
    EXPECT_FALSE(nowhere.save("file", "new"));
    EXPECT_FALSE(nowhere.save("other", "new"));
    EXPECT_EQ(nowhere.prepare(), (FolderFault{"", "names no folder"}));
    // Moved back before `directory` goes, as later tests would otherwise run in a deleted folder.
    // The checks above are EXPECT and not ASSERT, so a failure among them does not skip this line.
    std::filesystem::current_path(before);
    EXPECT_EQ(Folder(directory.path()).read("file"), "the current folder's");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

TEST(Files, AFolderOfNoDirectoryDoesNotEvenMakeADraft) {
    static int made = 0;
    FileCalls counting;
    // The comma counts the call and then returns mkstemp's descriptor, so the file would really be
    // made if Folder got this far.
    counting.create = [](char* pathTemplate) { return ++made, ::mkstemp(pathTemplate); };
    EXPECT_FALSE(Folder("", counting).save("file", "new"));
    EXPECT_EQ(made, 0);
}

} // namespace
} // namespace wavora
