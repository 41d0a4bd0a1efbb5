#include "engine/files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace wavora {

namespace {

int openForFlush(const char* path) {
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// What a draft's name ends in, before the six letters and digits that `mkstemp` chooses.
constexpr std::string_view draftMark = ".draft-";
constexpr std::size_t draftLetters = 6;

/// The draft of a file of that name. It starts with a dot, which no file that the game keeps does, so it can
/// never be taken for one.
std::string draftTemplate(const std::filesystem::path& file) {
    return (file.parent_path() / ("." + file.filename().string() + std::string(draftMark) + "XXXXXX")).string();
}

bool isDraft(std::string_view name) {
    const auto isLetter = [](char c) {
        return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9');
    };
    const std::size_t tail = draftMark.size() + draftLetters;
    return name.size() > 1 + tail && name.front() == '.' &&
           name.substr(name.size() - tail, draftMark.size()) == draftMark &&
           std::ranges::all_of(name.substr(name.size() - draftLetters), isLetter);
}

/// Locks a draft until it has been renamed, so that a game starting meanwhile leaves it alone. The lock is
/// held by a copy of the file's descriptor, because the file is closed before the rename.
class DraftLock {
public:
    explicit DraftLock(int file) : copy_(::dup(file)) {
        // Where the disk keeps no locks, the draft goes unguarded: a game starting meanwhile may remove it,
        // and then this save fails at its rename, leaving the old file.
        if (copy_ >= 0 && ::flock(copy_, LOCK_EX | LOCK_NB) != 0) {
            ::close(copy_);
            copy_ = -1;
        }
    }
    ~DraftLock() {
        if (copy_ >= 0) {
            ::close(copy_);
        }
    }
    DraftLock(const DraftLock&) = delete;
    DraftLock& operator=(const DraftLock&) = delete;

private:
    int copy_;
};

} // namespace

FileCalls::FileCalls()
    : create(::mkstemp), write(::write), flush(::fsync), close(::close), rename(::rename),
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
    if (!contains(name)) {
        return std::nullopt;
    }
    const std::ifstream file(path(name), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::optional<std::string> Folder::read(std::string_view name, std::size_t longest) const {
    if (!contains(name)) {
        return std::nullopt;
    }
    std::ifstream file(path(name), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string content(longest + 1, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    const auto length = static_cast<std::size_t>(file.gcount());
    content.resize(length > longest ? 0 : length);
    return content;
}

bool Folder::save(std::string_view name, std::string_view content) const {
    if (directory_.empty()) {
        return false;
    }
    std::error_code ignored; // If the directory can't be made, neither can the file.
    std::filesystem::create_directories(directory_, ignored);

    const std::string target = path(name);
    std::string draft = draftTemplate(target);
    const int file = calls_.create(draft.data());
    if (file < 0) {
        return false;
    }
    const DraftLock lock(file);
    const bool isWritten = writeAll(file, content) && calls_.flush(file) == 0;
    const bool isClosed = calls_.close(file) == 0;
    if (isWritten && isClosed && calls_.rename(draft.c_str(), target.c_str()) == 0) {
        return flushDirectory();
    }
    std::filesystem::remove(draft, ignored);
    return false;
}

/// The rename is only an entry of the directory, which the disk may not have until it is flushed too.
bool Folder::flushDirectory() const {
    const int directory = calls_.openDirectory(directory_.c_str());
    if (directory < 0) {
        return false;
    }
    const bool isFlushed = calls_.flush(directory) == 0;
    return calls_.close(directory) == 0 && isFlushed;
}

void Folder::remove(std::string_view name) const {
    std::error_code ignored;
    std::filesystem::remove(path(name), ignored);
}

bool Folder::writeAll(int file, std::string_view content) const {
    while (!content.empty()) {
        const long written = calls_.write(file, content.data(), content.size());
        if (written > 0) {
            content.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> Folder::prepare() const {
    namespace fs = std::filesystem;
    if (directory_.empty()) {
        return "names no folder";
    }
    std::error_code error;
    if (!fs::exists(directory_, error) && !fs::create_directories(directory_, error) && error) {
        // In a folder of the system's, such as /proc, a folder or a file to be made is said not to exist.
        return error == std::errc::no_such_file_or_directory ? "cannot be made there"
                                                             : "cannot be made: " + error.message();
    }
    if (!fs::is_directory(directory_, error)) {
        return "is not a folder";
    }
    // Only a file that is made and removed again tells truly, whoever the user and whatever the disk.
    std::string probe = path(".probe-XXXXXX");
    const int file = ::mkstemp(probe.data());
    if (file < 0) {
        return errno == ENOENT ? "cannot hold files"
                               : "cannot be written: " + std::generic_category().message(errno);
    }
    ::close(file);
    ::unlink(probe.c_str());
    removeDrafts();
    return std::nullopt;
}

/// A draft that no save holds locked is one that a save cut short has left: its file is as it was.
void Folder::removeDrafts() const {
    namespace fs = std::filesystem;
    std::vector<fs::path> drafts;
    std::error_code error;
    for (fs::directory_iterator entry(directory_, error), end; !error && entry != end; entry.increment(error)) {
        if (isDraft(entry->path().filename().string())) {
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
