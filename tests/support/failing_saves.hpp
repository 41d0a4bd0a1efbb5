#pragma once

#include "engine/files.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace wavora {

inline int diskIsFull() {
    errno = ENOSPC;
    return -1;
}

/// For each step of a save, calls that fail at that step.
inline std::vector<FileCalls> failingSaves() {
    std::vector<FileCalls> faults(6);
    faults[0].create = [](char*) { return diskIsFull(); };
    faults[1].write = [](int file, const void* bytes, std::size_t count) -> long {
        return count > 2 ? ::write(file, bytes, 2) : diskIsFull();
    };
    // A write that takes not one byte and gives no error, which the save takes for a full disk.
    faults[2].write = [](int, const void*, std::size_t) -> long { return errno = 0, 0; };
    faults[3].flush = [](int) { return diskIsFull(); };
    faults[4].close = [](int file) { return ::close(file), diskIsFull(); };
    faults[5].rename = [](const char*, const char*) { return diskIsFull(); };
    return faults;
}

/// Calls that fail to flush the directory, once the new file has been renamed into it.
inline std::vector<FileCalls> failingDirectoryFlushes() {
    std::vector<FileCalls> faults(2);
    faults[0].openDirectory = [](const char*) { return diskIsFull(); };
    faults[1].flush = [](int file) {
        struct stat status{};
        return ::fstat(file, &status) == 0 && S_ISDIR(status.st_mode) ? diskIsFull() : ::fsync(file);
    };
    return faults;
}

} // namespace wavora
