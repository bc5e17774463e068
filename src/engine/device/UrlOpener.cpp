#include "engine/device/UrlOpener.h"

#include "base/Process.h"
#include "base/Text.h"
#include "base/Tokens.h"
#include "engine/core/EngineLog.h"
#include "engine/device/Phone.h"

namespace gamehost {

void UrlOpener::OpenURL(const std::string& url) {
    // A URL begins with the first letter of its scheme, so the handler can never take one for an option.
    if (std::isalpha(static_cast<unsigned char>(url[0])) == 0 || url.find('\0') != std::string::npos)
        return EngineLog::Error("Cannot open {0}, which is not a URL", Quoted(MaskTokens(url)));
    Phone::NoteCall(Format("Application.OpenURL({0})", url));

    const std::string handler = Phone::DescribedText("url_handler");
    if (handler.empty()) return;
    auto process = Process::Start({handler, url}, {.capture = false});
    if (!process) return EngineLog::Error("Cannot open {0}: {1}", MaskTokens(url), process.Reason());
    process->Detach();
}

}  // namespace gamehost
