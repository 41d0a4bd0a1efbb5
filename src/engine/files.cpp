#include "engine/files.hpp"

#include "engine/log_line.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

namespace wavora {

namespace {

int openForFlush(const char* path) {
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Like every descriptor of the game's, closed for a program that it starts, such as the one that opens a
/// web page, which would otherwise keep the file, and its lock, for as long as it runs.
int makeDraft(char* pathTemplate) {
    return ::mkostemp(pathTemplate, O_CLOEXEC);
}

constexpr auto noFolder = "there is no folder to keep it in";

/// What a draft's name ends in, before the six letters and digits that `mkostemp` chooses.
constexpr std::string_view draftMark = ".draft-";
constexpr std::size_t draftLetters = 6;
/// What the name of a probe of the folder starts with, before the same letters and digits.
constexpr std::string_view probeMark = ".probe-";

/// The draft of a file of that name. It starts with a dot, which no file that the game keeps does, so it can
/// never be taken for one.
std::string draftTemplate(const std::filesystem::path& file) {
    return (file.parent_path() / ("." + file.filename().string() + std::string(draftMark) + "XXXXXX")).string();
}

/// Whether the name ends in letters and digits such as `mkostemp` chooses.
bool endsInChosenLetters(std::string_view name) {
    const auto isLetter = [](char c) {
        return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9');
    };
    return name.size() >= draftLetters &&
           std::ranges::all_of(name.substr(name.size() - draftLetters), isLetter);
}

bool isDraft(std::string_view name) {
    const std::size_t tail = draftMark.size() + draftLetters;
    return name.size() > 1 + tail && name.front() == '.' &&
           name.substr(name.size() - tail, draftMark.size()) == draftMark && endsInChosenLetters(name);
}

bool isProbe(std::string_view name) {
    return name.size() == probeMark.size() + draftLetters && name.starts_with(probeMark) &&
           endsInChosenLetters(name);
}

/// A lock of a whole directory. Drafts and probes are made and locked under a shared one, and removed only
/// under an exclusive one, so that a game starting meanwhile never finds one between its making and its lock.
class DirectoryLock {
public:
    DirectoryLock(const std::string& directory, int how)
        : file_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (file_ >= 0 && ::flock(file_, how) != 0) {
            ::close(file_);
            file_ = -1;
        }
    }
    ~DirectoryLock() {
        if (file_ >= 0) {
            ::close(file_);
        }
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool isHeld() const { return file_ >= 0; }

private:
    int file_;
};

/// Locks a file through a copy of its descriptor, which is kept open for as long as the lock is to last,
/// because the file itself is closed before a draft's rename. Where the disk keeps no locks, the file goes
/// unguarded: a game starting meanwhile may remove a draft, and then its save fails at the rename, leaving the
/// old file.
int lockedCopy(int file) {
    const int copy = ::fcntl(file, F_DUPFD_CLOEXEC, 0);
    if (copy >= 0 && ::flock(copy, LOCK_EX | LOCK_NB) != 0) {
        ::close(copy);
        return -1;
    }
    return copy;
}

/// The draft is locked before the directory's lock is let go, so that no window is left between.
int createLocked(const std::string& directory, char* pathTemplate, int (*create)(char*), int& lock) {
    const DirectoryLock making(directory, LOCK_SH);
    const int file = create(pathTemplate);
    lock = file >= 0 ? lockedCopy(file) : -1;
    return file;
}

} // namespace

/// A draft on its way: locked from its making, and removed when it goes, unless it has been renamed.
class FileDraft {
public:
    explicit FileDraft(std::string path) : path_(std::move(path)) {}
    ~FileDraft() {
        if (!isRenamed_ && isMade_) {
            ::unlink(path_.c_str());
        }
        if (lock_ >= 0) {
            ::close(lock_);
        }
    }
    FileDraft(const FileDraft&) = delete;
    FileDraft& operator=(const FileDraft&) = delete;

    std::string path_;
    int lock_ = -1;
    bool isMade_ = false;
    bool isRenamed_ = false;
};

struct HeldFile::Holding {
    explicit Holding(std::unique_ptr<FileDraft> made) : draft(std::move(made)) {}

    std::unique_ptr<FileDraft> draft;
};

const std::string& HeldFile::path() const {
    static const std::string none;
    return holding_ ? holding_->draft->path_ : none;
}

std::string systemReason() {
    return std::generic_category().message(errno);
}

bool writeWhole(int file, std::string_view content, long (*write)(int, const void*, std::size_t)) {
    while (!content.empty()) {
        const long written =
            write ? write(file, content.data(), content.size()) : ::write(file, content.data(), content.size());
        if (written > 0) {
            content.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0) {
            errno = ENOSPC; // A write that takes not one byte of a file has found no room for it.
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

int openToRead(const std::string& file) {
    return ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
}

std::string quotedPath(std::string_view path) {
    // Room for any path that a person has, and not for one that only a mistake makes.
    constexpr std::size_t longest = 240;
    if (path.size() <= longest) {
        return '"' + loggable(path) + '"';
    }
    const std::size_t end = path.rfind('/', longest);
    if (end == std::string_view::npos || end == 0) {
        return '"' + shortened(path) + '"'; // One name alone is too long, which only a mistake makes.
    }
    return '"' + loggable(path.substr(0, end + 1)) + "...\"";
}

std::string FolderFault::said() const {
    return quotedPath(folder) + " " + cause;
}

FileCalls::FileCalls()
    : create(makeDraft), write(::write), flush(::fsync), close(::close), rename(::rename),
      openDirectory(openForFlush) {}

std::string Folder::path(std::string_view name) const {
    if (directory_.empty()) {
        return {}; // Not the current folder's file of that name.
    }
    std::error_code ignored;
    return std::filesystem::absolute(std::filesystem::path(directory_) / name, ignored);
}

bool Folder::contains(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path(name), ignored);
}

std::optional<std::string> Folder::read(std::string_view name) const {
    return read(name, std::numeric_limits<std::size_t>::max() - 1);
}

/// Through a descriptor of its own rather than a stream's, which would be left open for a program that
/// another thread starts meanwhile.
std::optional<std::string> Folder::read(std::string_view name, std::size_t longest) const {
    if (!contains(name)) {
        return std::nullopt;
    }
    const int file = openToRead(path(name));
    if (file < 0) {
        return std::nullopt;
    }
    // One byte more than it may hold tells a damaged file.
    const std::size_t most = longest + 1;
    struct stat status{};
    const auto expected = ::fstat(file, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    std::string content(std::min(most, expected + 1), '\0');
    std::size_t length = 0;
    while (length < most) {
        if (length == content.size()) {
            content.resize(std::min(most, std::max<std::size_t>(2 * length, std::size_t{64} << 10)));
        }
        const long count = ::read(file, content.data() + length, content.size() - length);
        if (count > 0) {
            length += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(file);
    content.resize(length > longest ? 0 : length);
    return content;
}

bool Folder::save(std::string_view name, std::string_view content, std::string* why) const {
    if (directory_.empty()) {
        if (why) {
            *why = noFolder;
        }
        return false;
    }
    const std::string target = path(name);
    FileDraft draft(draftTemplate(target));
    std::string fault = writeDraft(draft, content);
    if (fault.empty()) {
        if (calls_.rename(draft.path_.c_str(), target.c_str()) != 0) {
            fault = systemReason();
        } else {
            draft.isRenamed_ = true;
            if (!flushDirectory()) {
                fault = systemReason();
            }
        }
    }
    if (!fault.empty() && calls_.failed) {
        calls_.failed(target, fault, draft.isRenamed_);
    }
    if (why) {
        *why = fault;
    }
    return draft.isRenamed_;
}

HeldFile Folder::hold(std::string_view name, std::string_view content) const {
    HeldFile held;
    if (directory_.empty()) {
        held.fault_ = noFolder;
        return held;
    }
    auto draft = std::make_unique<FileDraft>(draftTemplate(path(name)));
    held.fault_ = writeDraft(*draft, content);
    if (held.fault_.empty()) {
        held.holding_ = std::make_shared<const HeldFile::Holding>(std::move(draft));
    }
    return held;
}

std::string Folder::writeDraft(FileDraft& draft, std::string_view content) const {
    std::error_code ignored; // If the directory can't be made, neither can the file.
    std::filesystem::create_directories(directory_, ignored);
    const int file = createLocked(directory_, draft.path_.data(), calls_.create, draft.lock_);
    if (file < 0) {
        return systemReason();
    }
    draft.isMade_ = true;
    std::string fault;
    if (!writeWhole(file, content, calls_.write) || calls_.flush(file) != 0) {
        fault = systemReason();
    }
    if (calls_.close(file) != 0 && fault.empty()) {
        fault = systemReason();
    }
    return fault;
}

/// The rename is only an entry of the directory, which the disk may not have until it is flushed too.
bool Folder::flushDirectory() const {
    const int directory = calls_.openDirectory(directory_.c_str());
    if (directory < 0) {
        return false;
    }
    const bool isFlushed = calls_.flush(directory) == 0;
    const int flushError = errno;
    const bool isClosed = calls_.close(directory) == 0;
    if (!isFlushed) {
        errno = flushError;
    }
    return isClosed && isFlushed;
}

void Folder::remove(std::string_view name) const {
    std::error_code ignored;
    std::filesystem::remove(path(name), ignored);
}

OwnFile Folder::openOwn(std::string_view name) const {
    const std::string file = path(name);
    // While one game makes and locks its file, no other may take that file for a dead game's.
    const DirectoryLock choosing(directory_, LOCK_EX);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Made anew, not opened: whatever stands there, a pipe say, can't make the game wait.
        const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (made >= 0) {
            (void)::flock(made, LOCK_EX | LOCK_NB); // Where the disk keeps no locks, the file goes unguarded.
            return {.descriptor = made};
        }
        if (errno != EEXIST) {
            return {.fault = "cannot be written: " + systemReason()};
        }
        const int standing = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const bool isHeld = standing >= 0 && ::flock(standing, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (standing >= 0) {
            ::close(standing);
        }
        if (isHeld) {
            return {.fault = "is another running game's"};
        }
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error) {
            return {.fault = "cannot be replaced: " + error.message()};
        }
    }
    return {.fault = "cannot be replaced: " + std::generic_category().message(EEXIST)};
}

std::optional<FolderFault> Folder::makeDirectory() const {
    namespace fs = std::filesystem;
    // The nearest folder that is there already is the one to blame, when it is a file, or can't be written.
    fs::path standing = directory_;
    std::error_code error;
    while (!fs::exists(standing, error) && standing.has_relative_path() && standing != standing.parent_path()) {
        standing = standing.parent_path();
    }
    if (standing.empty()) {
        standing = ".";
    }
    if (fs::exists(standing, error) && !fs::is_directory(standing, error)) {
        return FolderFault{standing.string(), fs::is_regular_file(standing, error) ? "is a file, not a folder"
                                                                                   : "is not a folder"};
    }
    if (fs::exists(directory_, error) || fs::create_directories(directory_, error) || !error) {
        return std::nullopt;
    }
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system) {
        return FolderFault{standing.string(), "cannot be written: " + error.message()};
    }
    // In a folder of the system's, such as /proc, a folder or a file to be made is said not to exist.
    return FolderFault{directory_, error == std::errc::no_such_file_or_directory
                                       ? "cannot be made there"
                                       : "cannot be made: " + error.message()};
}

std::optional<FolderFault> Folder::prepare() const {
    if (directory_.empty()) {
        return FolderFault{"", "names no folder"};
    }
    if (auto fault = makeDirectory()) {
        return fault;
    }
    // Only a byte that is written, flushed and removed again tells truly, whoever the user and whatever the
    // disk: an empty file takes no room, and so it is made even on a full disk. It is locked as a draft is, so
    // that a game starting meanwhile leaves it, and one that a killed start has left goes with the drafts.
    std::string probe = path(std::string(probeMark) + "XXXXXX");
    int lock = -1;
    const int file = createLocked(directory_, probe.data(), calls_.create, lock);
    if (file < 0) {
        return FolderFault{directory_,
                           errno == ENOENT ? "cannot hold files" : "cannot be written: " + systemReason()};
    }
    const bool isWritten = writeWhole(file, "\n", calls_.write) && calls_.flush(file) == 0;
    const std::string reason = systemReason();
    ::close(file);
    ::unlink(probe.c_str());
    if (lock >= 0) {
        ::close(lock);
    }
    if (!isWritten) {
        return FolderFault{directory_, "cannot be written: " + reason};
    }
    removeDrafts();
    return std::nullopt;
}

/// A draft that no save holds locked is one that a save cut short has left: its file is as it was. A probe
/// that no start holds locked is, in the same way, one that a start cut short has left.
void Folder::removeDrafts() const {
    namespace fs = std::filesystem;
    const DirectoryLock removing(directory_, LOCK_EX | LOCK_NB);
    if (!removing.isHeld()) {
        return; // Another game is making a draft or a probe this moment. Those that stay only waste room.
    }
    std::vector<fs::path> drafts;
    std::error_code error;
    for (fs::directory_iterator entry(directory_, error), end; !error && entry != end; entry.increment(error)) {
        if (const std::string name = entry->path().filename().string(); isDraft(name) || isProbe(name)) {
            drafts.push_back(entry->path());
        }
    }
    for (const fs::path& draft : drafts) {
        // Not blocking, should something else wear a draft's name.
        const int file = ::open(draft.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) {
            continue; // Renamed already, or never a file.
        }
        if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(draft.c_str()); // A draft that stays is only a waste of room, until the next start.
        }
        ::close(file);
    }
}

} // namespace wavora
