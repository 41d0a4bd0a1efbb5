#pragma once

#include <string>
#include <string_view>

namespace wavora {

/// The line as the log writes it. Text from outside (a device's name, a server's answer) may hold any
/// bytes: well-formed UTF-8 stays as it is, and every other byte, like every control character but the tab,
/// becomes `\xNN`, so that such text can neither garble the log nor start a line of its own. Past `longest`
/// bytes of that, the line is cut where a character or an escape ends, and "..." follows.
std::string loggable(std::string_view line, std::size_t longest = std::string::npos);

/// At most `length` bytes of `text`, cut where a character ends, with "..." after them if anything was cut
/// off: to repeat in a message what someone gave, however long that was.
std::string shortened(std::string_view text, std::size_t length = 40);

} // namespace wavora
