#pragma once

#include <string>
#include <vector>

namespace gamehost {

/// The texts among the packaged files. Any thread.
class StreamingAssetsHelper {
public:
    /// Empty for a file that is missing, and for a damaged one, which is logged.
    static std::string ReadAllText(std::string_view path);
    /// Split at every "\n", and otherwise unchanged.
    static std::vector<std::string> ReadAllLines(std::string_view path);
    static std::string Version() { return ReadAllText("version.txt"); }
};

}  // namespace gamehost
