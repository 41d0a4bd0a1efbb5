// The maker's other apps, as tiles in a grid that scrolls sideways, with four category tabs on the left
// and the maker's links below. It is for grown-ups: on TV the remote reaches only the way back.

#include "promotion/catalogue.hpp"

#include "engine/scroll_view.hpp"
#include "promotion/catalogue_cache.hpp"
#include "promotion/exits.hpp"
#include "shell/game_scene.hpp"
#include "shell/widgets.hpp"

#include <numeric>

namespace wavora {

namespace {

// The values are also the indexes of views_, so they have to run from 0 without gaps.
enum class Category { all, education, story, other };

struct Tab {
    Category category;
    const char* id;
    const char* picture;
    double y;
};

// There is one view for each row here, as views_ takes its size from this table. A new category
// needs a row as well, or viewOf would reach past the end.
constexpr std::array<Tab, 4> tabs{{{Category::all, "btCateAll", "bt_cate_all", 52},
                                   {Category::education, "btCateEdu", "bt_cate_edu", 154},
                                   {Category::story, "btCateStory", "bt_cate_story", 256},
                                   {Category::other, "btCateOther", "bt_cate_other", 358}}};
constexpr double tabX = 58;

// Just under three columns fit across, 3 * 232 = 696 against 690.
constexpr Size viewSize{690, 470};
constexpr Point viewCentre{455, 240};
constexpr int slotsInColumn = 3;
// The rows come at 70, 200 and 330. With frames of 219 by 114 in a pitch of 232 by 130, the gaps
// are 13 across and 16 down.
constexpr Point firstSlot{110, 70};
constexpr Size slotPitch{232, 130};
constexpr Size frameSize{219, 114};
constexpr double barY = 445;

struct Badge {
    const char* picture;
    Point offset;
};

constexpr Badge newBadge{"new", {73, -45}};
constexpr Badge freeBadge{"free", {-50, -45}};

// What a tile is built from. Callbacks keep copies of it that outlive addTile, so the badge has to
// point at something that lasts, as the two constants above do.
struct TileDesign {
    std::string picture;
    Category category = Category::all; ///< `all` for a tile that has no other view.
    bool isFeatured = false;
    bool isStretched = true;
    bool claimsTouches = true; ///< Otherwise a drag that starts on it scrolls the view.
    const Badge* badge = nullptr;
    Callback action;
};

// A tile has a single group, which show() moves into whichever view is about to be seen.
struct Tile {
    Ref<Group> group; ///< The picture, its frame and its badge.
    Category category;
    bool isFeatured;
};

std::string picturePath(const std::string& name) {
    return "module/mMoreApps/" + name + ".png";
}

/// Slots count from 0, down each column and then to the right.
Point placeOf(int slot) {
    // Slot 4 is column 1, row 1, and lies at 110 + 232 = 342 across and 70 + 130 = 200 down.
    const auto [column, row] = std::div(slot, slotsInColumn);
    return firstSlot + Point{column * slotPitch.width, row * slotPitch.height};
}

/// Both builds' catalogue, built anew for every visit.
class Catalogue final : public GameScene {
public:
    Catalogue(Game& owner, bool isForTv)
        : GameScene(owner), isForTv_(isForTv), exits_(owner, /*hasGate=*/!isForTv) {}

    ~Catalogue() override {
        cdisplay::remove(tabs_);
        engine.log("---===== MoreApps destroy Scene =====---");
        if (!view->isVisible) {
            engine.log("---===== MoreApps did hide Scene =====---");
        }
    }

    // The order matters. The cached ads come first, because show() relies on featured tiles
    // leading the list. The tabs follow all the tiles, since the width of each view is worked out
    // from the number of its tiles. show() needs both the tiles and the views.
    void create() override {
        const CatalogueCache cache = loadCatalogueCache(game);
        view->addImage(picturePath("bg"))->moveTo(screenCentre);
        for (Ref<ScrollView>& categoryView : views_) {
            categoryView = view->add<ScrollView>(viewSize);
            categoryView->moveTo(viewCentre);
        }
        addCachedTiles(cache);
        const CatalogueTables& tables = isForTv_ ? game.config.tvCatalogue : game.config.touchCatalogue;
        addRowTiles(tables.education, Category::education);
        addRowTiles(tables.story, Category::story);
        addRowTiles(tables.other, Category::other);
        addTabs();
        addBar();
        show(Category::all);
        engine.log("---===== MoreApps create Scene =====---");
    }

    void willShow() override {
        if (isForTv_) {
            global.isTouch = false;
        }
    }

    void didShow() override {
        if (isForTv_) {
            // The button is made in create(), which has to have run by now.
            presetControls.addControls({btBack_}, {.typeView = FocusStyle::zoom2});
        }
    }

    std::optional<Millis> removalDelay() const override { return 0ms; }

private:
    // These tiles keep the category `all`, so no other tab shows them. Their actions hold copies
    // of the entries, because the cache is a local of create() and is gone before anyone can tap.
    void addCachedTiles(const CatalogueCache& cache) {
        for (const CacheEntry& entry : cache.ads) {
            addTile({.picture = engine.documents.path(entry.image),
                     .isFeatured = true,
                     .badge = entry.type == CacheEntry::Type::app ? &newBadge : nullptr,
                     .action = [this, entry] { open(entry); }});
        }
        for (const CacheEntry& entry : cache.apps) {
            addTile({.picture = engine.documents.path(entry.image),
                     .claimsTouches = false,
                     .action = [this, entry] { open(entry); }});
        }
    }

    // An entry that is neither an app nor a link does nothing when tapped.
    void open(const CacheEntry& entry) const {
        if (entry.type == CacheEntry::Type::app) {
            exits_.openApp(entry.app, /*looksFirst=*/true);
        } else if (entry.type == CacheEntry::Type::link) {
            exits_.openAddress(entry.link);
        }
    }

    void addRowTiles(const std::vector<CatalogueRow>& rows, Category category) {
        const bool isEducation = category == Category::education;
        for (const CatalogueRow& row : rows) {
            addTile(
                {.picture = "module/" + row.image,
                 .category = category,
                 .isStretched = isEducation,
                 .badge = row.free && !isEducation ? &freeBadge : nullptr,
                 .action = [this, &row, category] { exits_.openApp(row.app, category != Category::other); }});
        }
    }

    void addTile(const TileDesign& design) {
        const auto group = viewOf(Category::all).content->addGroup();
        // The app's own pictures are named from "module/" or "module/mMoreApps/", without a
        // leading slash, which tells them from the files in the documents folder.
        if (design.picture.starts_with('/')) {
            // From the service: a worker decodes it, and it comes in behind its frame. One that doesn't
            // decode leaves the frame empty.
            pictures_.add(engine.stage.decodeForeign(design.picture, tileSize,
                                                     [this, group, design](const ForeignPicture& decoded) {
                                                         if (decoded.picture) {
                                                             addPicture(*group, design);
                                                         }
                                                     }));
        } else {
            // Added before the frame and the badge, and so already behind them.
            addPicture(*group, design);
        }
        group->addImage(picturePath("bg_ads"))->size = frameSize;
        if (design.badge != nullptr) {
            group->addImage(picturePath(design.badge->picture))->moveTo(design.badge->offset);
        }
        // Listed at once, even if the picture is still being decoded: the tile needs its slot and
        // counts towards the width of its views.
        tiles_.push_back({group, design.category, design.isFeatured});
    }

    // Puts the picture at the bottom of the group. The children already there are noted first and
    // then inserted again in their old order, which lifts them over it: frame, badge becomes
    // picture, frame, badge. The touch handler belongs to the picture, so a tile whose frame is
    // still empty doesn't react.
    void addPicture(Group& tile, const TileDesign& design) const {
        const std::vector<Ref<Node>> above = tile.children();
        const auto picture = tile.addImage(design.picture);
        if (design.isStretched) {
            picture->size = tileSize;
        }
        picture->touch = tileHandler(design);
        for (const Ref<Node>& child : above) {
            tile.insert(child);
        }
    }

    /// On TV a tile wants a whole tap; in the touch build any touch that ends on it will do.
    TouchHandler tileHandler(const TileDesign& design) const {
        return [wantsTap = isForTv_, claims = design.claimsTouches && !isForTv_, action = design.action,
                isPressed = std::make_shared<bool>(false)](const TouchEvent& event) {
            if (event.phase == TouchPhase::ended && (*isPressed || !wantsTap)) {
                action();
            }
            // Moves leave the flag alone, so a finger may slide a little between press and
            // release. It is set after the action is chosen, as a release would otherwise clear it
            // too soon.
            if (event.phase != TouchPhase::moved) {
                *isPressed = event.phase == TouchPhase::began;
            }
            return claims;
        };
    }

    // Each option gets its id from the table, and the callback looks the category up by that id,
    // so the search has to succeed: its result is used without a test for the end.
    void addTabs() {
        tabs_ = cdisplay::newRadioButton(*view, [this](const cdisplay::RadioGroup::Option& option) {
            show(std::ranges::find(tabs, option.index, &Tab::id)->category);
        });
        for (const Tab& tab : tabs) {
            const std::string picture = tab.picture;
            // The picture's name takes a suffix, as in bt_cate_all2.png for the default state and
            // bt_cate_all1.png for the other.
            const auto option = tabs_->add({.defaultFile = picturePath(picture + "2"),
                                            .overFile = picturePath(picture + "1"),
                                            .id = tab.id});
            option->moveTo(tabX, tab.y);
            addExtent(tab.category);
        }
    }

    /// A transparent rectangle as wide as the view's columns, which fixes how far it scrolls.
    void addExtent(Category category) {
        // Rounds up to whole columns: 7 tiles give (7 + 2) / 3 = 3 columns, 696 wide. Without
        // tiles the width is 0.
        const auto columns = (std::ssize(tilesOf(category)) + slotsInColumn - 1) / slotsInColumn;
        const Size extent{static_cast<double>(columns) * slotPitch.width, screenHeight};
        // With its anchor in the corner the rectangle reaches right and down from the content's
        // origin, where the slots are counted from.
        viewOf(category).content->addRect(extent, {.fill = Colour::clear()})->anchor = {0, 0};
    }

    void addBar() {
        const auto invitation = view->addText("For more information please visit us at", {.size = 22});
        invitation->anchor.x = 1;
        invitation->moveTo(480, barY);

        const Config::Links& links = game.config.links;
        addLink("bt_home", 520, {.web = links.website});
        addLink("bt_facebook", 580, links.page);
        addLink("bt_googleplus", 640, links.posts);
        addLink("bt_youtube", 700, {.web = links.videos});
        addLink("bt_twitter", 760, links.profile);

        btBack_ = view->add<Button>(picturePath("bt_back"), picturePath("bt_backOver"));
        btBack_->resize({55, 55});
        btBack_->moveTo(45, barY);
        btBack_->onRelease = [this] { engine.scenes.gotoScene(cameFrom_, Effect::fade); };
    }

    void addLink(const std::string& picture, double x, const Config::Presence& target) {
        const auto button = view->add<Button>(picturePath(picture), picturePath(picture));
        button->moveTo(x, barY);
        // The target is copied, as some callers pass a temporary that ends with the call.
        button->onRelease = [this, target] { exits_.openPresence(target); };
    }

    /// Deals the category's tiles onto its view's slots: by chance, but for the featured tiles and
    /// the education view, which keep their order.
    void show(Category category) {
        const std::vector<Tile> tiles = tilesOf(category);
        std::vector<int> slots(tiles.size());
        // Filled from the back, so that the lowest free slot is last and cheap to remove. Five
        // tiles give 4, 3, 2, 1, 0; two featured ones take 0 and 1, and the rest draw from 4, 3
        // and 2. A featured tile after a drawn one could find its slot gone.
        std::iota(slots.rbegin(), slots.rend(), 0);
        for (const Tile& tile : tiles) {
            if (tile.isFeatured || category == Category::education) {
                tile.group->moveTo(placeOf(slots.back()));
                slots.pop_back();
            } else {
                // The drawn slot has to leave the list too, or two tiles could land on one place.
                tile.group->moveTo(placeOf(random.take(slots)));
            }
            // The views share the tiles' groups, so the one about to be shown has to fetch its own
            // back each time.
            viewOf(category).content->insert(tile.group);
        }
        for (const Tab& tab : tabs) {
            viewOf(tab.category).isVisible = tab.category == category;
        }
    }

    // Works on a copy of the list, whose tiles still refer to the same groups: moving one of them
    // moves the real tile. The order of tiles_ is kept, which show() depends on.
    std::vector<Tile> tilesOf(Category category) const {
        std::vector<Tile> tiles = tiles_;
        std::erase_if(tiles,
                      [=](const Tile& tile) { return category != Category::all && tile.category != category; });
        return tiles;
    }

    ScrollView& viewOf(Category category) const { return *views_.at(static_cast<std::size_t>(category)); }

    const bool isForTv_;
    const Exits exits_;
    // Noted while the scene is being made, and used when the back button is released.
    const std::string cameFrom_ = engine.scenes.previousName();
    std::array<Ref<ScrollView>, tabs.size()> views_;
    std::vector<Tile> tiles_; ///< The featured ones first.
    ActionList pictures_;     ///< Those from the service, while they are decoded.
    Ref<cdisplay::RadioGroup> tabs_;
    Ref<Button> btBack_;
};

} // namespace

// In this build the exits have a gate, and tiles may claim a touch.
std::unique_ptr<Scene> makeTouchCatalogue(Game& game) {
    return std::make_unique<Catalogue>(game, /*isForTv=*/false);
}

// In this build the exits have no gate, the rows come from the TV tables, and no tile claims a
// touch.
std::unique_ptr<Scene> makeTvCatalogue(Game& game) {
    return std::make_unique<Catalogue>(game, /*isForTv=*/true);
}

} // namespace wavora
