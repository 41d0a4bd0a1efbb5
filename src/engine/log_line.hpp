#pragma once

#include <string>
#include <string_view>

namespace wavora {

/// The line as the log writes it. Text from outside (a device's name, a server's answer) may hold any
/// bytes: well-formed UTF-8 stays as it is, and every other byte, like every control character but the tab,
/// becomes `\xNN`, so that such text can neither garble the log nor start a line of its own.
std::string loggable(std::string_view line);

} // namespace wavora
