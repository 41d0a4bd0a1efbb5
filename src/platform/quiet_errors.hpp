#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace wavora {

/// Drops what is written to standard error while it lives. The system's sound and display libraries
/// write a screenful there when they find no device, and the player should get one clear line.
class QuietErrors {
public:
    QuietErrors() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    int original_;
};

} // namespace wavora
