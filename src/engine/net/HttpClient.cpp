#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>

#include <curl/curl.h>

#include "base/Encoding.h"
#include "base/Owned.h"
#include "base/ScopeExit.h"
#include "base/Text.h"

namespace gamehost {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kReadBufferSize = 128L << 10;
constexpr long kMaxRedirects = 32;
constexpr std::size_t kMaxHeadSize = 256 << 10;
/// How closely the time-outs are kept.
constexpr int kPollMilliseconds = 50;

/// Such a character would let a text end its line of the request and write further ones.
bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c < 127 && c != ':'; });
}

Status Validate(const HttpRequest& request) {
    const std::string url = ToLower(request.url);
    if (BreaksLine(url) || !(url.starts_with("http://") || url.starts_with("https://")))
        return Fail("Not an http or https URL");
    if (!IsToken(request.method)) return Fail("Malformed method");
    for (const auto& [name, value] : request.headers)
        if (!IsToken(name) || BreaksLine(value)) return Fail("Malformed header {0}", name);
    for (const FormSection& section : request.form)
        if (BreaksLine(section.contentType)) return Fail("Malformed content type of {0}", section.name);
    return {};
}

bool HasPassed(float seconds, Clock::time_point since) {
    return seconds > 0 && std::chrono::duration<float>(Clock::now() - since).count() >= seconds;
}

/// One request, from connecting to the last byte.
class Exchange {
public:
    Exchange(const HttpRequest& request, const HttpObserver& observer) : m_request(request), m_observer(observer) {
        SetConnection();
        SetHeaders();
        SetContent();
        SetReceivers();
    }

    HttpResponse Run() && {
        const CURLcode code = Pump();
        if (code == CURLE_OK) AnnounceHead();
        if (code != CURLE_OK && !m_declined && !m_response.networkError)
            m_response.networkError = m_errorText[0] ? m_errorText.data() : curl_easy_strerror(code);
        return std::move(m_response);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_easy.get(), option, value); }

    template <class T>
    T Info(CURLINFO info) const {
        T value{};
        curl_easy_getinfo(m_easy.get(), info, &value);
        return value;
    }

    void SetConnection() {
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, long{m_request.followRedirects});
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_HTTP_VERSION, long{m_request.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise hanging up waits for a name lookup that may take half a minute.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        if (!m_request.useProxy || IsLoopback()) Set(CURLOPT_PROXY, "");
    }

    bool IsLoopback() const {
        const std::string_view rest = std::string_view(m_request.url).substr(m_request.url.find("//") + 2);
        const std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
        return host == "127.0.0.1" || host == "localhost" || rest.starts_with("[::1]");
    }

    void SetHeaders() {
        // An empty "Expect" spares the wait for "100 Continue".
        m_headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : m_request.headers)
            curl_slist_append(m_headers.get(), Format(value.empty() ? "{0};" : "{0}: {1}", name, value).c_str());
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        if (const auto& range = m_request.range)
            Set(CURLOPT_RANGE, Format("{0}-{1}", range->first, range->last).c_str());
    }

    void SetContent() {
        const std::string& method = m_request.method;
        if (method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
        if (method == "GET") return;

        if (method != "POST") Set(CURLOPT_CUSTOMREQUEST, method.c_str());
        if (!m_request.form.empty()) return SetForm();
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        Set(CURLOPT_POSTFIELDS, DataOf(m_request.body));
    }

    void SetForm() {
        m_form.reset(curl_mime_init(m_easy.get()));
        for (const FormSection& section : m_request.form) {
            curl_mimepart* part = curl_mime_addpart(m_form.get());
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, DataOf(section.data), section.data.size());
            if (!section.fileName.empty()) {
                curl_mime_filename(part, section.fileName.c_str());
                curl_mime_type(part, "application/octet-stream");
            }
            if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, m_form.get());
    }

    /// Never null, which the library would take as "read the standard input".
    static const char* DataOf(const Bytes& bytes) { return bytes.empty() ? "" : AsText(bytes).data(); }

    void SetReceivers() {
        Set(CURLOPT_ERRORBUFFER, m_errorText.data());
        Set(CURLOPT_BUFFERSIZE, kReadBufferSize);
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Exchange::TakeHeadLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Exchange::TakeBody>);
        Set(CURLOPT_WRITEDATA, this);
    }

    template <bool (Exchange::*Take)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        const bool taken = (exchange.*Take)({data, size});
        exchange.m_lastByte = Clock::now();
        return taken ? size : CURL_WRITEFUNC_ERROR;
    }

    CURLcode Pump() {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        if (curl_multi_add_handle(multi.get(), m_easy.get()) != CURLM_OK) return CURLE_FAILED_INIT;
        const ScopeExit remove([&] { curl_multi_remove_handle(multi.get(), m_easy.get()); });
        const std::stop_callback wake(m_observer.stop, [&] { curl_multi_wakeup(multi.get()); });

        for (int count = 0; MayGoOn(); curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr)) {
            if (curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
            if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return done->data.result;
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    bool MayGoOn() {
        if (const auto sent = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T); std::exchange(m_sent, sent) != sent)
            m_lastByte = Clock::now();
        if (m_observer.stop.stop_requested()) return BreakOff(std::string(HttpClient::kAborted));
        if (HasPassed(m_request.timeout, m_start) || HasPassed(m_request.stallTimeout, m_lastByte))
            return BreakOff("Request timeout");
        return true;
    }

    bool BreakOff(std::string reason) {
        m_response.networkError = std::move(reason);
        return false;
    }

    bool TakeHeadLine(std::string_view line) {
        m_headSize += line.size();
        if (m_headSize > kMaxHeadSize) return BreakOff("The head of the response is too large");
        if (m_announced) return true;  // A trailer.

        line = Trim(line);
        if (line.empty()) return !IsFinalHead() || AnnounceHead();
        if (line.starts_with("HTTP/")) {
            m_response = {.statusLine = std::string(line)};
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            m_response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        return true;
    }

    bool IsFinalHead() const {
        const long status = Info<long>(CURLINFO_RESPONSE_CODE);
        return status >= 200 && !(status / 100 == 3 && m_request.followRedirects && m_response.Header("Location"));
    }

    bool AnnounceHead() {
        if (std::exchange(m_announced, true)) return true;
        m_response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        const auto length = ParseNumber<std::int64_t>(m_response.Header("Content-Length").value_or(""));
        m_response.contentLength = std::max<std::int64_t>(length.value_or(-1), -1);
        m_declined = m_observer.onHead && !m_observer.onHead(m_response);
        return !m_declined;
    }

    bool TakeBody(std::string_view piece) {
        if (!AnnounceHead() || !MayGoOn()) return false;
        const Status kept = m_observer.onBody ? m_observer.onBody(AsBytes(piece)) : Keep(AsBytes(piece));
        if (!kept) return BreakOff(kept.Reason());
        m_received += std::ssize(piece);
        if (m_observer.onProgress) m_observer.onProgress(m_received, m_response.contentLength);
        return true;
    }

    Status Keep(ByteView piece) {
        Bytes& body = m_response.body;
        if (piece.size() > m_request.maxBodySize - body.size())
            return Fail("The response is larger than {0} bytes", m_request.maxBodySize);
        body.insert(body.end(), piece.begin(), piece.end());
        return {};
    }

    const HttpRequest& m_request;
    const HttpObserver& m_observer;
    HttpResponse m_response;
    bool m_announced = false;
    bool m_declined = false;
    std::size_t m_headSize = 0;
    std::int64_t m_received = 0;
    curl_off_t m_sent = 0;
    const Clock::time_point m_start = Clock::now();
    Clock::time_point m_lastByte = m_start;

    // The handle points at these three, so it goes first.
    std::array<char, CURL_ERROR_SIZE> m_errorText{};
    Owned<curl_slist, curl_slist_free_all> m_headers;
    Owned<curl_mime, curl_mime_free> m_form;
    const Owned<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
};

}  // namespace

HttpResponse HttpClient::Send(const HttpRequest& request, const HttpObserver& observer) {
    static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (ready != CURLE_OK) return {.networkError = curl_easy_strerror(ready)};
    if (const Status valid = Validate(request); !valid) return {.networkError = valid.Reason()};
    return Exchange(request, observer).Run();
}

HttpResponse HttpClient::ReadHead(const HttpRequest& request) {
    return Send(request, {.onHead = [](const HttpResponse&) { return false; }});
}

std::string HttpClient::EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        escaped += plain ? std::string(1, c) : "%" + ToUpper(ToHex(AsBytes({&c, 1})));
    }
    return escaped;
}

}  // namespace gamehost
