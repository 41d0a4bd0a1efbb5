#pragma once

#include "common/config.hpp"
#include "engine/action.hpp"
#include "engine/geometry.hpp"

#include <nlohmann/json_fwd.hpp>

namespace wavora {

class Game;
struct CacheList;

/// What every picture of the service's tiles is stretched to.
inline constexpr Size tileSize{205, 100};

/// An entry of the cache that is complete and safe to act on.
struct CacheEntry {
    enum class Type { app, link, inert };

    std::string image; ///< A file of the documents directory.
    Type type = Type::app;
    std::string link;
    AppIdentity app;
};

/// What the catalogue's service has added to the built-in rows.
struct CatalogueCache {
    std::vector<CacheEntry> ads; ///< The featured tiles.
    std::vector<CacheEntry> apps;
};

/// Leaves out every entry that is incomplete or unsafe, or whose picture doesn't load.
CatalogueCache loadCatalogueCache(const Game& game);

/// The catalogue's updater, and the only writer of its cache. It asks the service for the current
/// lists and stores each entry as soon as its picture is on the device. Keep it until the last
/// download has ended: what is still under way ends with it.
class mMoreAppsLoadServer {
public:
    explicit mMoreAppsLoadServer(Game& game) : game_(game) {}

    /// Starts an update and returns at once.
    void init();

private:
    using Cache = std::shared_ptr<nlohmann::json>;

    void rebuild(const Cache& cache, const CacheList& list, const nlohmann::json& answer);
    void save(const Cache& cache) const;

    Game& game_;
    ActionList requests_;
};

} // namespace wavora
