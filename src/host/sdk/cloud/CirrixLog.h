#pragma once

#include "base/Tokens.h"
#include "engine/core/EngineLog.h"

namespace gamehost {

/// An information line of the cloud-client bridge. Its requests and answers carry tokens, which are masked.
void CirrixLog(std::string_view text, const auto&... arguments) {
    EngineLog::Info(MaskTokens(FormatOrVerbatim(text, arguments...)));
}

}  // namespace gamehost
