#pragma once

#include "base/Callback.h"
#include "base/Format.h"
#include "engine/core/Math.h"

namespace gamehost {

class Fields;

/// The in-app browser, shown over the game. Main thread only.
class WebView {
public:
    struct DisplayOptions {
        std::string PageTitle;
        bool DisplayUrlAsPageTitle = true;
        bool HidesTopBar = false;
        /// The back button raises an event instead of going back in the page history.
        bool CustomBackButton = false;
        Color BackgroundColor;
        /// In pixels: left, top, right, bottom.
        Vector4 Insets{};

        void Describe(Fields& fields);
    };

    struct Event {
        enum class Kind { Started, Finished, Failed, BackButton, Closed, Message };

        Kind kind;
        /// The address of the page, or what it gave to `HostBridge.sendMessage`.
        OptionalText text;
        OptionalText error;
    };

    static inline Action<Event> Raised;

    static void OpenUrl(const OptionalText& url, const DisplayOptions& options);
    /// In the current page.
    static void RunScript(std::string_view script);
    static void Close();
    static void ClearCache();
};

/// The page's side of scripts: what a page gives to `HostBridge.sendMessage` arrives here, on the main thread,
/// whoever else listens to the browser.
class WebViewBridge {
public:
    static inline Action<OptionalText> MessageReceived;
};

}  // namespace gamehost
