#pragma once

#include "engine/core/Settings.h"
#include "host/resources/XOREncryption.h"

namespace gamehost {

/// The scrambler of the scripts in bundles; it is its own inverse.
class LuaEncryption {
public:
    /// Three ASCII characters.
    static constexpr std::string_view kKeySetting = "script_key";

    static std::string KEY() { return Settings::Get(kKeySetting, "gH7"); }

    static Bytes Encrypt(Bytes data) {
        XOREncryption::Encrypt(data, KEY());
        return data;
    }
    static Bytes Decrypt(Bytes data) { return Encrypt(std::move(data)); }
};

}  // namespace gamehost
