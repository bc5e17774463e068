/*
 * Runs a group of Java calls inside a try block and turns an exception into log lines and a false
 * return, so that callers test a bool.
 */
#include "host/sdk/SafeCall.h"

#include "engine/core/Application.h"

namespace gamehost {

bool SafeCall::Attempt(std::string_view label, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        // Java may have called back into a script.
        Application::NoteUncaught(error);
        EngineLog::Error("{0} Fail", label);
        EngineLog::Info(error.what());
        return false;
    }
    EngineLog::Info("{0} Success", label);
    return true;
}

// Catches JavaError alone; Attempt stops every std::exception.
bool TryJava(const std::function<void()>& calls) {
    try {
        calls();
        return true;
    } catch (const JavaError& error) {
        EngineLog::Info(error.what());
        return false;
    }
}

}  // namespace gamehost
