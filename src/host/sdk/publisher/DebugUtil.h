#pragma once

#include "base/Tokens.h"
#include "engine/core/EngineLog.h"

namespace gamehost {

/// The warnings of the publisher SDK's bridge, with their tokens masked.
class DebugUtil {
public:
    static void ShowMsg(const OptionalText& data, std::string_view tag) {
        EngineLog::Warning("SDK_LOG #{0}#:{1}", tag, MaskTokens(data.value_or("NULL")));
    }
    static void ShowMsg(std::string_view data) { EngineLog::Warning("SDK_LOG:{0}", MaskTokens(data)); }
};

}  // namespace gamehost
