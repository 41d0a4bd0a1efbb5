#pragma once

#include "engine/files.hpp"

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
    std::vector<FileCalls> faults(5);
    faults[0].create = [](char*) { return diskIsFull(); };
    faults[1].write = [](int file, const void* bytes, std::size_t count) -> long {
        return count > 2 ? ::write(file, bytes, 2) : diskIsFull();
    };
    faults[2].flush = [](int) { return diskIsFull(); };
    faults[3].close = [](int file) { return ::close(file), diskIsFull(); };
    faults[4].rename = [](const char*, const char*) { return diskIsFull(); };
    return faults;
}

} // namespace wavora
