#pragma once

#include <string>

namespace gamehost {

/// A fresh random identity in its 36-character hyphenated form, from the game's random numbers.
std::string NewGuid();

}  // namespace gamehost
