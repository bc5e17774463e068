#pragma once

#include "host/resources/Stream.h"

namespace gamehost {

/// A cyclic XOR with the low bytes of a key's characters. It keeps the curious out, and nobody else. Any thread.
class XOREncryption {
public:
    /// In place. Throws for an empty key.
    static void Encrypt(std::span<std::uint8_t> data, std::string_view key);
    static void Decrypt(std::span<std::uint8_t> data, std::string_view key) { Encrypt(data, key); }

    // To and from Base64; nothing for an empty key. A text that is not Base64 throws.
    static OptionalText Encrypt(std::string_view text, std::string_view key);
    static OptionalText Decrypt(std::string_view text, std::string_view key);

    // These two are no inverses of each other. Both throw for an empty key.
    /// The rest of the stream as raw scrambled bytes.
    static std::shared_ptr<Stream> Encrypt(Stream& dataStream, std::string_view key);
    /// Takes Base64, and closes the stream.
    static std::shared_ptr<Stream> Decrypt(Stream& dataStream, std::string_view key);
};

}  // namespace gamehost
