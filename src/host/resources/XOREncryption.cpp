#include "host/resources/XOREncryption.h"

#include "base/Encoding.h"
#include "base/Utf.h"
#include "host/resources/StreamReader.h"

namespace gamehost {
namespace {

void CheckKey(std::string_view key) {
    if (key.empty()) throw Error("Empty or null (Parameter 'key')");
}

Bytes Scrambled(Bytes bytes, std::string_view key) {
    XOREncryption::Encrypt(bytes, key);
    return bytes;
}

Bytes DecodeBase64(std::string_view text) {
    auto bytes = FromBase64(text);
    if (!bytes) throw Error("the text is not valid Base64");
    return std::move(*bytes);
}

}  // namespace

void XOREncryption::Encrypt(std::span<std::uint8_t> data, std::string_view key) {
    CheckKey(key);
    // Whole turns of the key make a block that the compiler handles many bytes at a time.
    const std::u16string units = ToUtf16(key);
    Bytes block;
    while (block.size() < std::min<std::size_t>(data.size(), 96))
        block.insert(block.end(), units.begin(), units.end());

    for (std::size_t start = 0; start < data.size(); start += block.size()) {
        const auto piece = data.subspan(start, std::min(block.size(), data.size() - start));
        const std::uint8_t* mask = block.data();
        for (std::uint8_t& byte : piece) byte ^= *mask++;
    }
}

OptionalText XOREncryption::Encrypt(std::string_view text, std::string_view key) {
    if (key.empty()) return std::nullopt;
    return ToBase64(Scrambled(ToBytes(text), key));
}

OptionalText XOREncryption::Decrypt(std::string_view text, std::string_view key) {
    if (key.empty()) return std::nullopt;
    return DecodeUtf8(AsText(Scrambled(DecodeBase64(text), key)));
}

std::shared_ptr<Stream> XOREncryption::Encrypt(Stream& dataStream, std::string_view key) {
    CheckKey(key);
    return std::make_shared<Stream>(Scrambled(dataStream.ReadToEnd(), key));
}

std::shared_ptr<Stream> XOREncryption::Decrypt(Stream& dataStream, std::string_view key) {
    CheckKey(key);
    return std::make_shared<Stream>(Scrambled(DecodeBase64(StreamReader(dataStream).ReadToEnd()), key));
}

}  // namespace gamehost
