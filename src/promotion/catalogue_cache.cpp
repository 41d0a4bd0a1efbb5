/*
 * Keeps the service's two lists on the device and turns them into entries that the catalogue can
 * show. An update reads the stored record, asks the service, then empties and refills one list
 * after the other, saving as pictures arrive. Loading reads the same file and drops entries that
 * can't act or have no picture. Both paths take the key, the picture prefix and the handling of
 * types from the same list descriptions. The callbacks of one update share a single record in
 * memory, so a save holds what the earlier ones added.
 */
#include "promotion/catalogue_cache.hpp"

#include "engine/address.hpp"
#include "promotion/service_files.hpp"
#include "shell/game.hpp"

#include <nlohmann/json.hpp>

namespace wavora {

using nlohmann::json;

/// One of the two lists, in the service's answer and in the cache alike.
struct CacheList {
    const char* key;
    const char* picturePrefix;
    bool hasTypes; ///< Otherwise every entry is an app.

    json::array_t entriesOf(const json& record) const {
        constexpr std::size_t most = 100; // Each costs a download, a save and a picture in memory.
        if (!record.contains(key) || !record[key].is_array()) {
            return {};
        }
        auto entries = record[key].get<json::array_t>();
        // Taking the minimum means that the list can only shrink. Resizing straight to 100 would
        // pad a list of 3 entries with 97 nulls.
        entries.resize(std::min(entries.size(), most));
        return entries;
    }
};

namespace {

constexpr const char* cacheFile = "moreapps.txt";
// While an update runs, the apps may be from its answer and the ads still from the one before; and
// an entry's numbers may be written out longer than the service wrote them.
constexpr std::size_t longestCache = 2 * 2 * longestAnswer;
constexpr const char* serviceFolder = "/serverapis/moreapps/";
constexpr CacheList appsList{.key = "apps", .picturePrefix = "moreapps_", .hasTypes = false};
constexpr CacheList adsList{.key = "ads", .picturePrefix = "moreapps_ads_", .hasTypes = true};

CacheEntry readEntry(const json& entry, const CacheList& list) {
    using enum CacheEntry::Type;
    const std::string type = list.hasTypes ? textOf(entry, "type") : "app";
    // In the ads list, a type that is neither "app" nor "link", or is missing, gives an inert
    // entry. In the apps list this value goes unused.
    const CacheEntry::Type unlessApp = type == "link" ? link : inert;
    return {.image = textOf(entry, "image"),
            .type = type == "app" ? app : unlessApp,
            .link = textOf(entry, "link"),
            .app = {.scheme = textOf(entry, "scheme"),
                    .iOSAppId = textOf(entry, "iOSAppId"),
                    .nookAppEAN = textOf(entry, "nookAppEAN"),
                    .androidAppPackageName = textOf(entry, "androidAppPackageName")}};
}

// An inert entry passes, since it has nothing to open and so nothing that could be incomplete.
bool canAct(const CacheEntry& entry) {
    if (entry.type == CacheEntry::Type::app) {
        return !entry.app.scheme.empty() && entry.app.isInAStore() && entry.app.isSafe();
    }
    return entry.type != CacheEntry::Type::link || isWebAddress(entry.link);
}

bool hasPicture(const Engine& engine, const CacheEntry& entry, std::string_view prefix) {
    // The prefix has to be tested first: substr() throws if it starts beyond the end of a shorter
    // name.
    return entry.image.starts_with(prefix) && isPlainFileName(entry.image.substr(prefix.size())) &&
           engine.documents.contains(entry.image);
}

std::vector<CacheEntry> readList(const Engine& engine, const json& cache, const CacheList& list) {
    std::vector<CacheEntry> entries;
    for (const json& stored : list.entriesOf(cache)) {
        if (CacheEntry entry = readEntry(stored, list);
            canAct(entry) && hasPicture(engine, entry, list.picturePrefix)) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

} // namespace

CatalogueCache loadCatalogueCache(const Game& game) {
    const json cache = loadRecord(game, cacheFile, longestCache);
    return {.ads = readList(game.engine, cache, adsList), .apps = readList(game.engine, cache, appsList)};
}

void mMoreAppsLoadServer::init() {
    // The record is shared because the answer and the downloads come after init() has returned,
    // and they all add to the same object.
    const auto cache = std::make_shared<json>(loadRecord(game_, cacheFile, longestCache));
    const auto onResponse = [this, cache](const HttpResponse& response) {
        const json answer = decodeAnswer(response);
        // Returning here leaves the stored lists as they were, because neither has been emptied
        // yet.
        if (!answer.is_object()) {
            game_.engine.log("MoreApps - Get update - Network error! " + std::to_string(response.status));
            return;
        }
        game_.engine.log("MoreApps - Get update - Successfull!");
        rebuild(cache, appsList, answer);
        rebuild(cache, adsList, answer);
    };
    const std::string url = game_.config.services.catalogue + serviceFolder + "update.php?version=1";
    requests_.add(game_.engine.devices.http.get(url, onResponse));
}

void mMoreAppsLoadServer::rebuild(const Cache& cache, const CacheList& list, const json& answer) {
    (*cache)[list.key] = json::array();
    save(cache);
    // entriesOf() returns a copy, so changing the entry below leaves the answer as it is.
    for (json& entry : list.entriesOf(answer)) {
        const ServicePicture picture{.folder = game_.config.services.catalogue + serviceFolder,
                                     .prefix = list.picturePrefix,
                                     .name = textOf(entry, "image"),
                                     .shownWithin = tileSize};
        if (!isPlainFileName(picture.name)) {
            continue;
        }
        // The cache holds the local name, which is what hasPicture() looks for: "a.png" is stored
        // as "moreapps_a.png" in the apps list. The download still uses the bare name, copied into
        // picture above.
        entry["image"] = picture.localName();
        // The entry is copied into the callback, as the loop's own copy is gone by the time a
        // download ends.
        picture.fetch(game_, requests_, [this, cache, key = list.key, entry](const ForeignPicture& fetched) {
            if (fetched.fault.empty()) {
                (*cache)[key].push_back(entry);
                save(cache);
            }
        });
    }
}

/// A save that fails leaves the file as it was, and the next one tries again.
void mMoreAppsLoadServer::save(const Cache& cache) const {
    game_.func.saveTableToFile(*cache, cacheFile);
}

} // namespace wavora
