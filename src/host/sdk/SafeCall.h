#pragma once

#include "base/DateTime.h"
#include "engine/core/EngineLog.h"
#include "engine/device/Java.h"

namespace gamehost {

/// Java calls that log every step, and whose failure goes no further than the log. Any thread.
class SafeCall {
public:
    // Both tell whether the call went through.
    static bool Method(const JavaObject& object, std::string_view name, const auto&... arguments) {
        EngineLog::Info("Safe call {0}", name);
        EngineLog::Info("time = {0}", DateTime::Now());
        return Attempt("Safe Call", [&] { object.Call(name, arguments...); });
    }
    static bool Static(const JavaObject& object, std::string_view name, const auto&... arguments) {
        EngineLog::Info("Safe call static {0}", name);
        return Attempt("Safe Call", [&] { object.Call(name, arguments...); });
    }

    /// A failure gives the zero value.
    template <class R>
    static R Data(const JavaObject& object, std::string_view name, const auto&... arguments) {
        EngineLog::Info("Safe call data {0}", name);
        R result{};
        Attempt("Safe Call Data", [&] { result = object.Call<R>(name, arguments...); });
        return result;
    }

private:
    static bool Attempt(std::string_view label, const std::function<void()>& call);
};

/// The quiet form: only a failure is logged, by its message.
bool TryJava(const std::function<void()>& calls);

}  // namespace gamehost
