#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wavora {

class FileDraft;

/// The system calls of a save, and who hears of one that fails. A test replaces a call to make it fail.
struct FileCalls {
    /// Given the file's path, the system's word for what went wrong, and whether the new content is in place
    /// all the same: then only the flush of its directory failed, and a power cut may yet undo the save.
    using Failure = std::function<void(const std::string& file, const std::string& reason, bool isInPlace)>;

    FileCalls();

    int (*create)(char* pathTemplate);
    long (*write)(int file, const void* bytes, std::size_t count);
    int (*flush)(int file);
    int (*close)(int file);
    int (*rename)(const char* from, const char* to);
    /// Opens a directory for `flush`, which makes a rename in it last through a power cut.
    int (*openDirectory)(const char* path);
    /// Told of every save that fails, even at its last step, but not of those of a folder of no directory,
    /// which keeps nothing.
    Failure failed;
};

/// The system's word for the last call that failed, from errno.
std::string systemReason();

/// Writes the whole of `content` however many calls it takes. False, with errno telling why, when a call
/// fails.
bool writeWhole(int file, std::string_view content, long (*write)(int, const void*, std::size_t) = nullptr);

/// Opens a file to read, closed for a program that the game starts, such as the one that opens a web page,
/// which would otherwise keep it for as long as it runs: for a library that is handed what is open rather
/// than a path. -1, with errno telling why, when it can't be opened.
int openToRead(const std::string& file);

/// A path as the player is shown it, in quotes: whole, so that it can be pasted, unless it is very long,
/// when it is cut where a name ends.
std::string quotedPath(std::string_view path);

/// Why a folder can't keep files: the folder at fault, which may lie above it (a home that is a file),
/// and what is wrong with it.
struct FolderFault {
    std::string folder;
    std::string cause;

    /// The folder, quoted, and the cause: "\"/home/ann\" is a file, not a folder".
    std::string said() const;
    bool operator==(const FolderFault&) const = default;
};

/// A file that this run alone writes, which is locked from its making until it is closed, so that a game
/// starting meanwhile leaves it alone.
struct OwnFile {
    int descriptor = -1;
    /// Why there is none, following the file's name: "is another running game's" when that game holds it.
    std::string fault;
};

/// A copy of content that this run alone holds, under a draft's name: locked while it is held, so that no
/// other game's start removes it, and removed with its last holder. A killed run's goes at the next start.
class HeldFile {
public:
    /// Empty when it couldn't be saved.
    const std::string& path() const;
    /// Why it couldn't be saved, in the system's words.
    const std::string& fault() const { return fault_; }

private:
    friend class Folder;
    struct Holding;

    std::shared_ptr<const Holding> holding_;
    std::string fault_;
};

/// A directory whose files are read and written whole. One of no directory holds nothing and keeps nothing:
/// it is for a user who has no home to keep them in.
class Folder {
public:
    explicit Folder(std::string directory, const FileCalls& calls = {})
        : directory_(std::move(directory)), calls_(calls) {}

    /// Absolute, which is how `Graphics` tells it from a packaged picture. Empty in a folder of no directory.
    std::string path(std::string_view name) const;
    bool contains(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    /// For a file that can honestly hold no more than `longest` bytes. A longer one is damaged and reads
    /// as empty, and no more than `longest + 1` bytes of it are read.
    std::optional<std::string> read(std::string_view name, std::size_t longest) const;

    /// Writes a draft, flushes it, renames it and flushes the directory, so that a reader finds
    /// the old content or the new, even after a power cut. True once the new content is in place, even
    /// where the directory then can't be flushed, as readers find it; false for a failure before the
    /// rename, which leaves the old file whole. `why`, where given, is told what went wrong, at any step.
    [[nodiscard]] bool save(std::string_view name, std::string_view content, std::string* why = nullptr) const;
    void remove(std::string_view name) const;
    /// A held copy of `content`, which is never renamed to `name`: for a file that is only read once.
    HeldFile hold(std::string_view name, std::string_view content) const;
    /// Opens the file of that name afresh, removing whatever stood there, unless another running game
    /// holds it: that is left to it.
    OwnFile openOwn(std::string_view name) const;

    /// Makes the directory, and those above it, where there is none, writes a byte into it to see that it
    /// takes files, and removes the drafts that saves cut short have left, and the probes of starts cut
    /// short. Nothing when files can be kept in it, and otherwise why not.
    std::optional<FolderFault> prepare() const;

private:
    /// Empty, or why the draft can't be written, in the system's words.
    std::string writeDraft(FileDraft& draft, std::string_view content) const;
    std::optional<FolderFault> makeDirectory() const;
    void removeDrafts() const;
    bool flushDirectory() const;

    std::string directory_;
    FileCalls calls_;
};

} // namespace wavora
