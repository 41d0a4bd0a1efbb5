/*
 * Checks where userFolders puts the data and state folders, first with made-up surroundings and
 * then with the process's real environment and user database. The first test passes in lookups
 * that read from a table, so it touches nothing global. The second changes real environment
 * variables through Variable, which puts them back when it goes out of scope.
 */
#include "platform/user_folders.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <map>

namespace wavora {
namespace {

using Environment = std::map<std::string, std::string>;

// An empty accountHome means that the user database gives no home; an empty data or state means
// that no folder is expected.
struct Case {
    Environment environment;
    std::optional<std::string> accountHome;
    std::optional<std::string> data;
    std::optional<std::string> state;
};

TEST(UserFolders, ComeFromAbsolutePathsOnlyAndNeverFromTheCurrentFolder) {
    const std::vector<Case> cases{
        {{{"HOME", "/home/ann"}}, "/elsewhere", "/home/ann/.local/share", "/home/ann/.local/state"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}, {"XDG_STATE_HOME", "/state"}},
         "/elsewhere",
         "/data",
         "/state"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "data"}, {"XDG_STATE_HOME", ""}},
         "/elsewhere",
         "/home/ann/.local/share",
         "/home/ann/.local/state"},
        // A home that is unset, empty or relative is the user database's.
        {{}, "/home/bob", "/home/bob/.local/share", "/home/bob/.local/state"},
        {{{"HOME", ""}}, "/home/bob", "/home/bob/.local/share", "/home/bob/.local/state"},
        {{{"HOME", "."}, {"XDG_STATE_HOME", "/state"}}, "/home/bob", "/home/bob/.local/share", "/state"},
        // And where that has none either, there is nowhere, unless XDG names it.
        {{{"HOME", "home"}}, std::nullopt, std::nullopt, std::nullopt},
        {{}, "", std::nullopt, std::nullopt},
        {{{"XDG_DATA_HOME", "/data"}}, "relative", "/data", std::nullopt},
    };
    for (const Case& given : cases) {
        // The pointer handed out belongs to the case's own map, which outlives the call. An unset
        // variable gives null and an empty one gives "", so both can be told apart.
        const UserSurroundings surroundings{.variable = [&](const char* name) -> const char* {
                                                const auto found = given.environment.find(name);
                                                return found == given.environment.end() ? nullptr
                                                                                        : found->second.c_str();
                                            },
                                            .accountHome = [&] { return given.accountHome; }};
        const UserFolders folders = userFolders(surroundings);
        // Compared as text, because paths compare by element and would let a doubled slash pass.
        const auto text = [](const std::optional<std::filesystem::path>& path) {
            return path ? std::optional(path->string()) : std::nullopt;
        };
        EXPECT_EQ(text(folders.data), given.data) << testing::PrintToString(given.environment);
        EXPECT_EQ(text(folders.state), given.state) << testing::PrintToString(given.environment);
    }
}

/// Sets an environment variable, or unsets it, for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // Copied at once, since the pointer from getenv may not survive the setenv below.
        if (const char* before = std::getenv(name)) {
            before_ = before;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was unset before is unset again, not left empty.
    ~Variable() { before_ ? ::setenv(name_, before_->c_str(), 1) : ::unsetenv(name_); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Not copied, so the name must outlive the object, as a literal does.
    const char* name_;
    std::optional<std::string> before_;
};

TEST(UserFolders, WithoutAHomeAreInTheOneThatTheUserDatabaseGives) {
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    // Must be unset, or an absolute value would win over the home.
    const Variable data("XDG_DATA_HOME", nullptr);
    for (const char* home : {"relative", static_cast<const char*>(nullptr)}) {
        // Lives for one round, so HOME is restored before the next.
        const Variable homeVariable("HOME", home);
        EXPECT_EQ(userFolders().data, std::filesystem::path(account->pw_dir) / ".local/share");
    }
}

} // namespace
} // namespace wavora
