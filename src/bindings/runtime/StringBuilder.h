#pragma once

#include <string>

namespace gamehost {

/// A text that scripts put together piece by piece.
struct StringBuilder {
    std::string text;
};

}  // namespace gamehost
