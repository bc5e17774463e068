#pragma once

#include <optional>
#include <string>

#include "base/Bytes.h"

namespace gamehost {

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

std::string ToBase64(ByteView bytes);
/// White space is skipped; nothing for any other text that is not padded Base64.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace gamehost
