/*
 * Parses, writes and searches JSON on top of Boost.JSON. ParseJson turns text into a value, the
 * Find functions look into one by name, and ToJson hands one to a JsonWriter that walks it
 * recursively. The writer lays out objects, arrays and doubles itself and leaves the other kinds
 * to the library. A lookup that finds no member, or one of the wrong type, gives nothing rather
 * than a failure.
 */
#include "base/Json.h"

#include <algorithm>
#include <cmath>

#include <boost/json/parser.hpp>
#include <boost/json/serialize.hpp>

#include "base/Files.h"
#include "base/Utf.h"

namespace gamehost {
namespace {

class JsonWriter {
public:
    explicit JsonWriter(int indent) : m_indent(indent) {}

    void Write(const json::value& value) {
        if (const auto* object = value.if_object()) {
            WriteItems('{', *object, '}', [&](const json::key_value_pair& member) {
                text += json::serialize(member.key()) + (m_indent > 0 ? ": " : ":");
                Write(member.value());
            });
        } else if (const auto* array = value.if_array()) {
            WriteItems('[', *array, ']', [&](const json::value& item) { Write(item); });
        } else if (const double* number = value.if_double()) {
            // JSON has no form for NaN or infinity, so these become null and do not read back as
            // numbers.
            text += std::isfinite(*number) ? ToText(*number) : "null";
        } else {
            text += json::serialize(value);
        }
    }

    std::string text;

private:
    void WriteItems(char open, const auto& items, char close, const auto& writeItem) {
        text += open;
        ++m_depth;
        for (bool first = true; const auto& item : items) {
            if (!std::exchange(first, false)) text += ',';
            BreakLine();
            writeItem(item);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened it. With an indent of 2, [7] takes three lines, the 7 two spaces in, while an
        // empty array stays "[]".
        --m_depth;
        if (!items.empty()) BreakLine();
        text += close;
    }

    void BreakLine() {
        if (m_indent > 0) text.append("\n").append(static_cast<std::size_t>(m_depth) * m_indent, ' ');
    }

    int m_indent;
    int m_depth = 0;
};

template <class Number>
std::optional<Number> FindAs(const json::value& object, std::string_view name) {
    const json::value* member = FindMember(object, name);
    if (!member) return std::nullopt;
    json::error_code error;
    // Converts an integer only when nothing is lost: 3.0 gives 3, while 3.5, a number out of range
    // or a string sets the error.
    const auto number = member->to_number<Number>(error);
    return error ? std::nullopt : std::optional(number);
}

}  // namespace

Result<json::value> ParseJson(std::string_view text, JsonDialect dialect) {
    json::parse_options options;
    // Deeper nesting is a parse error, which also bounds how deep JsonWriter recurses for a parsed
    // value.
    options.max_depth = 128;
    options.allow_comments = options.allow_trailing_commas = dialect == JsonDialect::Authored;

    text = SkipByteOrderMark(text);
    json::parser parser({}, options);
    json::error_code error;
    const std::size_t read = parser.write(text.data(), text.size(), error);
    if (error) return Fail("line {0}: {1}", 1 + std::ranges::count(text.substr(0, read), '\n'), error.message());
    return parser.release();
}

Result<json::value> ReadJson(const fs::path& path, JsonDialect dialect) {
    const auto text = ReadText(path);
    if (!text) return Failure{text.Reason()};
    auto value = ParseJson(*text, dialect);
    // ReadText names the file in its own failure; ParseJson knows only the line, so the path is
    // added here.
    if (!value) return Fail("{0}: {1}", path, value.Reason());
    return value;
}

std::string ToJson(const json::value& value, int indent) {
    JsonWriter writer(indent);
    writer.Write(value);
    return std::move(writer.text);
}

Status AddMember(json::object& object, std::string_view name, json::value value) {
    // emplace alone would keep the old member and report nothing to the caller.
    if (object.contains(name)) return Fail("the object already has a property named {0}", name);
    object.emplace(name, std::move(value));
    return {};
}

std::string PlainText(const json::value& value) {
    return value.is_string() ? std::string(value.get_string()) : ToJson(value);
}

const json::value* FindMember(const json::value& object, std::string_view name) {
    // The pointer leads into object, so it must not outlive it or a change to its members.
    return object.is_object() ? object.get_object().if_contains(name) : nullptr;
}

OptionalText FindText(const json::value& object, std::string_view name) {
    const json::value* member = FindMember(object, name);
    return member && member->is_string() ? OptionalText(member->get_string().subview()) : std::nullopt;
}

std::optional<std::int64_t> FindInteger(const json::value& object, std::string_view name) {
    return FindAs<std::int64_t>(object, name);
}

std::optional<double> FindNumber(const json::value& object, std::string_view name) {
    return FindAs<double>(object, name);
}

std::optional<bool> FindBool(const json::value& object, std::string_view name) {
    const json::value* member = FindMember(object, name);
    return member && member->is_bool() ? std::optional(member->get_bool()) : std::nullopt;
}

}  // namespace gamehost
