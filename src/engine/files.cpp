#include "engine/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace wavora {

namespace {

int openForFlush(const char* path) {
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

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
    std::string draft = target + ".XXXXXX";
    const int file = calls_.create(draft.data());
    if (file < 0) {
        return false;
    }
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
        return "cannot be made: " + error.message();
    }
    if (!fs::is_directory(directory_, error)) {
        return "is not a folder";
    }
    // Only a file that is made and removed again tells truly, whoever the user and whatever the disk.
    std::string probe = path(".probe-XXXXXX");
    const int file = ::mkstemp(probe.data());
    if (file < 0) {
        return "cannot be written: " + std::generic_category().message(errno);
    }
    ::close(file);
    ::unlink(probe.c_str());
    return std::nullopt;
}

} // namespace wavora
