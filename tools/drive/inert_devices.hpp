#pragma once

#include "engine/devices.hpp"

#include <set>

namespace wavora {

/// HTTP that opens no connection: a request waits until someone answers it by hand.
class InertHttp final : public Http {
public:
    std::vector<std::string> asked; ///< Every address so far.

    Action get(const std::string& url, Listener onResponse) override;
    /// Ends the oldest waiting request whose address contains `part`. False when there is none.
    bool answer(std::string_view part, const HttpResponse& response);

private:
    struct Request {
        std::string url;
        std::shared_ptr<Process> process;
        Listener onResponse;
    };

    std::vector<Request> waiting_;
};

/// Opens nothing, and notes what it was asked to.
class InertLauncher final : public Launcher {
public:
    std::set<std::string> installed; ///< Package names.
    bool opensAppLinks = false;      ///< Web addresses always count as opened.
    std::vector<std::string> tried;
    std::vector<StoreListing> popups;

    bool openURL(const std::string& url) override;
    void showStorePopup(const StoreListing& app) override { popups.push_back(app); }
    bool isInstalled(const std::string& packageName) override { return installed.contains(packageName); }
};

} // namespace wavora
