#pragma once

#include "drive/driver.hpp"

#include <iosfwd>

namespace wavora {

/// Runs one command for each line of `input` and writes the trace to `output` as JSON lines.
/// Throws `DriverError` at the first command that fails.
void runConsole(DriverOptions options, std::istream& input, std::ostream& output);

} // namespace wavora
