#pragma once

#include <fstream>
#include <string>

namespace wavora {

/// A figure of the kernel's account of a process, "self" or its id, such as "VmRSS:" or "VmHWM:", in
/// megabytes; 0 when the process or the field is not there.
inline double statusMegabytes(const std::string& process, const std::string& field) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace wavora
