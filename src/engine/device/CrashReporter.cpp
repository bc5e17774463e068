/*
 * Forwards crash reports and their context to one `JavaClass`, and can subscribe to the engine's
 * log so that logged exceptions are posted too.
 */
#include "engine/device/CrashReporter.h"

#include "engine/device/Java.h"

namespace gamehost {
namespace {

JavaClass Agent() {
    return JavaClass("gamehost.CrashReporter");
}

}  // namespace

void CrashReporter::SetDebugMode(bool enabled) {
    Agent().Call("setDebugMode", enabled);
}

void CrashReporter::Init(const std::string& appId) {
    Agent().Call("init", appId);
}

void CrashReporter::EnableExceptionHandler() {
    static bool enabled = false;
    // Only the first call subscribes; a second handler would post each exception twice.
    if (std::exchange(enabled, true)) return;
    EngineLog::MessageReceived += [](const OptionalText& text, const OptionalText& stack, LogType type) {
        // Entries of other types, errors included, are not posted from here.
        if (type == LogType::Exception) Agent().Call("postException", text, stack);
    };
}

void CrashReporter::PrintLog(LogType severity, std::string_view line) {
    Agent().Call("printLog", EnumName(severity), line);
}

void CrashReporter::SetUserId(const OptionalText& id) {
    Agent().Call("setUserId", id);
}

void CrashReporter::AddSceneData(const OptionalText& key, const OptionalText& value) {
    Agent().Call("addSceneData", key, value);
}

}  // namespace gamehost
