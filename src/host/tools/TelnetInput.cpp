#include "host/tools/TelnetInput.h"

#include <utility>

namespace gamehost {
namespace {

constexpr std::uint8_t kEndSubnegotiation = 240;
constexpr std::uint8_t kBeginSubnegotiation = 250;
constexpr std::uint8_t kCommandFollows = 255;
constexpr char kDelete = 0x7F;

}  // namespace

TelnetInput::Effect TelnetInput::Feed(std::uint8_t byte) {
    Effect effect;
    if (SkipCommand(byte)) return effect;

    if (std::exchange(m_afterReturn, false)) {
        if (byte == '\n' || byte == '\0') {
            if (!m_endedEarly) effect.line = std::exchange(m_line, {});
            return effect;
        }
        if (!m_endedEarly) Type('\r', effect);
    }
    Edit(byte < 0x80 ? static_cast<char>(byte) : '?', effect);
    return effect;
}

bool TelnetInput::SkipCommand(std::uint8_t byte) {
    using enum Command;
    switch (m_command) {
        case None:
            if (byte == kCommandFollows) m_command = Begun;
            return byte >= kEndSubnegotiation;
        case Begun:
            // Between these two lie WILL, WONT, DO and DONT.
            m_command = byte > kBeginSubnegotiation && byte < kCommandFollows ? AwaitsOption : None;
            if (byte == kBeginSubnegotiation) m_command = InSubnegotiation;
            break;
        case AwaitsOption: m_command = None; break;
        case InSubnegotiation:
            if (byte == kCommandFollows) m_command = MayEndSubnegotiation;
            break;
        case MayEndSubnegotiation: m_command = byte == kEndSubnegotiation ? None : InSubnegotiation; break;
    }
    return true;
}

void TelnetInput::Edit(char character, Effect& effect) {
    if (character == '\r') {
        m_afterReturn = true;
        m_endedEarly = m_line == ".";
        if (m_endedEarly) effect.line = std::exchange(m_line, {});
    } else if (character == '\b') {
        effect.erased = !m_line.empty();
        if (effect.erased) m_line.pop_back();
    } else if (character != kDelete) {
        Type(character, effect);
    }
}

void TelnetInput::Type(char character, Effect& effect) {
    if (m_line.size() == kMaxLine) {
        effect.overflowed = true;
        return m_line.clear();
    }
    m_line += character;
    effect.typed += character;
}

}  // namespace gamehost
