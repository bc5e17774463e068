/*
 * Takes a request from the main thread to a pool worker and its response back. The worker fills
 * the promise of a Transfer that both sides share, then posts a call that collects the response on
 * the main thread and ends the operation. A set owns each request from Send to its end, while the
 * worker's job holds only the Transfer and a weak pointer. Aborting ends the request at once, and
 * whatever the worker still delivers is ignored.
 */
#include "engine/net/WebRequest.h"

#include <atomic>
#include <future>
#include <set>

#include "base/ScopeExit.h"
#include "base/Text.h"
#include "base/ThreadPool.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {

/// What the worker and the main thread share.
struct WebRequest::Transfer {
    std::stop_source stop;
    std::atomic<float> progress = 0;
    std::promise<HttpResponse> promise;
    std::future<HttpResponse> response = promise.get_future();

    void Run(const HttpRequest& request) {
        if (auto local = AnswerLocally ? AnswerLocally(request) : std::nullopt)
            return promise.set_value(std::move(*local));
        const auto onProgress = [this](std::int64_t received, std::int64_t announced) {
            // 50 of 200 bytes give 0.25. Without an announced length it stays 0.
            if (announced > 0) progress = static_cast<float>(received) / static_cast<float>(announced);
        };
        promise.set_value(HttpClient::Send(request, {.onProgress = onProgress, .stop = stop.get_token()}));
    }
};

namespace {

constexpr std::chrono::seconds kFixedStepPatience(1);

/// Owns the requests that are under way.
std::set<std::shared_ptr<WebRequest>>& Running() {
    static std::set<std::shared_ptr<WebRequest>> running;
    [[maybe_unused]] static const bool hooked = [] {
        MainLoop::On(MainLoop::Phase::Shutdown, [] {
            // The set is emptied first, as aborting erases the request from it, which would upset
            // a loop over the set itself.
            for (const auto& request : std::exchange(running, {})) {
                request->Completed = {};
                request->Abort();
            }
        });
        return true;
    }();
    return running;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::New(HttpRequest request) {
    return std::make_shared<WebRequest>(std::move(request));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return New({.url = std::move(url)});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Bytes body, std::string_view contentType) {
    return New({.url = std::move(url),
                .method = "POST",
                .headers = {{"Content-Type", std::string(contentType)}},
                .body = std::move(body)});
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url,
                                                 const std::map<std::string, std::string>& fields) {
    std::vector<std::string> pairs;
    pairs.reserve(fields.size());
    // The fields a: 1 and b: 2 become "a=1&b=2", in the order of the map's keys.
    for (const auto& [name, value] : fields)
        pairs.push_back(Format("{0}={1}", HttpClient::EscapeUrl(name), HttpClient::EscapeUrl(value)));
    return Post(std::move(url), ToBytes(Join(pairs, "&")), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, std::vector<FormSection> sections) {
    return New({.url = std::move(url), .method = "POST", .form = std::move(sections)});
}

void WebRequest::SetTimeout(float seconds) {
    Unsent().timeout = seconds;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    HttpHeaders& headers = Unsent().headers;
    // Letter case does not count, so "content-type" replaces the "Content-Type" that Post has set.
    std::erase_if(headers, [&](const auto& header) { return ToLower(header.first) == ToLower(name); });
    headers.emplace_back(std::move(name), std::move(value));
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    // A copy for the worker, so that Request() stays readable meanwhile.
    HttpRequest request = Unsent();
    m_transfer = std::make_shared<Transfer>();
    Running().insert(Self());

    const auto collect = [weak = std::weak_ptr(Self())] {
        if (const auto self = weak.lock()) self->Collect();
    };
    if (Time::FixedStep()) {
        const auto due = std::chrono::steady_clock::now() + kFixedStepPatience;
        // Holds up the main thread until the answer is there or a second has passed since sending.
        // After that, the worker's own post collects it.
        MainThread::Post([transfer = m_transfer, due, collect] {
            const bool aborted = transfer->stop.stop_requested();
            if (!aborted && transfer->response.wait_until(due) == std::future_status::ready) collect();
        });
    }
    ThreadPool::Shared().Post([transfer = m_transfer, request = std::move(request), collect] {
        transfer->Run(request);
        MainThread::Post(collect);
    });
    return Self();
}

Routine WebRequest::Fetch(std::shared_ptr<WebRequest> request) {
    // Runs as well when the routine ends normally, where the request is done and Abort does
    // nothing.
    const ScopeExit abort([&] { request->Abort(); });
    co_await request->Send();
}

void WebRequest::Abort() {
    if (IsDone()) return;
    // There is no transfer before Send. Such a request ends too, and can then no longer be sent.
    if (m_transfer) m_transfer->stop.request_stop();
    End({.networkError = std::string(HttpClient::kAborted)});
}

float WebRequest::Progress() const {
    return m_transfer && !IsDone() ? m_transfer->progress.load() : AsyncOperation::Progress();
}

HttpRequest& WebRequest::Unsent() {
    if (m_transfer || IsDone()) throw Error("The request has already been sent");
    return m_request;
}

std::shared_ptr<WebRequest> WebRequest::Self() {
    return std::static_pointer_cast<WebRequest>(shared_from_this());
}

void WebRequest::Collect() {
    // With a fixed step this can be called twice, and also after an abort, but a future gives up
    // its value only once.
    if (!IsDone()) End(m_transfer->response.get());
}

void WebRequest::End(HttpResponse response) {
    // The set may hold the last reference, and erasing it would destroy this object before the
    // lines below have run.
    const auto self = Self();
    Running().erase(self);
    // Stored before finishing, so that whoever waits finds the response in place.
    m_response = std::move(response);
    Finish(m_response.ErrorText());
}

}  // namespace gamehost
