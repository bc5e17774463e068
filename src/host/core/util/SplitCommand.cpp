/*
 * Splits a command line into words in one pass over its characters, after a check on a quoted
 * program at the front.
 */
#include "host/core/util/SplitCommand.h"

#include <utility>

namespace gamehost {

std::optional<std::vector<std::string>> SplitCommand(std::string_view command) {
    if (command.starts_with('"')) {
        const std::size_t closing = command.find('"', 1);
        // Without a closing quote `closing` is npos and the test is passed over; the loop then
        // ends inside quotes and gives nothing.
        if (closing < command.size() - 1 && command[closing + 1] != ' ') return std::nullopt;
    }

    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (; !command.empty(); command.remove_prefix(1)) {
        if (command[0] == ' ' && !inQuotes) {
            inWord = false;
            continue;
        }
        // The opening quote already starts the word, so "" yields an empty argument. A quote
        // inside a word does not split it: a" b"c is the one word "a bc".
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (command[0] == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (command.starts_with("\\\"")) command.remove_prefix(1);
        words.back() += command[0];
    }
    return inQuotes ? std::nullopt : std::optional(words);
}

}  // namespace gamehost
