#pragma once

#include <string>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/scene/MainLoop.h"

// For tests that drive the engine in their own process.

namespace gamehost::test {

/// Of 0.02 s each.
inline void StepFrames(int count = 1) {
    Time::SetFixedStep(0.02f);
    while (count-- > 0) MainLoop::RunFrame();
}

/// Keeps the texts of the engine log while it exists.
class LogCapture {
public:
    LogCapture() { EngineLog::MessageReceived += m_hook; }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { EngineLog::MessageReceived -= m_hook; }

    std::vector<std::string> lines;

private:
    const EngineLog::Hook m_hook = [this](const OptionalText& text, const OptionalText&, LogType) {
        lines.push_back(*text);
    };
};

}  // namespace gamehost::test
