#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wavora {

/// The system calls of a save. A test replaces one to make it fail.
struct FileCalls {
    FileCalls();

    int (*create)(char* pathTemplate);
    long (*write)(int file, const void* bytes, std::size_t count);
    int (*flush)(int file);
    int (*close)(int file);
    int (*rename)(const char* from, const char* to);
    /// Opens a directory for `flush`, which makes a rename in it last through a power cut.
    int (*openDirectory)(const char* path);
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
    /// the old content or the new, even after a power cut. On any failure it returns false: until the
    /// rename it leaves the old file whole, and after it the new content may not yet be on the disk.
    [[nodiscard]] bool save(std::string_view name, std::string_view content) const;
    void remove(std::string_view name) const;

    /// Makes the directory, and those above it, where there is none, and removes the drafts that saves cut
    /// short have left. Nothing when files can be kept in it, and otherwise why not, in a few words that
    /// follow its name.
    std::optional<std::string> prepare() const;

private:
    void removeDrafts() const;
    bool writeAll(int file, std::string_view content) const;
    bool flushDirectory() const;

    std::string directory_;
    FileCalls calls_;
};

} // namespace wavora
