#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gamehost {

/// Turns what a telnet client sends into lines, one byte at a time, so that it does not matter where a receive
/// ends. Telnet commands are skipped, CR LF and CR NUL end a line, and a byte outside ASCII reads as "?".
class TelnetInput {
public:
    static constexpr std::size_t kMaxLine = 64 << 10;

    /// What one byte brought about.
    struct Effect {
        /// The characters added to the line: two when a CR turns out not to end it.
        std::string typed;
        /// Whether the line's last character was taken back.
        bool erased = false;
        /// The line that was completed.
        std::optional<std::string> line;
        /// Whether the line grew too long, and was dropped.
        bool overflowed = false;
    };

    Effect Feed(std::uint8_t byte);

    /// Forgets what was typed since the last line.
    void ClearLine() { m_line.clear(); }

private:
    enum class Command { None, Begun, AwaitsOption, InSubnegotiation, MayEndSubnegotiation };

    /// Whether the byte belongs to a command.
    bool SkipCommand(std::uint8_t byte);
    void Edit(char character, Effect& effect);
    void Type(char character, Effect& effect);

    std::string m_line;
    Command m_command = Command::None;
    bool m_afterReturn = false;
    /// The last CR has ended its line without waiting for the byte that follows.
    bool m_endedEarly = false;
};

}  // namespace gamehost
