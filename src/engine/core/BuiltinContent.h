#pragma once

#include <map>
#include <string_view>

#include "base/Result.h"

namespace gamehost {

/// The files of the project's content/ folder, linked into the program, by their path in that folder.
class BuiltinContent {
public:
    using Files = std::map<std::string_view, std::string_view>;

    static const Files& All();

    static Result<std::string_view> Find(std::string_view path) {
        const auto file = All().find(path);
        if (file == All().end()) return Fail("no built-in file {0}", path);
        return file->second;
    }
};

}  // namespace gamehost
