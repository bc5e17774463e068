#pragma once

#include <filesystem>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "base/Result.h"

namespace gamehost {

namespace json = boost::json;

enum class JsonDialect {
    Strict,
    Authored,  ///< Written by hand: comments and trailing commas are allowed.
};

/// Skips a byte-order mark. A failure gives the line.
Result<json::value> ParseJson(std::string_view text, JsonDialect dialect = JsonDialect::Strict);
/// A failure gives the file and the line.
Result<json::value> ReadJson(const std::filesystem::path& path, JsonDialect dialect = JsonDialect::Strict);

/// Members in their order, numbers in their shortest form. With an indent, one member a line.
std::string ToJson(const json::value& value, int indent = 0);

/// Adds a member at the end, beside `object[name] = value`, which replaces one; fails when the name is there.
Status AddMember(json::object& object, std::string_view name, json::value value);

/// A string as it is; any other value as its JSON text.
std::string PlainText(const json::value& value);

// The member of an object: nothing when `object` is none, lacks it, or holds something else under that name.
const json::value* FindMember(const json::value& object, std::string_view name);
OptionalText FindText(const json::value& object, std::string_view name);
std::optional<std::int64_t> FindInteger(const json::value& object, std::string_view name);
std::optional<double> FindNumber(const json::value& object, std::string_view name);
std::optional<bool> FindBool(const json::value& object, std::string_view name);

}  // namespace gamehost
