#pragma once

#include <string>

namespace gamehost {

/// The system's handler of URLs: a browser, a store or another app.
class UrlOpener {
public:
    /// The phone notes the request as "Application.OpenURL(url)". Only when its device file names a program as
    /// "url_handler" is anything started. A text that is no URL, and a failure to start, are logged. Any thread.
    static void OpenURL(const std::string& url);
};

}  // namespace gamehost
