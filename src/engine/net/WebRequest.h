#pragma once

#include <map>

#include "engine/net/HttpResponse.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Routine.h"

namespace gamehost {

/// An HTTP exchange on a worker thread. Main thread only:
///
///     const auto request = WebRequest::Get(url);
///     co_await request->Send();
///     if (request->Response()) Use(request->Response().Text());
///
/// A request that was sent runs to its end even when nobody holds it, unless it is aborted or the application
/// quits. With a fixed frame time, one that is answered within a second ends in the very next frame, which keeps
/// such runs repeatable.
class WebRequest : public AsyncOperation {
public:
    /// Answers, on the worker, for the URLs that name no server. Filled by the wiring.
    static inline std::optional<HttpResponse> (*AnswerLocally)(const HttpRequest&) = nullptr;

    static std::shared_ptr<WebRequest> New(HttpRequest request);
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, Bytes body, std::string_view contentType);
    /// As "application/x-www-form-urlencoded".
    static std::shared_ptr<WebRequest> PostForm(std::string url, const std::map<std::string, std::string>& fields);
    static std::shared_ptr<WebRequest> PostMultipart(std::string url, std::vector<FormSection> sections);

    explicit WebRequest(HttpRequest request) : m_request(std::move(request)) {}

    const HttpRequest& Request() const { return m_request; }
    // These three throw once the request has been sent.
    void SetTimeout(float seconds);
    /// Replaces an earlier header of that name.
    void SetRequestHeader(std::string name, std::string value);
    std::shared_ptr<WebRequest> Send();

    /// Sends it and waits. Ending the routine early aborts the request.
    static Routine Fetch(std::shared_ptr<WebRequest> request);

    /// Ends it at once with a network error, unless it is done.
    void Abort();

    /// Of the body, where the server announced its length.
    float Progress() const override;
    /// Empty until it is done.
    const HttpResponse& Response() const { return m_response; }
    std::size_t HeldBytes() const override { return m_response.body.size(); }

private:
    struct Transfer;

    HttpRequest& Unsent();
    std::shared_ptr<WebRequest> Self();
    void Collect();
    void End(HttpResponse response);

    HttpRequest m_request;
    HttpResponse m_response;
    std::shared_ptr<Transfer> m_transfer;
};

}  // namespace gamehost
