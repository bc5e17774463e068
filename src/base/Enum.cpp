#include "base/Enum.h"

#include <algorithm>

namespace gamehost::detail {

std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling, std::span<const int> values) {
    spelling = spelling.substr(0, spelling.rfind('>'));
    spelling.remove_prefix(spelling.find("= <") + 3);

    std::vector<EnumEntry> entries;
    for (const int value : values) {
        const auto item = spelling.substr(0, spelling.find(", "));
        spelling.remove_prefix(std::min(item.size() + 2, spelling.size()));

        // A narrow enumeration sees some candidates twice.
        const auto name = item.substr(item.find_last_of(":)") + 1);
        const bool named = !name.empty() && name[0] != '-' && name[0] != '\'' && (name[0] < '0' || name[0] > '9');
        if (named && std::ranges::find(entries, name, &EnumEntry::name) == entries.end())
            entries.push_back({name, value});
    }
    return entries;
}

}  // namespace gamehost::detail
