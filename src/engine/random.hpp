#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace wavora {

/// The game's only source of chance, so that a seed decides a whole run.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A position in something of that size.
    std::size_t index(std::size_t size);

    template <typename List>
    const auto& pick(const List& list) {
        return list[index(std::size(list))];
    }

    /// Draws an entry and takes it out of the pool, so that it isn't drawn again.
    template <typename Entry>
    Entry take(std::vector<Entry>& pool) {
        const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(index(pool.size()));
        Entry entry = std::move(*drawn);
        pool.erase(drawn);
        return entry;
    }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

} // namespace wavora
