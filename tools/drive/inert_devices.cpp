/*
 * Stands in for the network and the launcher: requests and addresses are recorded, and a request
 * stays in `waiting_` until `answer` ends it.
 */
#include "drive/inert_devices.hpp"

#include "engine/address.hpp"

namespace wavora {

Action InertHttp::get(const std::string& url, Listener onResponse) {
    asked.push_back(url);
    waiting_.push_back({url, std::make_shared<Process>(), std::move(onResponse)});
    return Action(waiting_.back().process);
}

bool InertHttp::answer(std::string_view part, const HttpResponse& response) {
    // Requests that were cancelled meanwhile must not be answered.
    std::erase_if(waiting_, [](const Request& request) { return !request.process->isRunning(); });
    const auto found = std::ranges::find_if(
        waiting_, [part](const Request& request) { return request.url.find(part) != std::string::npos; });
    if (found == waiting_.end()) {
        return false;
    }
    // Taken out of the list before its listener runs, since the listener may call `get` and so
    // change `waiting_`.
    const Request request = std::move(*found);
    waiting_.erase(found);
    request.onResponse(response);
    request.process->finish();
    return true;
}

bool InertLauncher::openURL(const std::string& url) {
    tried.push_back(url);
    return opensAppLinks || isWebAddress(url);
}

} // namespace wavora
