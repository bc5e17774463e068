#include "host/resources/StreamReader.h"

#include "base/Utf.h"

namespace gamehost {
namespace {

using namespace std::string_view_literals;

/// The units that follow the byte-order mark.
template <class Text>
Text ReadUnits(std::string_view bytes, bool bigEndian) {
    constexpr std::size_t kSize = sizeof(typename Text::value_type);
    Text units;
    for (std::size_t at = kSize; at + kSize <= bytes.size(); at += kSize) {
        std::uint32_t unit = 0;
        for (std::size_t i = 0; i < kSize; ++i)
            unit = unit << 8 | static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : kSize - 1 - i)]);
        units.push_back(static_cast<Text::value_type>(unit));
    }
    return units;
}

std::string Decode(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv)) {
        std::string text;
        for (const char32_t point : ReadUnits<std::u32string>(bytes, bytes[0] == 0))
            AppendUtf8(text, point <= 0x10FFFF ? point : kReplacementCharacter);
        return text;
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return ToUtf8(ReadUnits<std::u16string>(bytes, bytes[0] == '\xFE'));
    return DecodeUtf8(SkipByteOrderMark(bytes));
}

}  // namespace

StreamReader::StreamReader(Stream& stream) : m_text(Decode(AsText(stream.ReadToEnd()))) {
    stream.Close();
}

OptionalText StreamReader::ReadLine() {
    if (EndOfStream()) return std::nullopt;
    const std::size_t end = std::min(m_text.find_first_of("\r\n", m_position), m_text.size());
    std::string line = m_text.substr(m_position, end - m_position);
    m_position = std::min(end + (m_text.compare(end, 2, "\r\n") == 0 ? 2 : 1), m_text.size());
    return line;
}

std::string StreamReader::ReadToEnd() {
    return m_text.substr(std::exchange(m_position, m_text.size()));
}

}  // namespace gamehost
