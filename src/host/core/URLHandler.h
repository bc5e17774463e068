#pragma once

#include "engine/device/UrlOpener.h"

namespace gamehost {

/// Hands a URL to the system: to a browser, a store or another app.
struct URLHandler {
    static void OpenURL(const std::string& url) { UrlOpener::OpenURL(url); }
};

}  // namespace gamehost
