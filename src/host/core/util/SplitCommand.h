#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gamehost {

/// A command as a program and its arguments. Blanks separate them, double quotes group, and \" is a quote itself;
/// nothing else has a meaning. Nothing when a quote is left open, or a quoted program is not followed by a blank.
std::optional<std::vector<std::string>> SplitCommand(std::string_view command);

}  // namespace gamehost
