/*
 * Runs the in-app browser and turns its events into calls of one script function. `OnCreate` makes
 * the object the `Instance` and registers `Deliver`, which picks the method for each kind of
 * event; that method does its own work first and then passes its name and arguments to `CallLua`.
 * Pages talk back through messages, which arrive in `OnJsCallback`.
 */
#include "host/sdk/links/BrowserOpen.h"

#include "engine/core/Settings.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

// Gives a page `closeThisWebView`, which sends "close" through the bridge object of iOS or Android
// and does nothing on other platforms. `OnJsCallback` compares with the same word, so the two must
// change together.
constexpr std::string_view DEFAULT_IMBED_JS = R"(function isIOS() {
    return /iPad|iPhone|iPod/.test(navigator.platform) ||
        (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
}
function isAndroid() {
    return /android/i.test(navigator.userAgent || navigator.vendor || window.opera);
}
function sendMessageToHost(message) {
    if (isIOS()) {
        try {
            webkit.messageHandlers.HostBridge.postMessage(message);
        } catch (error) {
            console.log('Can not reach native code');
        }
    } else if (isAndroid()) {
        HostBridge.sendMessage(message);
    }
}
function closeThisWebView() {
    sendMessageToHost("close");
}
)";

}  // namespace

std::string BrowserOpen::CustomerServiceUrl() {
    return Settings::Get("customer_service_url");
}

void BrowserOpen::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("openPageUrl", openPageUrl);
    fields("imbedJs", imbedJs);
    fields("backJsCode", backJsCode);
    fields("options", options);
}

void BrowserOpen::OnCreate() {
    Instance = this;
    options.DisplayUrlAsPageTitle = false;
    options.HidesTopBar = true;
    options.CustomBackButton = true;
    // `Deliver` is static and looks up `Instance` for each event, so the browser holds no pointer
    // to this object. Events that come while there is no instance are dropped.
    WebView::Raised = Deliver;
}

void BrowserOpen::Deliver(const WebView::Event& event) {
    if (!Instance) return;
    using enum WebView::Event::Kind;
    switch (event.kind) {
        case Started: return Instance->OnBrowserStartLoading(event.text);
        case Finished: return Instance->OnBrowserFinishLoading(event.text);
        case Failed: return Instance->OnBrowserFinishLoadingWithError(event.text, event.error);
        case BackButton: return Instance->OnBackButtonPressed();
        case Closed: return Instance->OnBrowserClosed();
        case Message: return Instance->OnJsCallback(event.text);
    }
}

void BrowserOpen::OpenUrl(const OptionalText& url) {
    // Only an absent address falls back to the last one; an empty text counts as an address and
    // replaces it.
    if (url) openPageUrl = url;
    m_execJs = true;
    WebView::OpenUrl(openPageUrl, options);
}

void BrowserOpen::CallLua(const std::vector<lua::Value>& args) {
    if (luaCallback) luaCallback.Apply(args);
}

void BrowserOpen::OnBrowserStartLoading(const OptionalText& url) {
    CallLua({"OnBrowserStartLoading", url});
}

void BrowserOpen::OnBrowserFinishLoading(const OptionalText& url) {
    // Clearing the flag while reading it limits the script to the first page that finishes. A page
    // that fails to load leaves the flag set, so the next one that finishes gets the script. An
    // absent `imbedJs` chooses the default just as an empty one does.
    if (std::exchange(m_execJs, false)) WebView::RunScript(ToText(imbedJs).empty() ? DEFAULT_IMBED_JS : *imbedJs);
    CallLua({"OnBrowserFinishLoading", url});
}

void BrowserOpen::OnBrowserFinishLoadingWithError(const OptionalText& url, const OptionalText& error) {
    CallLua({"OnBrowserFinishLoadingWithError", url, error});
}

void BrowserOpen::OnBackButtonPressed() {
    // The page hears of the button before the script function does. Nothing here closes the
    // browser; that is left to those two.
    if (!ToText(backJsCode).empty()) WebView::RunScript(*backJsCode);
    CallLua({"OnBackButtonPressed"});
}

void BrowserOpen::OnBrowserClosed() {
    CallLua({"OnBrowserClosed"});
}

void BrowserOpen::OnJsCallback(const OptionalText& message) {
    // The word closes the browser and is still passed on, so the script function sees this message
    // too.
    if (message == "close") WebView::Close();
    CallLua({"OnJsCallback", message});
}

}  // namespace gamehost
