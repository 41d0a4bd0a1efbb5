// The real HTTP client against a real server on loopback, and the real launcher against a stand-in opener.

#include "platform/curl_http.hpp"
#include "platform/desktop_launcher.hpp"
#include "support/play.hpp"

#include <httplib.h>

#include <filesystem>
#include <future>

namespace wavora {
namespace {

/// Polls in real time, as the game's loop would.
bool eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 10000; ++tries) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

/// Runs a server on a free port for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : host("127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"))), server_(server),
          thread_([&server] { server.listen_after_bind(); }) {
        eventually([&server] { return server.is_running(); });
    }
    ~Listening() { server_.stop(); }

    const std::string host;

private:
    httplib::Server& server_;
    std::jthread thread_;
};

HttpResponse fetch(const std::string& url, const HttpLimits& limits = {}) {
    CurlHttp http(limits);
    std::optional<HttpResponse> answer;
    http.get(url, [&answer, caller = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        answer = response;
    });
    EXPECT_FALSE(answer) << "called back at once";
    EXPECT_TRUE(eventually([&] { return http.deliver(), answer.has_value(); }));
    return answer.value_or(HttpResponse{});
}

class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest() {
        setenv("no_proxy", "*", 1);
        server.Get("/text",
                   [](const auto&, auto& reply) { reply.set_content(std::string(2000, 'a'), "text/plain"); });
        server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/text"); });
        server.Get("/local", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/hostname"); });
        server.Get("/stalls", [this](const auto&, auto&) { released.wait(); });
        server.Get("/cut", [](const auto&, httplib::Response& reply) {
            reply.set_content_provider(100, "text/plain",
                                       [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                           sink.write("half", 4);
                                           return false;
                                       });
        });
        base = "http://" + listening.emplace(server).host;
    }
    void TearDown() override { release.set_value(); }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::optional<Listening> listening;
    std::string base;
};

TEST_F(CurlHttpTest, OnlyAWholeAnswerFromTheWebIsNoError) {
    EXPECT_EQ(fetch(base + "/moved").body, std::string(2000, 'a'));
    const HttpResponse absent = fetch(base + "/absent");
    EXPECT_EQ(absent.status, 404);
    EXPECT_FALSE(absent.isError || absent.isSuccess());

    EXPECT_TRUE(fetch(base + "/text", {.bodyBytes = 1999}).isError);
    EXPECT_TRUE(fetch(base + "/stalls", {.totalTime = 50ms}).isError);
    for (const std::string& url : Names{base + "/cut", base + "/local", "file:///etc/hostname", "/text"}) {
        const HttpResponse response = fetch(url);
        EXPECT_TRUE(response.isError && response.body.empty()) << url;
    }
}

TEST_F(CurlHttpTest, AStalledRequestHoldsNothingUpAndACancelledOneIsSilent) {
    CurlHttp http;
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
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer secure(certificate.get(), key.get());
    const Listening impostor(secure);

    httplib::Client trusting("https://" + impostor.host);
    trusting.enable_server_certificate_verification(false);
    ASSERT_TRUE(trusting.Get("/"));
    EXPECT_TRUE(fetch("https://" + impostor.host).isError);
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
    setenv("PATH", (home.path() + ':' + std::getenv("PATH")).c_str(), 1);
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);

    DesktopLauncher launcher;
    EXPECT_TRUE(launcher.isInstalled("org.example.tumbly"));
    EXPECT_FALSE(launcher.isInstalled("org.example.beadle"));
    for (const char* url : {"beadle://", "file:///etc/hostname", "tumbly", "--help", ""}) {
        EXPECT_FALSE(launcher.openURL(url)) << url;
    }
    for (const std::string& url : Names{"tumbly://", "https://a.test/?b=$(id);`id`&'*"}) {
        EXPECT_TRUE(launcher.openURL(url));
        EXPECT_TRUE(eventually([&] { return folder.read("opened") == url + '\n'; })) << url;
    }
    launcher.showStorePopup({.webPage = "https://store.test"});
    EXPECT_TRUE(eventually([&] { return folder.read("opened") == "https://store.test\n"; }));
}

} // namespace
} // namespace wavora
