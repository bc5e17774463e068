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

    networking.Class<FormSection>("FormSection")
        .Method<&NewSection>("New", Defaults("", ""))
        .Field<&FormSection::name>("Name")
        .Field<&FormSection::fileName>("FileName")
        .Field<&FormSection::contentType>("ContentType");

    networking.Class<WebRequest, AsyncOperation>("WebRequest")
        .Method<&NewRequest>("New", Defaults("GET", ""))
        .Method<&WebRequest::Get>("Get")
        .Method<&WebRequest::Post>("Post", Defaults("application/octet-stream"))
        .Method<&WebRequest::PostForm>("PostForm")
        .Method<&WebRequest::PostMultipart>("PostMultipart")
        .Method<&HttpClient::EscapeUrl>("EscapeUrl")
        .Method<&WebRequest::SetRequestHeader>("SetRequestHeader")
        .Method<&WebRequest::Send>("Send")
        .Method<&WebRequest::Abort>("Abort")
        .Method<[](WebRequest& r, std::string_view name) { return r.Response().Header(name); }>(
            "GetResponseHeader")
        .Property<[](WebRequest& r) { return r.Request().timeout; }, &WebRequest::SetTimeout>("Timeout")
        .Getter<[](WebRequest& r) { return r.Request().url; }>("Url")
        .Getter<[](WebRequest& r) { return r.Request().method; }>("Method")
        .Getter<[](WebRequest& r) { return r.Response().status; }>("ResponseCode")
        .Getter<[](WebRequest& r) { return r.Response().IsNetworkError(); }>("IsNetworkError")
        .Getter<[](WebRequest& r) { return r.Response().IsHttpError(); }>("IsHttpError")
        .Getter<[](WebRequest& r) { return r.Response().Text(); }>("Text")
        .Getter<[](WebRequest& r) { return ByteView(r.Response().body); }>("Data")
        .Getter<&WebRequest::FailureReason>("Error");
}

}  // namespace gamehost
