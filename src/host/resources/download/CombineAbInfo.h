#pragma once

#include <vector>

#include "base/Result.h"

namespace gamehost {

/// Where one bundle lies in a file of many.
struct CombineAbInfo {
    using Table = std::vector<std::pair<std::string, CombineAbInfo>>;

    /// Reads a JSON object of them, keyed by bundle name, in its order. A member that is left out is 0 or empty.
    static Result<Table> ParseTable(std::string_view text);

    int offset = 0;
    int length = 0;
    /// The MD5 of its bytes, in lower case.
    std::string hash;
};

}  // namespace gamehost
