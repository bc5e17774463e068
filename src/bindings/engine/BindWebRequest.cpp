#include "bindings/Bindings.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "lua/Collections.h"

namespace gamehost {
namespace {

auto NewRequest(std::string url, std::string method, Bytes body) {
    return WebRequest::New({.url = std::move(url), .method = std::move(method), .body = std::move(body)});
}

auto NewSection(std::string name, Bytes data, std::string fileName, std::string contentType) {
    return std::make_shared<FormSection>(std::move(name), std::move(data), std::move(fileName),
                                         std::move(contentType));
}

}  // namespace

void BindWebRequest(Module& globals) {
    const Module networking = globals.Open("Engine.Networking");

    networking
        .Class<FormSection>("FormSection")
        // (name, data, fileName, contentType) A part of a multipart form: the field's name and its bytes, sent as
        // a file of that name and type unless those are empty.
        .Method<&NewSection>("New", Defaults("", ""))
        // The name of the form's field.
        .Field<&FormSection::name>("Name")
        // The name of the file it is sent as; empty for a plain field.
        .Field<&FormSection::fileName>("FileName")
        // The type of its bytes, as "image/png"; empty for none.
        .Field<&FormSection::contentType>("ContentType");

    // An HTTP exchange on a worker thread. Only http and https are spoken, and certificates are checked. A request
    // that was sent runs to its end even when nobody holds it, unless it is aborted or the application quits.
    networking
        .Class<WebRequest, AsyncOperation>("WebRequest")
        // (url, method, body) A request that is not sent yet.
        .Method<&NewRequest>("New", Defaults("GET", ""))
        // (url) A GET request that is not sent yet.
        .Method<&WebRequest::Get>("Get")
        // (url, body, contentType) A POST request of the bytes, of that type, that is not sent yet.
        .Method<&WebRequest::Post>("Post", Defaults("application/octet-stream"))
        // (url, fields) A POST request of the fields as "application/x-www-form-urlencoded", not sent yet.
        .Method<&WebRequest::PostForm>("PostForm")
        // (url, sections) A POST request of the sections as "multipart/form-data", not sent yet.
        .Method<&WebRequest::PostMultipart>("PostMultipart")
        // (text) The text percent-encoded, but for letters, digits and "-._~".
        .Method<&HttpClient::EscapeUrl>("EscapeUrl")
        // (name, value) Sets a header, in place of an earlier one of that name; once it is sent, an error.
        .Method<&WebRequest::SetRequestHeader>("SetRequestHeader")
        // Sends it, and gives the request itself to wait for; sending it again is an error.
        .Method<&WebRequest::Send>("Send")
        // Ends it at once with the network error "Request aborted", unless it is done.
        .Method<&WebRequest::Abort>("Abort")
        // (name) The first response header of that name, in any letter case; nil when there is none, and until it
        // is done.
        .Method<[](WebRequest& r, std::string_view name) { return r.Response().Header(name); }>(
            "GetResponseHeader")
        // Real seconds for the whole exchange, 0 for no limit; setting it once it is sent is an error.
        .Property<[](WebRequest& r) { return r.Request().timeout; }, &WebRequest::SetTimeout>("Timeout")
        // The address it asks.
        .Getter<[](WebRequest& r) { return r.Request().url; }>("Url")
        // The HTTP method, as "GET".
        .Getter<[](WebRequest& r) { return r.Request().method; }>("Method")
        // The status that the server answered; 0 until it is done, and when no answer arrived.
        .Getter<[](WebRequest& r) { return r.Response().status; }>("ResponseCode")
        // Whether the exchange broke off, or was aborted or timed out, before the answer came whole.
        .Getter<[](WebRequest& r) { return r.Response().IsNetworkError(); }>("IsNetworkError")
        // Whether the server answered with a status of 400 or more.
        .Getter<[](WebRequest& r) { return r.Response().IsHttpError(); }>("IsHttpError")
        // The body of the answer as text, without a leading byte-order mark; empty until it is done.
        .Getter<[](WebRequest& r) { return r.Response().Text(); }>("Text")
        // The body of the answer as bytes; empty until it is done.
        .Getter<[](WebRequest& r) { return ByteView(r.Response().body); }>("Data")
        // The network error, or the status line of an HTTP error; nil while it runs and after a success.
        .Getter<&WebRequest::FailureReason>("Error");
}

}  // namespace gamehost
