#pragma once

#include <string_view>

namespace gamehost {

/// A place for a breakpoint or a probe: timing and progress texts that are handed to it are dropped.
struct AnalyzeDebugHelper {
    static void Debug(std::string_view /*content*/) {}
};

}  // namespace gamehost
