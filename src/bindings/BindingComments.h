#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamehost {

/// What the sources say of each bound member: the `//` lines just above its line in the statement that declared
/// it. A comment of a function with parameters begins with their names, `(path, parent) Loads ...`, the last one
/// written `...name` when it takes the rest. Reads each file once; main thread only.
class BindingComments {
public:
    struct Comment {
        std::vector<std::string> parameters;
        std::string text;
    };

    /// Source paths are found from `root`, from their last "src/" or "content/" on.
    explicit BindingComments(std::filesystem::path root);

    /// The comment of the member at that position (from 0) among those that the statement declares that begins
    /// on that line of the file, as a compiler names it. Null, with the reason added to `problems`, when there is
    /// none, or when that member has another name.
    std::optional<Comment> Find(std::string_view file, std::size_t line, std::size_t position,
                                std::string_view name, std::vector<std::string>& problems);

    /// The functions that a Lua file of the content adds to a class, `function Class.Name(a, b)`, each with the
    /// `--` lines just above it, whose names may carry types, `(seconds: number) Waits ...`.
    struct ScriptFunction {
        std::string name;
        std::vector<std::string> parameters;
        std::string text;
    };
    std::vector<ScriptFunction> ScriptFunctions(const std::filesystem::path& file, std::string_view owner,
                                                std::vector<std::string>& problems);

private:
    struct Occurrence {
        /// Empty when the statement computes it.
        std::string name;
        /// Where its call begins.
        std::size_t line;
    };
    struct Source {
        bool found = false;
        std::vector<std::string> lines;
        /// The members of the statement that begins at each line, in order: where their builder call starts.
        std::map<std::size_t, std::vector<Occurrence>> statements;
    };

    Source& Read(std::string_view file);
    static std::vector<Occurrence> Scan(const Source& source, std::size_t line);
    static std::optional<Comment> CommentAbove(const Source& source, std::size_t line, std::string_view marker);

    std::filesystem::path m_root;
    std::map<std::string, Source, std::less<>> m_sources;
};

}  // namespace gamehost
