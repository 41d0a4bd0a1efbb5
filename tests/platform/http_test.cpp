// The real HTTP client against a real server on loopback, and the real launcher against a stand-in opener.

#include "platform/curl_http.hpp"
#include "platform/desktop_launcher.hpp"
#include "platform/texture.hpp"
#include "promotion/catalogue_cache.hpp"
#include "promotion/house_advert.hpp"
#include "support.hpp"
#include "support/play.hpp"

#include <SDL_image.h>
#include <httplib.h>

#include <filesystem>
#include <future>

namespace wavora {
namespace {

/// Runs a server on a free port for as long as it lives.
class Listening {
public:
    // The members are initialised in the order they are declared, so the port is bound before the
    // thread starts to listen on it. The server must outlive this object, which keeps only a
    // reference to it.
    explicit Listening(httplib::Server& server)
        : host("127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))), server_(server),
          thread_([&server] { server.listen_after_bind(); }) {
        // httplib's stop() does nothing to a server that isn't running yet. Without this wait, an
        // object destroyed early could miss its stop and then block for good while joining the
        // thread.
        eventually([&server] { return server.is_running(); });
    }
    // Stopping makes listen_after_bind return, and the jthread joins right after, when the members
    // are destroyed.
    ~Listening() { server_.stop(); }

    const std::string host;

private:
    httplib::Server& server_;
    std::jthread thread_;
};

// Makes one request with a client of its own and polls deliver() until the callback has run. The
// callback must come on the calling thread, and only from deliver(), never from within get(). If
// nothing comes in time, the test fails and the caller gets a default HttpResponse.
HttpResponse fetch(const std::string& url, const HttpLimits& limits = {}) {
    CurlHttp http(limits);
    std::optional<HttpResponse> answer;
    http.get(url, [&answer, caller = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        answer = response;
    });
    EXPECT_FALSE(answer) << "called back at once";
    // The comma runs deliver() first and then yields has_value(), so each poll hands over what has
    // arrived before it looks.
    EXPECT_TRUE(eventually([&] { return http.deliver(), answer.has_value(); }));
    return answer.value_or(HttpResponse{});
}

class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest() {
        // curl reads this variable. The asterisk turns proxies off for every host, so a proxy set
        // on the machine can't get between the client and loopback.
        setenv("no_proxy", "*", 1);
        server.Get("/text",
                   [](const auto&, auto& reply) { reply.set_content(std::string(2000, 'a'), "text/plain"); });
        server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/text"); });
        server.Get("/local", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/hostname"); });
        // Holds a server thread until TearDown releases it, so the answer can't come while a test
        // body runs.
        server.Get("/stalls", [this](const auto&, auto&) { released.wait(); });
        // Announces 100 bytes, sends 4 and gives up, so the connection closes with the body
        // incomplete.
        server.Get("/cut", [](const auto&, httplib::Response& reply) {
            reply.set_content_provider(100, "text/plain",
                                       [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                           sink.write("half", 4);
                                           return false;
                                       });
        });
        base = "http://" + listening.emplace(server).host;
    }
    // Lets the /stalls handlers return before the members are destroyed. Otherwise the server's
    // thread would wait for them without end when Listening joins it.
    void TearDown() override { release.set_value(); }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    // Declared after the server, so it is destroyed first and the server is no longer listening
    // when it goes.
    std::optional<Listening> listening;
    std::string base;
};

TEST_F(CurlHttpTest, OnlyAWholeAnswerFromTheWebIsNoError) {
    EXPECT_EQ(fetch(base + "/moved").body, std::string(2000, 'a'));
    // A 404 is a whole answer: it isn't an error, but it isn't a success either.
    const HttpResponse absent = fetch(base + "/absent");
    EXPECT_EQ(absent.status, 404);
    EXPECT_FALSE(absent.isError || absent.isSuccess());

    // The body has 2000 bytes, so a limit of 1999 is passed by a single byte.
    EXPECT_TRUE(fetch(base + "/text", {.bodyBytes = 1999}).isError);
    EXPECT_TRUE(fetch(base + "/stalls", {.totalTime = 50ms}).isError);
    // A body cut short, a redirect from the web to a local file, a local file asked for directly
    // and an address with no host. None may leave a body behind, not even the 4 bytes that /cut
    // did send.
    for (const std::string& url : Names{base + "/cut", base + "/local", "file:///etc/hostname", "/text"}) {
        const HttpResponse response = fetch(url);
        EXPECT_TRUE(response.isError && response.body.empty()) << url;
    }
}

TEST_F(CurlHttpTest, AStalledRequestHoldsNothingUpAndACancelledOneIsSilent) {
    CurlHttp http;
    // Fails the test whenever it is called. That covers the cancelled request, and also the
    // stalled one, which is still open when the client is destroyed at the end.
    const auto never = [](const HttpResponse&) { ADD_FAILURE(); };
    const Action stalled = http.get(base + "/stalls", never);
    http.get(base + "/text", never).cancel();
    const Action quick = http.get(base + "/text", [](const HttpResponse&) {});
    EXPECT_TRUE(eventually([&] { return http.deliver(), !quick.isRunning(); }));
    EXPECT_TRUE(stalled.isRunning());
}

TEST_F(CurlHttpTest, ASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                             EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer secure(certificate.get(), key.get());
    const Listening impostor(secure);

    // A client that checks nothing does get an answer, so the failure below comes from the
    // certificate and not from a server that can't be reached.
    httplib::Client trusting("https://" + impostor.host);
    trusting.enable_server_certificate_verification(false);
    ASSERT_TRUE(trusting.Get("/"));
    EXPECT_TRUE(fetch("https://" + impostor.host).isError);
}

/// A game with the real client, whose services are the files of a folder on the server.
class ServicesTest : public CurlHttpTest {
protected:
    ServicesTest() { server.set_mount_point("/serverapis", served.path()); }

    GameOptions options() {
        // Called while game is being initialised, so it may only use what exists by then: base,
        // set by the parent's constructor, and machine, declared before game.
        GameOptions options = machine.gameOptions();
        options.config.services = {base, base, base};
        return options;
    }

    // A failed ASSERT leaves only this function, and the test carries on without the file.
    void serve(const std::string& service, const std::string& file, const std::string& content) const {
        ASSERT_TRUE(Folder(served.path() + '/' + service).save(file, content));
    }

    // Gives the encoded bytes of a picture of this size. They go through a temporary file that is
    // gone on return; if it can't be read, the result is empty.
    static std::string picture(int width, int height, bool isJpeg = false) {
        const TemporaryDirectory directory;
        const std::string file = directory.path() + "/picture";
        const Surface pixels = makeSurface(width, height);
        EXPECT_EQ(
            isJpeg ? IMG_SaveJPG(pixels.get(), file.c_str(), 50) : IMG_SavePNG(pixels.get(), file.c_str()), 0);
        return Folder(directory.path()).read("picture").value_or("");
    }

    // Both the client and the pictures hand over their results here, since a download may be
    // followed by decoding.
    bool runUntil(const std::function<bool()>& condition) {
        return eventually([&] { return http.deliver(), machine.pictures.deliver(), condition(); });
    }

    TemporaryDirectory served;
    int downloadsEnded = 0;
    HeadlessMachine machine{{.onLog = [this](std::string_view line) {
        downloadsEnded += line.starts_with("Download ads image") ? 1 : 0;
    }}};
    CurlHttp http;
    Game game{{machine.pictures, machine.speaker, machine, machine, http, machine.launcher}, options()};
};

TEST_F(ServicesTest, TheUpdaterKeepsOnlyWhatComesWithARealPictureOfASensibleSize) {
    // A side of 2048 is kept and 2049 is refused, whichever side it is. The first 40 bytes of a
    // PNG hold its whole header, which ends at byte 33, so cut.png states a fine size but lacks
    // its pixels. In the first name, # and ? would end the path of an address if they weren't
    // escaped.
    const std::map<std::string, std::string> pictures{{"a #1?.png", picture(205, 100)},
                                                      {"b.jpg", picture(2048, 100, true)},
                                                      {"wide.png", picture(2049, 1)},
                                                      {"tall.jpg", picture(1, 2049, true)},
                                                      {"cut.png", picture(205, 100).substr(0, 40)},
                                                      {"drawn.png", R"(<svg width="3000" height="3000"/>)"}};
    nlohmann::json ads{{{"image", "absent.png"}}, {{"image", "../ads.txt"}}};
    for (const auto& [name, content] : pictures) {
        serve("moreapps", name, content);
        ads.push_back({{"image", name}});
    }
    serve("moreapps", "update.php", nlohmann::json{{"ads", ads}}.dump());

    mMoreAppsLoadServer updater(game);
    updater.init();
    // The catalogue has eight entries: these six, one that is absent and one that climbs out of
    // the folder. Seven log lines are awaited, so one entry is expected to get none.
    ASSERT_TRUE(runUntil([&] { return downloadsEnded == std::ssize(pictures) + 1; }));
    using testing::Field;
    EXPECT_THAT(loadCatalogueCache(game).ads,
                testing::UnorderedElementsAre(Field(&CacheEntry::image, "moreapps_ads_a #1?.png"),
                                              Field(&CacheEntry::image, "moreapps_ads_b.jpg")));
    EXPECT_FALSE(game.engine.documents.contains("moreapps_ads_wide.png"));

    // A flood of entries is cut short.
    ads = nlohmann::json::array_t(5000, {{"image", "b.jpg"}});
    serve("moreapps", "update.php", nlohmann::json{{"ads", ads}}.dump());
    updater.init();
    // Two entries were kept above, so more than two means that the new catalogue has been stored.
    ASSERT_TRUE(runUntil([&] { return loadCatalogueCache(game).ads.size() > 2; }));
    EXPECT_EQ(loadCatalogueCache(game).ads.size(), 100);
}

TEST_F(ServicesTest, TheHouseAdvertFetchesASpriteAndTheNextBoxPlaysItWithoutTheService) {
    serve("ads", "fish.png", picture(204, 204));
    const nlohmann::json advert{
        {"version", 1}, {"image", "fish.png"}, {"type", "sprite"}, {"content", std::string(100'000, 'W')}};
    serve("ads", "update.php", advert.dump());

    // The first round fetches the advert. The server is stopped at its end, so the second box has
    // to play from what was kept.
    for (const Point centre : {Point{100, 60}, Point{61, 61}}) {
        const auto box = mAds::init(game, *game.engine.stage.top, {"Wavora"});
        ASSERT_TRUE(runUntil([&] { return box->loadComplete; }));
        box->showAds();
        game.engine.clock.advance(0ms); // Its picture comes in.
        // A sheet of 204 by 204 holds four frames of 102 by 102, played row by row and then from
        // the start again. Each frame's centre lies 51 further on than its corner, so the second
        // is centred at 153,51.
        for (const Point frame : {Point{0, 0}, Point{102, 0}, Point{0, 102}, Point{102, 102}, Point{0, 0}}) {
            DrawList list;
            game.engine.stage.draw(list);
            ASSERT_EQ(list.items.size(), 4) << "the background, the picture, the caption and the button";
            EXPECT_EQ(list.items[1].screenBounds().centre(), centre);
            EXPECT_EQ(std::get<PictureLook>(list.items[1].look).source.centre(), (frame + Point{51, 51}));
            EXPECT_LE(std::get<TextLook>(list.items[2].look).text->size(), 500);
            game.engine.clock.advance(501ms);
        }
        box.remove();
        server.stop();
    }
}

TEST(DesktopLauncher, HandsOverAddressesUntouchedAndKnowsWhatIsInstalled) {
    const TemporaryDirectory home;
    const Folder folder(home.path());
    const Folder applications(folder.path("applications"));
    ASSERT_TRUE(folder.save("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"${0%/*}/opened\"\n") &&
                applications.save("org.example.tumbly.desktop", "") &&
                applications.save("mimeinfo.cache", "[MIME Cache]\nx-scheme-handler/tumbly=a.desktop;\n"
                                                    "x-scheme-handler/file=a.desktop;\n"));
    std::filesystem::permissions(folder.path("xdg-open"), std::filesystem::perms::owner_all);
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);

    DesktopLauncher launcher;
    const std::string usualPath = std::getenv("PATH");
    // This folder has no xdg-open in it, so the search must come up empty.
    setenv("PATH", applications.path("").c_str(), 1);
    EXPECT_FALSE(launcher.openURL("https://a.test")) << "there is no opener";
    setenv("PATH", (home.path() + ':' + usualPath).c_str(), 1);

    EXPECT_TRUE(launcher.isInstalled("org.example.tumbly"));
    EXPECT_FALSE(launcher.isInstalled("org.example.beadle"));
    // No handler is registered for beadle. The file scheme has one in mimeinfo.cache and is
    // refused all the same. The other three have no scheme, and --help would reach the opener as
    // an option.
    for (const char* url : {"beadle://", "file:///etc/hostname", "tumbly", "--help", ""}) {
        EXPECT_FALSE(launcher.openURL(url)) << url;
    }
    for (const std::string& url : Names{"tumbly://", "https://a.test/?b=$(id);`id`&'*"}) {
        EXPECT_TRUE(launcher.openURL(url));
        // The opener runs in a process of its own, so its file is polled for.
        EXPECT_TRUE(eventually([&] { return folder.read("opened") == url + '\n'; })) << url;
    }
    launcher.showStorePopup({.webPage = "https://store.test"});
    EXPECT_TRUE(eventually([&] { return folder.read("opened") == "https://store.test\n"; }));
}

} // namespace
} // namespace wavora
