/*
 * Gives the whole text of each match, from left to right without overlaps, and an empty list when
 * nothing matches.
 */
#pragma once

#include <regex>
#include <string>
#include <vector>

namespace gamehost {

struct RegexExtension {
    static std::vector<std::string> GetAllMatches(const std::regex& regex, const std::string& str) {
        return {std::sregex_token_iterator(str.begin(), str.end(), regex), std::sregex_token_iterator()};
    }
};

}  // namespace gamehost
