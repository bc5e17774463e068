#pragma once

#include <string>

#include "base/Result.h"

namespace gamehost {

/// `gamehost pack`.
struct PackCommand {
    std::string content;
    std::string out;

    /// The exit status, or what is wrong with the content; nothing is written then.
    Result<int> Execute() const;
};

}  // namespace gamehost
