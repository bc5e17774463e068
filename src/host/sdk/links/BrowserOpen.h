#pragma once

#include "engine/device/WebView.h"
#include "engine/scene/Behaviour.h"
#include "lua/Reference.h"

namespace gamehost {

/// Opens pages in the in-app browser, lets them close it, and tells one script function all that happens there.
/// The browser's events go to `Instance`.
class BrowserOpen : public Behaviour {
public:
    static inline Handle<BrowserOpen> Instance;

    /// The last address that was opened; at first the setting "customer_service_url".
    OptionalText openPageUrl = CustomerServiceUrl();
    /// Run in the first page of each opening, in place of the script that defines `closeThisWebView`.
    OptionalText imbedJs = "";
    OptionalText backJsCode = "onBackClick()";
    WebView::DisplayOptions options;
    /// Gets the name of the event's method, and then its arguments.
    lua::Function luaCallback;

    /// Without an address, opens `openPageUrl`.
    void OpenUrl(const OptionalText& url);
    void ClearBrowserCache() { WebView::ClearCache(); }
    void CallLua(const std::vector<lua::Value>& args);

    void OnBrowserStartLoading(const OptionalText& url);
    void OnBrowserFinishLoading(const OptionalText& url);
    void OnBrowserFinishLoadingWithError(const OptionalText& url, const OptionalText& error);
    void OnBackButtonPressed();
    void OnBrowserClosed();
    void OnJsCallback(const OptionalText& message);

    void Describe(Fields& fields) override;

private:
    static std::string CustomerServiceUrl();
    static void Deliver(const WebView::Event& event);

    void OnCreate() override;

    bool m_execJs = false;
};

}  // namespace gamehost
