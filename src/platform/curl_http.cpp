#include "platform/curl_http.hpp"

#include "engine/address.hpp"
#include "platform/sdl.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace wavora {

namespace {

constexpr long mostRedirects = 5;
constexpr long mostConnections = 6;
constexpr int longestSleepMs = 1000;

} // namespace

/// What the two threads share of a request. The response is the courier's until `isOver`, and then the game's.
struct CurlHttp::Transfer {
    std::string url;
    HttpLimits limits;
    HttpResponse response;
    std::atomic<bool> isOver = false;
    std::atomic<bool> isAbandoned = false;

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.response.body.size() + count > transfer.limits.bodyBytes) {
            return 0; // This fails the transfer.
        }
        transfer.response.body.append(bytes, count);
        return count;
    }

    /// The first option that the handle refuses, or CURLE_OK. A transfer is sent only with all of them:
    /// one without its bounds or its protocols would be one that nobody meant.
    CURLcode prepare(CURL* handle) {
        const CURLcode results[] = {
            curl_easy_setopt(handle, CURLOPT_URL, url.c_str()),
            curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"),
            curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                             isSecureWebAddress(url) ? "https" : "http,https"),
            curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L),
            curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects),
            curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L),
            curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L),
            curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count())),
            curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count())),
            curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L),
            curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L), // Quitting doesn't wait for a slow name look-up.
            curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &receive),
            curl_easy_setopt(handle, CURLOPT_WRITEDATA, this),
        };
        const auto refused = std::ranges::find_if(results, [](CURLcode result) { return result != CURLE_OK; });
        return refused == std::end(results) ? CURLE_OK : *refused;
    }

    void end(CURLcode result, long status) {
        response.status = static_cast<int>(status);
        response.isError = result != CURLE_OK;
        if (response.isError) {
            response.body.clear();
        }
        isOver = true;
    }
};

/// The thread that carries out the transfers.
class CurlHttp::Courier {
public:
    /// Null, with why, when libcurl can't be started: then there is no thread to wait on it either.
    static std::unique_ptr<Courier> start(std::string& fault) {
        if (const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT); started != CURLE_OK) {
            fault = curl_easy_strerror(started);
            return nullptr;
        }
        Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
        if (!multi) {
            fault = "it has no room for its transfers";
            return nullptr;
        }
        return std::unique_ptr<Courier>(new Courier(std::move(multi)));
    }

    // A wake-up that fails only leaves the thread to its next look, within `longestSleepMs`.
    ~Courier() {
        thread_.request_stop();
        (void)curl_multi_wakeup(multi_.get());
    }

    void send(std::shared_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        (void)curl_multi_wakeup(multi_.get());
    }

private:
    explicit Courier(Owned<CURLM, curl_multi_cleanup> multi) : multi_(std::move(multi)) {}

    void run(const std::stop_token& stop) {
        // Only a bound on the connections, which libcurl keeps by itself anyway.
        (void)curl_multi_setopt(multi_.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, mostConnections);
        while (!stop.stop_requested()) {
            startWaiting();
            int runningCount = 0;
            const CURLMcode performed = curl_multi_perform(multi_.get(), &runningCount);
            collectEnded();
            if (performed != CURLM_OK) {
                failRunning();
            }
            dropWhere([](const Transfer& transfer) { return transfer.isOver || transfer.isAbandoned; });
            if (curl_multi_poll(multi_.get(), nullptr, 0, longestSleepMs, nullptr) != CURLM_OK) {
                // Waits all the same, rather than turning round and round.
                std::this_thread::sleep_for(std::chrono::milliseconds(longestSleepMs));
            }
        }
        dropWhere([](const Transfer&) { return true; });
    }

    void startWaiting() {
        std::unique_lock lock(mutex_);
        const auto transfers = std::exchange(waiting_, {});
        lock.unlock();
        for (const auto& transfer : transfers) {
            CURL* handle = curl_easy_init();
            if (handle == nullptr) {
                transfer->end(CURLE_FAILED_INIT, 0);
                continue;
            }
            running_[handle] = transfer;
            if (const CURLcode refused = transfer->prepare(handle); refused != CURLE_OK) {
                transfer->end(refused, 0);
            } else if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) {
                transfer->end(CURLE_FAILED_INIT, 0);
            }
        }
    }

    void collectEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            long status = 0;
            if (curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) {
                status = 0; // No answer that can be told.
            }
            running_.at(message->easy_handle)->end(message->data.result, status);
        }
    }

    /// What libcurl can no longer carry out has failed, rather than never ending.
    void failRunning() {
        for (const auto& [handle, transfer] : running_) {
            if (!transfer->isOver) {
                transfer->end(CURLE_FAILED_INIT, 0);
            }
        }
    }

    void dropWhere(bool (*isDue)(const Transfer&)) {
        std::erase_if(running_, [&](const auto& entry) {
            if (!isDue(*entry.second)) {
                return false;
            }
            curl_multi_remove_handle(multi_.get(), entry.first);
            curl_easy_cleanup(entry.first);
            return true;
        });
    }

    Owned<CURLM, curl_multi_cleanup> multi_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> waiting_; ///< Under the mutex.
    std::map<CURL*, std::shared_ptr<Transfer>> running_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

CurlHttp::CurlHttp(const HttpLimits& limits, Warn warn) : limits_(limits), warn_(std::move(warn)) {}

CurlHttp::~CurlHttp() = default;

Action CurlHttp::get(const std::string& url, Listener onResponse) {
    const auto transfer = std::make_shared<Transfer>(url, limits_);
    if (isWebAddress(url) && !courier_ && !isUnstartable_) {
        std::string fault;
        courier_ = Courier::start(fault);
        isUnstartable_ = !courier_;
        if (isUnstartable_ && warn_) {
            warn_("The game can't go online, as libcurl can't be started: " + fault + ", so it plays offline.");
        }
    }
    if (isWebAddress(url) && courier_) {
        courier_->send(transfer);
    } else {
        transfer->end(isWebAddress(url) ? CURLE_FAILED_INIT : CURLE_URL_MALFORMAT, 0);
    }
    const auto process = std::make_shared<Process>();
    process->follow({.onCancel = [transfer] { transfer->isAbandoned = true; }});
    requests_.push_back({transfer, process, std::move(onResponse)});
    return Action(process);
}

void CurlHttp::deliver() {
    // A listener may well make or cancel other requests.
    for (Request& request : std::exchange(requests_, {})) {
        if (!request.process->isRunning()) {
            continue;
        }
        if (request.transfer->isOver) {
            request.onResponse(request.transfer->response);
            request.process->finish();
        } else {
            requests_.push_back(std::move(request));
        }
    }
}

} // namespace wavora
