#pragma once

#include <string>
#include <string_view>

namespace gamehost {

/// What a log shows in the place of a token.
inline constexpr std::string_view kMaskedToken = "***";

/// For a log line: masks the value of every JSON member whose name holds "token" in any case, also where the JSON
/// is itself quoted inside JSON, and of every such "name=value" parameter.
std::string MaskTokens(std::string_view text);

}  // namespace gamehost
