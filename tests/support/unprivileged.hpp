/*
 * Takes from the current thread root's power to bypass file permissions, and gives it back on
 * destruction, which must happen on that same thread.
 */
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace wavora {

/// Makes file permissions count for this thread, even when it is root's.
class Unprivileged {
public:
    Unprivileged() {
        syscall(SYS_capget, &header_, before_.data());
        auto fewer = before_;
        // Cleared in the effective set alone: the permitted set still holds it, which lets the
        // destructor raise it again.
        fewer[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, fewer.data());
    }
    ~Unprivileged() { syscall(SYS_capset, &header_, before_.data()); }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

} // namespace wavora
