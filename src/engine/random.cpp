/*
 * Seeded chance from the standard 64-bit Mersenne Twister, defined here to keep `<random>` out of
 * the header.
 */
#include "engine/random.hpp"

#include <random>

namespace wavora {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::between(int low, int high) {
    return std::uniform_int_distribution(low, high)(*generator_);
}

std::size_t Random::index(std::size_t size) {
    // `size` must be at least 1, since 0 - 1 wraps to the largest value.
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(*generator_);
}

} // namespace wavora
