#pragma once

#include "host/resources/Stream.h"

namespace gamehost {

/// The rest of a stream as text: UTF-8, unless a byte-order mark says UTF-16 or UTF-32. It takes all of it at
/// once and closes the stream.
class StreamReader {
public:
    explicit StreamReader(Stream& stream);

    bool EndOfStream() const { return m_position == m_text.size(); }
    /// Without its "\n", "\r\n" or "\r"; nothing at the end.
    OptionalText ReadLine();
    std::string ReadToEnd();

    void Close() { m_text.clear(), m_position = 0; }

private:
    std::string m_text;
    std::size_t m_position = 0;
};

}  // namespace gamehost
