/*
 * Checks a DesktopLog by what it leaves in its file and what it says on standard error, and then
 * that the files the game opens are marked to close in programs it starts. Inner blocks end a log
 * before the captured output is fetched. The descriptor test compares lists of open descriptors
 * before, during and after each use. For files that are open only briefly, a seccomp filter stops
 * the reading thread while another looks at its descriptor.
 */
#include "drive/driver.hpp"
#include "drive/sample_pictures.hpp"
#include "engine/files.hpp"
#include "platform/desktop_log.hpp"
#include "platform/fonts.hpp"
#include "platform/picture_file.hpp"
#include "platform/pictures.hpp"
#include "platform/quiet_errors.hpp"
#include "platform/sound_file.hpp"
#include "platform/window.hpp"
#include "support.hpp"

#include <csignal>
#include <cstddef>
#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <latch>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

namespace wavora {
namespace {

namespace fs = std::filesystem;

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// A state folder of its own, whose log is read back whole.
struct StateFolder {
    TemporaryDirectory directory;
    // The members depend on their order: `folder` needs the temporary directory's path, and `file`
    // needs `folder`. The `wavora` directory itself is not made here, so a test can choose what
    // the log finds in its place.
    Folder folder{directory.path() + "/wavora"};
    fs::path file = folder.path("last-run.log");

    // "(none)" tells a missing log from an empty one.
    std::string log() const { return folder.read("last-run.log").value_or("(none)"); }
};

TEST(DesktopLog, KeepsTheLinesAsTheyAreUntilItsBoundAndThenSaysOnceThatTheRestIsLeftOut) {
    const StateFolder state;
    // prepare() returns a fault when there is one, so false means that the folder is ready.
    ASSERT_FALSE(state.folder.prepare());
    ASSERT_TRUE(state.folder.save("last-run.log", "the run before\n"));
    CaptureStderr();
    {
        // The first two lines take 28 + 13 = 41 bytes and fill the bound exactly. So "x" brings
        // the closing notice, which is not counted against the bound, and "y" brings nothing more.
        DesktopLog log({.file = state.file, .longest = 41});
        log.write("Entering script.mobi.play57"); // 28 bytes with its end of line
        log.write("key \xff\n");                  // 13 more, escaped
        log.write("x");
        log.write("y");
    }
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(state.log(), "Entering script.mobi.play57\nkey \\xff\\x0a\n"
                           "The rest of this run's log is left out, as the log keeps no more than 41 bytes.\n");
}

TEST(DesktopLog, KeepsAMebibyteByDefault) {
    const StateFolder state;
    const std::string line(1023, 'x'); // A kibibyte with its end of line.
    {
        DesktopLog log({.file = state.file});
        // Lines of 1024 bytes fill the mebibyte after 1024 of them, and the last one is there to
        // overrun it.
        for (int count = 0; count < 1025; ++count) {
            log.write(line);
        }
    }
    const std::string kept = state.log();
    // The 85 bytes are the closing notice with its end of line.
    EXPECT_EQ(kept.size(), 1024 * 1024 + 85);
    EXPECT_THAT(kept, testing::EndsWith("no more than 1048576 bytes.\n"));
}

TEST(DesktopLog, AGameThatStartsWhileAnotherPlaysLeavesThatOnesLogToIt) {
    const StateFolder state;
    CaptureStderr();
    {
        DesktopLog first({.file = state.file});
        first.write("the first game's");
        // The first name is taken, so this log quietly goes to `last-run-2.log`, as the end of the
        // test shows.
        DesktopLog second({.file = state.file});
        second.write("the second game's");
        first.write("the first game's still");
        // Read while both logs are still open, so a line has to reach the file when it is written
        // and not only when the log ends.
        EXPECT_EQ(state.log(), "the first game's\nthe first game's still\n");
    }
    {
        // With both earlier logs gone the first name is free again. It is used anew and emptied,
        // while the second game's file stays as it was.
        DesktopLog alone({.file = state.file});
        alone.write("a game alone");
    }
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(state.log(), "a game alone\n");
    EXPECT_EQ(state.folder.read("last-run-2.log"), "the second game's\n");
}

TEST(DesktopLog, AGameThatFindsNineOthersKeepingTheirLogsSaysSoAndPlaysOnWithoutOne) {
    const StateFolder state;
    std::vector<std::unique_ptr<DesktopLog>> playing;
    for (int game = 1; game <= 9; ++game) {
        // All nine stay alive in the vector, and each keeps its own file from the next. The
        // options' type is spelt out because make_unique cannot deduce one from a braced list.
        playing.push_back(std::make_unique<DesktopLog>(DesktopLogOptions{.file = state.file}));
    }
    playing.back()->write("the ninth");
    // Two games are tried in turn, so the message has to come from each one that finds no place.
    for (const char* game : {"the tenth", "the eleventh"}) {
        CaptureStderr();
        {
            DesktopLog another({.file = state.file});
            another.write(game);
        }
        EXPECT_EQ(GetCapturedStderr(), "The game can't keep its log in " +
                                           quotedPath(state.file.parent_path().string()) +
                                           ", where 9 other running games keep theirs already, so it plays on "
                                           "without one.\n")
            << game;
    }
    EXPECT_EQ(state.folder.read("last-run-9.log"), "the ninth\n");
}

TEST(DesktopLog, PreparesItsFolderUnlessTheProgramHasDoneSoAlready) {
    for (const bool isFolderPrepared : {false, true}) {
        const StateFolder state;
        ASSERT_FALSE(state.folder.prepare());
        // Such as a save cut short leaves, which preparing the folder removes.
        ASSERT_TRUE(state.folder.save(".last-run.log.draft-a1B2c3", ""));
        {
            DesktopLog log({.file = state.file, .isFolderPrepared = isFolderPrepared});
            log.write("applicationStart, start app");
        }
        // The leftover draft serves as a marker: it survives only where the log was told that the
        // folder had been prepared and so left that work alone.
        EXPECT_EQ(state.folder.contains(".last-run.log.draft-a1B2c3"), isFolderPrepared);
        EXPECT_EQ(state.log(), "applicationStart, start app\n");
    }
}

TEST(DesktopLog, ThePlayerSeesOnlyWhatToActOnUnlessEveryLineIsAskedFor) {
    for (const bool isOnTerminal : {false, true}) {
        const StateFolder state;
        CaptureStderr();
        {
            DesktopLog log({.file = state.file, .isOnTerminal = isOnTerminal});
            log.write("logging   ======    linux");
            log.warn("No sound device, so the game is silent: none");
        }
        const std::string warning = "No sound device, so the game is silent: none\n";
        // A warning reaches the player either way, while an ordinary line is shown only if
        // `isOnTerminal` is set. The file gets both in both cases.
        EXPECT_EQ(GetCapturedStderr(), isOnTerminal ? "logging   ======    linux\n" + warning : warning);
        EXPECT_EQ(state.log(), "logging   ======    linux\n" + warning);
    }
}

TEST(DesktopLog, APlaceThatCannotHoldTheLogIsSaidOnceAndCostsNothingMore) {
    const struct {
        const char* what;
        // Called before the log is opened, to put something in its way.
        std::function<void(const StateFolder&)> spoil;
        const char* said; ///< Nothing when the log is kept after all.
    } cases[] = {
        {"a file for its folder",
         [](const StateFolder& state) { (void)Folder(state.directory.path()).save("wavora", ""); },
         R"(wavora", which is a file, not a folder)"},
        {"a folder for its file",
         [](const StateFolder& state) { fs::create_directories(state.file / "inside"); },
         R"(last-run.log", which cannot be replaced: Directory not empty)"},
        {"a pipe for its file, which nobody reads",
         [](const StateFolder& state) {
             (void)state.folder.prepare();
             // Opening a pipe to write normally waits for a reader, and here that would hang the
             // test. The expected log shows that the lines end up in something that can be read
             // back.
             mkfifo(state.file.c_str(), 0600);
         },
         nullptr},
    };
    for (const auto& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        const StateFolder state;
        spoilt.spoil(state);
        CaptureStderr();
        {
            DesktopLog log({.file = state.file});
            log.write("false false");
            log.write("applicationExit, exit app");
        }
        const std::string said = GetCapturedStderr();
        if (spoilt.said == nullptr) {
            EXPECT_EQ(said, "");
            EXPECT_EQ(state.log(), "false false\napplicationExit, exit app\n");
        } else {
            // The `.*` stands for the temporary directory's path, which differs from run to run.
            EXPECT_THAT(said, testing::MatchesRegex(std::string("The game can't keep its log in \".*") +
                                                    spoilt.said + ", so it plays on without one.\n"));
        }
    }
}

TEST(DesktopLog, AFileThatStopsTakingLinesIsSaidOnceAndLeftAlone) {
    const StateFolder state;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Copied before the soft limit is lowered, so that the old one can be put back.
    const rlimit full = limit;
    limit.rlim_cur = 200; // The eighth line goes in only in part. What is said on the terminal still fits.
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with "File too large" instead, and that is the failure the log has
    // to handle.
    const auto original = std::signal(SIGXFSZ, SIG_IGN);
    CaptureStderr();
    {
        DesktopLog log({.file = state.file});
        // Set only once the log has its file, so that the lines meet the limit and not the
        // opening. Only the soft limit changes, and a process may raise that again without
        // privileges.
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int line = 0; line < 10; ++line) {
            log.write("Entering script.mobi.play57");
        }
        // Put back before the log is destroyed and before the captured output is read.
        setrlimit(RLIMIT_FSIZE, &full);
    }
    std::signal(SIGXFSZ, original);
    EXPECT_THAT(
        GetCapturedStderr(),
        testing::MatchesRegex(R"(The game's log in ".*last-run.log" cannot be written: File too large, so )"
                              "the rest of it is left out.\n"));
    // Seven lines of 28 bytes make 196, and the first 4 bytes of the eighth fill up the rest. The
    // notice goes to standard error alone, as the file can take no more.
    EXPECT_EQ(state.log().size(), 200);
}

/// The descriptors that this process has open, each with whether it is closed for a program that it starts.
std::map<int, bool> openDescriptors() {
    std::map<int, bool> open;
    DIR* listing = ::opendir("/proc/self/fd");
    for (const dirent* entry = nullptr; listing != nullptr && (entry = ::readdir(listing)) != nullptr;) {
        // "." and ".." would come out as 0 here and pass for standard input, so names that begin
        // with a dot are ruled out below. So is the descriptor of this listing, which is gone when
        // the function returns.
        const int descriptor = std::atoi(entry->d_name);
        const int flags =
            entry->d_name[0] == '.' || descriptor == ::dirfd(listing) ? -1 : ::fcntl(descriptor, F_GETFD);
        if (flags >= 0) {
            open[descriptor] = (flags & FD_CLOEXEC) != 0;
        }
    }
    if (listing != nullptr) {
        ::closedir(listing);
    }
    return open;
}

/// Runs `use` on a thread of its own, which is stopped at each read and write for as long as it takes to look
/// at the descriptor: each file that it reads or writes, with whether it is closed for a program that the game
/// starts. A file that a library holds open only for a load is seen so, however quick the load.
std::map<int, bool> readOrWrittenBy(const std::function<void()>& use) {
    std::map<int, bool> used;
    // Set by the new thread and read by this one only after the latch, which makes the value
    // visible here.
    int listener = -1;
    std::latch isListening(1);
    std::thread user([&] {
        // The first instruction loads the number of the system call. A read jumps over the next
        // test to the notification, a write falls through to it, and anything else skips it and is
        // allowed.
        sock_filter stops[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_read, 1, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_write, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{.len = std::size(stops), .filter = stops};
        // Which any user may do for a thread of theirs, and it binds no other thread.
        ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
        // Binds the calling thread alone, so the thread that answers can use the system freely and
        // never waits for itself. The result is a descriptor on which the stopped calls arrive, or
        // -1.
        listener = static_cast<int>(
            ::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
        // Comes before `use`, as the first read would otherwise stop this thread while the other
        // still waits at the latch. It is also reached when the filter was refused, so the wait
        // ends then too.
        isListening.count_down();
        if (listener >= 0) {
            use();
        }
    });
    isListening.wait();
    EXPECT_GE(listener, 0) << "no thread can be stopped at its reads here: " << systemReason();
    // Once the thread has ended, the listener hangs up.
    for (pollfd stop{.fd = listener, .events = POLLIN, .revents = 0};
         listener >= 0 && ::poll(&stop, 1, -1) == 1 && (stop.revents & POLLIN) != 0;) {
        // Zeroed for every call, as the kernel refuses a structure that is not.
        seccomp_notif stopped{};
        // A call can be interrupted between the poll and this, and then there is nothing to
        // answer.
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &stopped) != 0) {
            continue;
        }
        // Files alone: the sanitizers write to pipes of their own, to see whether memory can be read.
        const int descriptor = static_cast<int>(stopped.data.args[0]);
        struct stat status{};
        // Threads share their descriptors, so the number means the same file here. Its user is
        // stopped and cannot close it in the meantime.
        if (const int flags = ::fcntl(descriptor, F_GETFD);
            flags >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            used[descriptor] = (flags & FD_CLOEXEC) != 0;
        }
        // Tells the kernel to carry out the call as it was made, for which `val` and `error` have
        // to be 0. Until this answer arrives the thread stays stopped.
        seccomp_notif_resp going{
            .id = stopped.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &going);
    }
    user.join();
    if (listener >= 0) {
        ::close(listener);
    }
    return used;
}

TEST(Descriptors, EveryFileThatTheGameKeepsOpenIsClosedForAProgramThatItStarts) {
    // Static, so that the `write` below can fill it without a capture.
    static std::map<int, bool> whileWriting; // What is open while a draft, or a probe, is written.
    const auto openMeanwhile = [](const std::function<void()>& open) {
        // Cleared first, so that a use that never writes returns an empty map, which fails below,
        // and not the descriptors of the kind before.
        whileWriting.clear();
        open();
        return whileWriting;
    };
    const struct {
        const char* what;
        std::function<std::map<int, bool>(const StateFolder&, const FileCalls&)> meanwhile;
    } kinds[] = {
        {"a held file",
         [](const StateFolder& state, const FileCalls&) {
             const HeldFile held = state.folder.hold("banner.download", "held");
             // The list is made before `held` is destroyed, so its file is still open when it is
             // taken.
             return openDescriptors();
         }},
        {"a draft that is being written",
         [&](const StateFolder& state, const FileCalls& calls) {
             return openMeanwhile([&] { (void)Folder(state.file.parent_path(), calls).save("file", "new"); });
         }},
        {"a probe of the folder",
         [&](const StateFolder& state, const FileCalls& calls) {
             return openMeanwhile([&] { (void)Folder(state.file.parent_path(), calls).prepare(); });
         }},
        {"the log",
         [](const StateFolder& state, const FileCalls&) {
             const DesktopLog log({.file = state.file});
             return openDescriptors();
         }},
        {"standard error, while it is kept quiet",
         [](const StateFolder&, const FileCalls&) {
             const QuietErrors quiet;
             return openDescriptors();
         }},
        {"the fonts",
         [](const StateFolder&, const FileCalls&) {
             Fonts fonts(builtAssets() + "/fonts");
             fonts.measure("Wavora", {.font = Font::play2});
             return openDescriptors();
         }},
        {"a file of a folder, while it is read",
         [](const StateFolder& state, const FileCalls&) {
             return readOrWrittenBy([&] { (void)state.folder.read("last-run.log"); });
         }},
        {"the table of the pictures' sizes, while it is read",
         [](const StateFolder&, const FileCalls&) {
             return readOrWrittenBy([] { const Pictures pictures{builtAssets(), {800, 480}}; });
         }},
        {"a picture, while it is read",
         [](const StateFolder& state, const FileCalls&) {
             return readOrWrittenBy([&] { (void)PictureFile(state.folder.path("picture.png")).texture(); });
         }},
        {"the window's icon, while it is read",
         [](const StateFolder& state, const FileCalls&) {
             // The dummy driver needs no screen. It has to be chosen before the window is made,
             // and the override outranks a driver set in the environment.
             SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
             const Window window("icon", Size{80, 48});
             // The window is made outside the watched thread, so only the files that the icon
             // needs are looked at.
             return readOrWrittenBy([&] { window.setIcon(state.folder.path("picture.png")); });
         }},
        {"a sound, while it is read",
         [](const StateFolder&, const FileCalls&) {
             return readOrWrittenBy([] { (void)readClip(builtAssets(), "audio/common/click1.mp3"); });
         }},
    };
    FileCalls looking;
    looking.write = [](int file, const void* bytes, std::size_t count) -> long {
        // Taken in the midst of the write, the one moment when the draft or probe is sure to be
        // open. The write then goes through as usual, so the save or the probe can finish.
        whileWriting = openDescriptors();
        return ::write(file, bytes, count);
    };
    for (const auto& [what, meanwhile] : kinds) {
        const StateFolder state;
        ASSERT_FALSE(state.folder.prepare());
        // The kinds that read need something to find: the log's old file and a small picture.
        ASSERT_TRUE(state.folder.save("last-run.log", "the run before\n") &&
                    state.folder.save("picture.png", samples::png(8, 8)));
        // What the test program itself holds open, such as its standard streams, is taken out of
        // each result below, as its flags are not the game's doing.
        const std::map<int, bool> before = openDescriptors();
        std::map<int, bool> made = meanwhile(state, looking);
        std::erase_if(made, [&before](const auto& open) { return before.contains(open.first); });
        // Without this, a kind whose file was never seen would pass, as the loop below would have
        // nothing to check.
        EXPECT_THAT(made, testing::Not(testing::IsEmpty())) << what;
        for (const auto& [descriptor, isClosedForPrograms] : made) {
            EXPECT_TRUE(isClosedForPrograms) << what << ": " << descriptor;
        }
        // Both the descriptors and their flags have to match, so a use may neither leave a file
        // open nor change one that was there before.
        EXPECT_EQ(openDescriptors(), before) << what << ", once it is done with";
    }
}

} // namespace
} // namespace wavora
