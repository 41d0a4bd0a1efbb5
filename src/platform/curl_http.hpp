#pragma once

#include "engine/devices.hpp"

namespace wavora {

struct HttpLimits {
    Millis connectTime = 10s;
    Millis totalTime = 60s;
    std::size_t bodyBytes = std::size_t{8} << 20;
};

/// Real HTTP, through libcurl. The transfers run on a thread of their own, which isn't started until
/// the first request, so neither a name look-up nor a handshake ever holds up a frame.
class CurlHttp final : public Http {
public:
    /// Given a line for the player: libcurl that can't be started is said once, and every request then
    /// fails at once, so that the game plays on offline.
    using Warn = std::function<void(const std::string& line)>;

    explicit CurlHttp(const HttpLimits& limits = {}, Warn warn = {});
    ~CurlHttp() override;

    Action get(const std::string& url, Listener onResponse) override;
    /// Calls the listeners of the requests that have ended. The game's thread does so once a frame.
    void deliver();

private:
    struct Transfer;
    class Courier;

    struct Request {
        std::shared_ptr<Transfer> transfer;
        std::shared_ptr<Process> process;
        Listener onResponse;
    };

    HttpLimits limits_;
    Warn warn_;
    std::vector<Request> requests_;
    std::unique_ptr<Courier> courier_;
    bool isUnstartable_ = false;
};

} // namespace wavora
