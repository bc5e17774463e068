/*
 * Applies the XOR scrambler to scripts as text, bytes or streams, asking the settings for the key
 * on each call.
 */
#pragma once

#include "engine/core/Settings.h"
#include "host/resources/XOREncryption.h"

namespace gamehost {

/// `XOREncryption` for scripts, with the key of the setting "assets_key".
class PCAssetsEncryption {
public:
    static std::string KEY() { return Settings::Get("assets_key", "5d1c7e90a3b84f26c0e9d47b18f35a62e7049cbd"); }

    static OptionalText Encrypt(std::string_view text) { return XOREncryption::Encrypt(text, KEY()); }

    // Changes the caller's bytes in place; the other forms return their result.
    static void Decrypt(std::span<std::uint8_t> data) { XOREncryption::Decrypt(data, KEY()); }
    static OptionalText Decrypt(std::string_view text) { return XOREncryption::Decrypt(text, KEY()); }
    static std::shared_ptr<Stream> Decrypt(Stream& stream) { return XOREncryption::Decrypt(stream, KEY()); }
};

}  // namespace gamehost
