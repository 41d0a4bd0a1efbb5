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
};

/// A directory whose files are read and written whole.
class Folder {
public:
    explicit Folder(std::string directory, const FileCalls& calls = {})
        : directory_(std::move(directory)), calls_(calls) {}

    /// Absolute, which is how `Graphics` tells it from a packaged picture.
    std::string path(std::string_view name) const;
    bool contains(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

    /// Writes a temporary file, flushes it and renames it, so that a reader finds the old content or
    /// the new. On any failure it returns false and leaves the old file whole.
    [[nodiscard]] bool save(std::string_view name, std::string_view content) const;
    void remove(std::string_view name) const;

private:
    bool writeAll(int file, std::string_view content) const;

    std::string directory_;
    FileCalls calls_;
};

} // namespace wavora
