#include "host/resources/StreamReader.h"

#include "base/Utf.h"

namespace gamehost {

StreamReader::StreamReader(Stream& stream) : m_text(DecodeText(AsText(stream.ReadToEnd()))) {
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
