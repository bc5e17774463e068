#include "engine/input/KeyEvent.h"

#include "base/Text.h"

namespace gamehost {
namespace {

KeyCode Offset(KeyCode first, std::size_t steps) {
    return static_cast<KeyCode>(static_cast<std::size_t>(first) + steps);
}

KeyCode KeyNamed(std::string_view spelling) {
    if (spelling.size() == 1) return KeyOfCharacter(spelling[0]);

    const std::string name = Replace(ToLower(spelling), " ", "");
    if (name == "[enter]") return KeyCode::KeypadEnter;
    if (name == "enter") return KeyCode::Return;
    if (name == "[esc]") return KeyCode::Escape;
    for (const auto& [entry, value] : EnumEntries<KeyCode>()) {
        const std::string lower = ToLower(entry);
        if (lower == name || lower == name + "arrow") return static_cast<KeyCode>(value);
    }
    return KeyCode::None;
}

bool* ModifierMarked(char mark, KeyModifiers& modifiers) {
    switch (mark) {
        case '#': return &modifiers.shift;
        case '^': return &modifiers.control;
        case '&': return &modifiers.alt;
        case '%': return &modifiers.command;
        default: return nullptr;
    }
}

}  // namespace

KeyCode KeyOfCharacter(char character) {
    if (character >= 'a' && character <= 'z') return Offset(KeyCode::A, character - 'a');
    if (character >= 'A' && character <= 'Z') return Offset(KeyCode::A, character - 'A');
    if (character >= '0' && character <= '9') return Offset(KeyCode::Digit0, character - '0');

    constexpr std::string_view kFromSpaceOn = " `-=[]\\;',./";
    const std::size_t place = kFromSpaceOn.find(character);
    return place == std::string_view::npos ? KeyCode::None : Offset(KeyCode::Space, place);
}

std::optional<KeyEvent> KeyEvent::Parse(std::string_view description) {
    KeyEvent event;
    for (; !description.empty(); description.remove_prefix(1)) {
        bool* modifier = ModifierMarked(description[0], event.modifiers);
        if (!modifier) break;
        *modifier = true;
    }
    event.key = KeyNamed(description);
    return event.key == KeyCode::None ? std::nullopt : std::optional(event);
}

}  // namespace gamehost
