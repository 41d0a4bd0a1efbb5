#include "platform/curl_network.hpp"

#include "platform/sdl.hpp"

#include <cmath>
#include <curl/curl.h>

namespace wavora {

bool CurlNetwork::canConnect(const std::string& host, int port, Millis timeout) {
    // To libcurl a timeout of 0 means none at all, so a fraction of a millisecond is rounded up.
    const auto milliseconds = static_cast<long>(std::ceil(timeout.count()));
    if (host.empty() || milliseconds <= 0) {
        return false;
    }
    const Owned<CURL, curl_easy_cleanup> probe{curl_easy_init()};
    if (!probe) {
        return false; // Offline, as far as the game can tell.
    }
    const bool isIpv6 = host.find(':') != std::string::npos;
    const std::string address = "http://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
    // A probe without its bound would hold up the game for as long as the system's connect takes.
    const bool isReady = curl_easy_setopt(probe.get(), CURLOPT_URL, address.c_str()) == CURLE_OK &&
                         curl_easy_setopt(probe.get(), CURLOPT_CONNECT_ONLY, 1L) == CURLE_OK &&
                         curl_easy_setopt(probe.get(), CURLOPT_PROXY, "") == CURLE_OK &&
                         curl_easy_setopt(probe.get(), CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                         curl_easy_setopt(probe.get(), CURLOPT_TIMEOUT_MS, milliseconds) == CURLE_OK &&
                         // Leaves a slow name look-up to finish by itself, where libcurl would wait for it.
                         curl_easy_setopt(probe.get(), CURLOPT_QUICK_EXIT, 1L) == CURLE_OK;
    return isReady && curl_easy_perform(probe.get()) == CURLE_OK;
}

} // namespace wavora
