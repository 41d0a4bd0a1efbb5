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
    const bool isIpv6 = host.find(':') != std::string::npos;
    const std::string address = "http://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
    curl_easy_setopt(probe.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(probe.get(), CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(probe.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(probe.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(probe.get(), CURLOPT_TIMEOUT_MS, milliseconds);
    // Leaves a slow name look-up to finish by itself, where libcurl would wait for it.
    curl_easy_setopt(probe.get(), CURLOPT_QUICK_EXIT, 1L);
    return curl_easy_perform(probe.get()) == CURLE_OK;
}

} // namespace wavora
