#include "platform/curl_http.hpp"

#include "engine/address.hpp"
#include "platform/sdl.hpp"

#include <curl/curl.h>

#include <atomic>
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

    void prepare(CURL* handle) {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, isSecureWebAddress(url) ? "https" : "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // Quitting doesn't wait for a slow name look-up.
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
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
    ~Courier() {
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
    }

    void send(std::shared_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_.get());
    }

private:
    void run(const std::stop_token& stop) {
        curl_multi_setopt(multi_.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, mostConnections);
        while (!stop.stop_requested()) {
            startWaiting();
            int runningCount = 0;
            curl_multi_perform(multi_.get(), &runningCount);
            collectEnded();
            dropWhere([](const Transfer& transfer) { return transfer.isOver || transfer.isAbandoned; });
            curl_multi_poll(multi_.get(), nullptr, 0, longestSleepMs, nullptr);
        }
        dropWhere([](const Transfer&) { return true; });
    }

    void startWaiting() {
        std::unique_lock lock(mutex_);
        const auto transfers = std::exchange(waiting_, {});
        lock.unlock();
        for (const auto& transfer : transfers) {
            CURL* handle = curl_easy_init();
            transfer->prepare(handle);
            running_[handle] = transfer;
            if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) {
                transfer->end(CURLE_FAILED_INIT, 0);
            }
        }
    }

    void collectEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            running_.at(message->easy_handle)->end(message->data.result, status);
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

    static CURLM* makeMulti() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    Owned<CURLM, curl_multi_cleanup> multi_{makeMulti()};
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> waiting_; ///< Under the mutex.
    std::map<CURL*, std::shared_ptr<Transfer>> running_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

CurlHttp::CurlHttp(const HttpLimits& limits) : limits_(limits) {}

CurlHttp::~CurlHttp() = default;

Action CurlHttp::get(const std::string& url, Listener onResponse) {
    const auto transfer = std::make_shared<Transfer>(url, limits_);
    if (isWebAddress(url)) {
        if (!courier_) {
            courier_ = std::make_unique<Courier>();
        }
        courier_->send(transfer);
    } else {
        transfer->end(CURLE_URL_MALFORMAT, 0);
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
