#pragma once

#include "engine/core/EngineLog.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Keeps the latest error of the sound system for scripts. Errors are logged whether or not a handler exists.
class AudioErrorHandler : public Behaviour {
public:
    static void Report(std::string_view text, const auto&... arguments) {
        const std::string message = FormatOrVerbatim(text, arguments...);
        if (s_latest) s_latest->LastError = message;
        EngineLog::Error(message);
    }

    OptionalText LastError;

private:
    void OnCreate() override { s_latest = this; }

    static inline Handle<AudioErrorHandler> s_latest;
};

}  // namespace gamehost
