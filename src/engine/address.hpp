#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Addresses, and the names that go into them. What comes from outside the game is checked here
// before it becomes a path or is handed to another program.

namespace wavora {

/// An http or https address with a host, and with no blank or control character in it.
bool isWebAddress(std::string_view text);
/// An https address, however its scheme is written: one that must not be led to plain http.
bool isSecureWebAddress(std::string_view text);
/// What may stand before "://" to launch another app: a URI scheme that doesn't reach into this machine.
bool isAppScheme(std::string_view text);
/// A reverse-domain name such as "org.example.game".
bool isPackageName(std::string_view text);
/// The name of a visible file, with no directory in it, and short enough to be given a prefix.
bool isPlainFileName(std::string_view text);

/// Makes any text safe as one segment of a path or one value of a query.
std::string percentEncode(std::string_view text);

struct QueryField {
    std::string_view name;
    std::string_view value;
};

/// Appends the fields, encoded, to the query that the address may have already.
std::string withQuery(std::string address, std::initializer_list<QueryField> fields);

} // namespace wavora
