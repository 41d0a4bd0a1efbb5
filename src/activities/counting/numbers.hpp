#pragma once

#include "activities/subject.hpp"

namespace wavora {

/// As far as the game counts.
inline constexpr int highestNumber = 10;

using Points = std::vector<Point>;

/// Where things lie, for each amount of them from one up.
class Patterns {
public:
    Patterns(std::initializer_list<Points> rows) : rows_(rows) {}

    const Points& of(int amount) const { return rows_.at(static_cast<std::size_t>(amount - 1)); }

private:
    std::vector<Points> rows_;
};

inline std::string numberClip(int number) {
    return nameClip(Subject::numbers, std::to_string(number));
}

inline std::string numeralPicture(int number) {
    return pictureOf(Subject::numbers, std::to_string(number));
}

} // namespace wavora
