// Stand-ins for the functions of the web library that the client calls (see `LateFunction`): the program opens it
// when it first sends a request, as it brings a quarter of the program's libraries with it (its protocols, name
// lookups and TLS), and a game that asks nothing of the web should not pay for them.

#include <cstdarg>

#include <curl/curl.h>

#include "base/SharedLibrary.h"

namespace gamehost {
namespace {

/// By the major version of its interface, which the headers are of.
const SharedLibrary& Library() {
    static const SharedLibrary library = *SharedLibrary::Open("libcurl.so.4");
    return library;
}

/// The library's function of the type of `Declared`.
template <auto& Declared>
auto* Forward(const char* name) {
    return LateFunction<Declared>(Library(), name);
}

}  // namespace
}  // namespace gamehost

using gamehost::Forward;

// The options and the kinds of information are enumerations of int, which an argument list passes as it is.
#pragma clang diagnostic ignored "-Wvarargs"

extern "C" {

void curl_easy_cleanup(CURL* curl) {
    return Forward<curl_easy_cleanup>("curl_easy_cleanup")(curl);
}

CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    // Every kind of information is written through a pointer.
    va_list arguments;
    va_start(arguments, info);
    void* const into = va_arg(arguments, void*);
    va_end(arguments);
    return Forward<curl_easy_getinfo>("curl_easy_getinfo")(curl, info, into);
}

CURL* curl_easy_init() {
    return Forward<curl_easy_init>("curl_easy_init")();
}

CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    // Each option takes one argument, of the type that the range of its number tells.
    auto* const set = Forward<curl_easy_setopt>("curl_easy_setopt");
    va_list arguments;
    va_start(arguments, option);
    CURLcode result = CURLE_OK;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = set(curl, option, va_arg(arguments, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = set(curl, option, va_arg(arguments, curl_off_t));
    } else {
        // Objects, functions and blobs alike are passed as pointers.
        result = set(curl, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return result;
}

const char* curl_easy_strerror(CURLcode code) {
    return Forward<curl_easy_strerror>("curl_easy_strerror")(code);
}

CURLcode curl_global_init(long flags) {
    return Forward<curl_global_init>("curl_global_init")(flags);
}

curl_mimepart* curl_mime_addpart(curl_mime* mime) {
    return Forward<curl_mime_addpart>("curl_mime_addpart")(mime);
}

CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t size) {
    return Forward<curl_mime_data>("curl_mime_data")(part, data, size);
}

CURLcode curl_mime_filename(curl_mimepart* part, const char* filename) {
    return Forward<curl_mime_filename>("curl_mime_filename")(part, filename);
}

void curl_mime_free(curl_mime* mime) {
    return Forward<curl_mime_free>("curl_mime_free")(mime);
}

curl_mime* curl_mime_init(CURL* easy) {
    return Forward<curl_mime_init>("curl_mime_init")(easy);
}

CURLcode curl_mime_name(curl_mimepart* part, const char* name) {
    return Forward<curl_mime_name>("curl_mime_name")(part, name);
}

CURLcode curl_mime_type(curl_mimepart* part, const char* mimetype) {
    return Forward<curl_mime_type>("curl_mime_type")(part, mimetype);
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    return Forward<curl_multi_add_handle>("curl_multi_add_handle")(multi, easy);
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    return Forward<curl_multi_cleanup>("curl_multi_cleanup")(multi);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* inQueue) {
    return Forward<curl_multi_info_read>("curl_multi_info_read")(multi, inQueue);
}

CURLM* curl_multi_init() {
    return Forward<curl_multi_init>("curl_multi_init")();
}

CURLMcode curl_multi_perform(CURLM* multi, int* runningHandles) {
    return Forward<curl_multi_perform>("curl_multi_perform")(multi, runningHandles);
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extraFds[], unsigned int extraCount, int timeoutMs, int* ret) {
    return Forward<curl_multi_poll>("curl_multi_poll")(multi, extraFds, extraCount, timeoutMs, ret);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    return Forward<curl_multi_remove_handle>("curl_multi_remove_handle")(multi, easy);
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
    return Forward<curl_multi_wakeup>("curl_multi_wakeup")(multi);
}

curl_slist* curl_slist_append(curl_slist* list, const char* data) {
    return Forward<curl_slist_append>("curl_slist_append")(list, data);
}

void curl_slist_free_all(curl_slist* list) {
    return Forward<curl_slist_free_all>("curl_slist_free_all")(list);
}

}  // extern "C"
