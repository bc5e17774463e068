#pragma once

#include "base/Result.h"

namespace gamehost {

/// The deployment settings of "game.json". GAMEHOST_<NAME> in the environment overrides each: "patch_host" by
/// GAMEHOST_PATCH_HOST. Loaded before any other thread starts; read from any.
class Settings {
public:
    /// Takes the text of a JSON object whose members are texts, numbers or booleans.
    static Status Load(std::string_view text);

    static OptionalText Find(std::string_view name);
    static std::string Get(std::string_view name, std::string_view fallback = {});
    /// True for "true" and "1".
    static bool GetBool(std::string_view name, bool fallback = false);

    /// For a secret, which must never be taken from a file that ships.
    static OptionalText FromEnvironment(std::string_view name);
};

}  // namespace gamehost
