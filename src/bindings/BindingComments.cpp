/*
 * Finds the comment that belongs to a declared member by reading the source as text. `Find` takes
 * a file, the line of a statement and a position in it; `Scan` lists the members that the
 * statement declares, and `CommentAbove` reads the comment lines over the one that was asked for.
 * Files and scanned statements are kept, so repeated lookups do not read them again.
 * `ScriptFunctions` does the same for functions in a Lua file, which it finds with a regular
 * expression. Failures go to the caller's list of problems.
 */
#include "bindings/BindingComments.h"

#include <regex>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"

namespace gamehost {
namespace {

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The statements that open a class rather than declare a member.
bool OpensClass(std::string_view word) {
    return word == "Class" || word == "Struct" || word == "Library" || word == "Enum" || word == "Open" ||
           word == "HostName";
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Splits "(a, b) Text" into its names and its text.
bool SplitNames(std::string& text, std::vector<std::string>& names) {
    // No list of names is fine and leaves the text as it is. False means that a list was opened
    // but not closed.
    if (!text.starts_with('(')) return true;
    // Types may hold parentheses and commas of their own: "(f: fun(a, b): boolean, n: number)".
    std::size_t close = 0;
    std::size_t start = 1;
    for (int depth = 0; close < text.size(); ++close) {
        // In "(f: fun(a, b): boolean, n: number)" the comma between a and b is at depth 2 and is
        // passed over. The one at depth 1 ends "f: fun(a, b): boolean", and the last parenthesis
        // ends "n: number".
        const char c = text[close];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if ((c == ',' && depth == 1) || depth == 0) {
            if (const std::string_view name = Trimmed(std::string_view(text).substr(start, close - start));
                !name.empty())
                names.emplace_back(name);
            start = close + 1;
        }
        if (depth == 0) break;
    }
    if (close == text.size()) return false;
    // The copy is made before the assignment, because the trimmed view points into `text` itself.
    text = std::string(Trimmed(std::string_view(text).substr(close + 1)));
    return true;
}

}  // namespace

BindingComments::BindingComments(std::filesystem::path root) : m_root(std::move(root)) {}

BindingComments::Source& BindingComments::Read(std::string_view file) {
    const auto known = m_sources.find(file);
    if (known != m_sources.end()) return known->second;

    // Compilers name a file as they were given it, absolute or from the build folder.
    std::string_view relative = file;
    // "../src/bindings/A.cpp" becomes "src/bindings/A.cpp". The folder must start the path or
    // follow a slash, so "mysrc/" does not count.
    for (const std::string_view top : {"src/", "content/", "tests/"}) {
        const auto at = file.rfind(top);
        if (at != std::string_view::npos && (at == 0 || file[at - 1] == '/')) {
            relative = file.substr(at);
            break;
        }
    }
    // The entry is made before reading, so a file that is not there is remembered as such and not
    // tried again.
    Source& source = m_sources[std::string(file)];
    if (const auto text = ReadText(m_root / relative)) {
        source.found = true;
        for (const std::string_view line : Split(*text, '\n')) source.lines.emplace_back(line);
    }
    return source;
}

std::vector<BindingComments::Occurrence> BindingComments::Scan(const Source& source, std::size_t line) {
    // Walks the statement as C++ tokens: the member calls of a builder chain are the `.Name` at its own depth,
    // and a member's name is the string that opens the parentheses of its call, or none when it is computed.
    std::vector<Occurrence> found;
    int depth = 0;
    // Whether the last member's name is still to come, and whether the parenthesis of its call was just opened.
    bool named = false;
    bool opened = false;
    for (std::size_t row = line - 1; row < source.lines.size(); ++row) {
        const std::string_view text = source.lines[row];
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == ' ' || c == '\t') continue;
            if (text.substr(i).starts_with("//")) break;
            if (c == '"') {
                std::string literal;
                for (++i; i < text.size() && text[i] != '"'; ++i) literal += text[i] == '\\' ? text[++i] : text[i];
                // Only a string right after the parenthesis is the name. With a computed name the
                // entry stays empty, and `Find` then accepts whatever name it is asked for.
                if (opened) {
                    found.back().name = std::move(literal);
                    named = false;
                }
                opened = false;
                continue;
            }
            // A quote after a name character separates digits, as in 1'000. Real character
            // literals are skipped, so that a bracket or semicolon in them does not count.
            if (c == '\'' && !(i > 0 && IsNameCharacter(text[i - 1]))) {
                for (++i; i < text.size() && text[i] != '\''; ++i)
                    if (text[i] == '\\') ++i;
                opened = false;
                continue;
            }
            opened = false;
            if (c == '(') {
                // `named` stays set until a string is found. In `.Method<void(int)>("Add", f)` the
                // parenthesis of the type opens first, but no string follows it, so the next one
                // still yields "Add".
                opened = depth == 0 && named;
                ++depth;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ')' || c == ']' || c == '}') {
                // A bracket that was not opened here closes something around the statement, so the
                // statement ends.
                if (--depth < 0) return found;
            } else if (c == ';' && depth == 0) {
                return found;
            } else if (c == '.' && depth == 0 && i + 1 < text.size() && !std::isdigit(text[i + 1])) {
                std::size_t end = i + 1;
                while (end < text.size() && IsNameCharacter(text[end])) ++end;
                std::string_view word = text.substr(i + 1, end - i - 1);
                // A builder of a dependent type: `builder.template Method<...>(...)`.
                if (word == "template") {
                    const std::size_t next = text.find_first_not_of(' ', end);
                    for (end = next; end < text.size() && IsNameCharacter(text[end]);) ++end;
                    word = next == std::string_view::npos ? "" : text.substr(next, end - next);
                }
                // The first string of the call names the member; a constructor is "New".
                named = !OpensClass(word);
                // Class openers are left out, so the index in the list is the member's position.
                // The line is that of the `.Name` itself, which may be far below the start of the
                // statement.
                if (named) found.push_back({word == "Constructor" ? "New" : "", row + 1});
                named = named && word != "Constructor";
                i = end - 1;
            }
        }
    }
    return found;
}

std::optional<BindingComments::Comment> BindingComments::CommentAbove(const Source& source, std::size_t line,
                                                                      std::string_view marker) {
    std::vector<std::string_view> lines;
    for (std::size_t row = line - 1; row > 0; --row) {
        std::string_view text = Trimmed(source.lines[row - 1]);
        // The first line without the marker ends the comment, so a blank line cuts off whatever is
        // above it.
        if (!text.starts_with(marker)) break;
        while (text.starts_with(marker.front())) text.remove_prefix(1);
        lines.insert(lines.begin(), Trimmed(text));
    }
    if (lines.empty()) return std::nullopt;
    Comment comment{{}, Join(lines, " ")};
    // A comment that holds just the names, or whose list is not closed, counts as none.
    if (!SplitNames(comment.text, comment.parameters) || comment.text.empty()) return std::nullopt;
    return comment;
}

std::optional<BindingComments::Comment> BindingComments::Find(std::string_view file, std::size_t line,
                                                              std::size_t position, std::string_view name,
                                                              std::vector<std::string>& problems) {
    Source& source = Read(file);
    const std::string place = Format("{0}:{1}", file, line);
    if (!source.found || line == 0 || line > source.lines.size()) {
        problems.push_back(Format("{0}: the source of '{1}' is not there", place, name));
        return std::nullopt;
    }
    auto statement = source.statements.find(line);
    if (statement == source.statements.end())
        statement = source.statements.emplace(line, Scan(source, line)).first;

    const auto& members = statement->second;
    // The name is a cross-check: when position and source disagree, the comment of another member
    // would be returned.
    if (position >= members.size() || !(members[position].name.empty() || members[position].name == name)) {
        problems.push_back(Format("{0}: '{1}' is not the member {2} of the statement", place, name, position));
        return std::nullopt;
    }
    auto comment = CommentAbove(source, members[position].line, "//");
    if (!comment)
        problems.push_back(
            Format("{0}:{1}: '{2}' has no comment that says what it does", file, members[position].line, name));
    return comment;
}

std::vector<BindingComments::ScriptFunction> BindingComments::ScriptFunctions(const std::filesystem::path& file,
                                                                              std::string_view owner,
                                                                              std::vector<std::string>& problems) {
    Source& source = Read(file.string());
    if (!source.found) {
        problems.push_back(Format("{0} is not there", file.string()));
        return {};
    }
    // Matches at the start of a line, with the whole parameter list on that line: "function
    // Routine.Wait(seconds)" gives "Wait" and "seconds".
    const std::regex declaration(Format(R"(^function\s+{0}\.(\w+)\s*\(([^)]*)\))", owner));
    std::vector<ScriptFunction> functions;
    for (std::size_t row = 0; row < source.lines.size(); ++row) {
        std::smatch match;
        if (!std::regex_search(source.lines[row], match, declaration)) continue;
        ScriptFunction function{match[1], {}, {}};
        for (const std::string_view parameter : Split(match[2].str(), ','))
            if (!Trimmed(parameter).empty()) function.parameters.emplace_back(Trimmed(parameter));
        const auto comment = CommentAbove(source, row + 1, "--");
        if (!comment) {
            problems.push_back(Format("{0}:{1}: '{2}' has no comment that says what it does", file.string(),
                                      row + 1, function.name));
            // A function without a comment is reported and also left out of the result.
            continue;
        }
        function.text = comment->text;
        // The comment may give the parameters their types.
        if (!comment->parameters.empty()) {
            // A different count is reported, but the names from the comment still replace those of
            // the declaration.
            if (comment->parameters.size() != function.parameters.size())
                problems.push_back(Format("{0}:{1}: the comment of '{2}' names {3} parameters of {4}",
                                          file.string(), row + 1, function.name, comment->parameters.size(),
                                          function.parameters.size()));
            function.parameters = comment->parameters;
        }
        functions.push_back(std::move(function));
    }
    return functions;
}

}  // namespace gamehost
