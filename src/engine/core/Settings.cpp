/*
 * Keeps the settings as one map of texts, which `Load` fills and the getters read through `Find`,
 * where the environment comes before the map. The map has no lock, so loading must be over before
 * other threads read.
 */
#include "engine/core/Settings.h"

#include <cstdlib>
#include <map>

#include "base/Json.h"
#include "base/Text.h"

namespace gamehost {
namespace {

std::map<std::string, std::string, std::less<>> values;

}  // namespace

Status Settings::Load(std::string_view text) {
    const auto document = ParseJson(text, JsonDialect::Authored);
    if (!document) return Failure{document.Reason()};
    if (!document->is_object()) return Fail("expected an object");

    // Text that is not a JSON object leaves the earlier settings untouched, because they are
    // cleared only here.
    values.clear();
    for (const auto& [name, value] : document->get_object()) {
        if (value.is_structured() || value.is_null())
            return Fail("{0} must be a text, a number or a boolean", Quoted(name));
        values[name] = PlainText(value);
    }
    return {};
}

OptionalText Settings::Find(std::string_view name) {
    if (auto overridden = FromEnvironment(name)) return overridden;
    const auto entry = values.find(name);
    return entry == values.end() ? std::nullopt : OptionalText(entry->second);
}

std::string Settings::Get(std::string_view name, std::string_view fallback) {
    return Find(name).value_or(std::string(fallback));
}

bool Settings::GetBool(std::string_view name, bool fallback) {
    const auto value = Find(name);
    // Other texts, such as "yes" or "TRUE", read as false; the fallback serves only a missing
    // setting.
    return value ? *value == "true" || *value == "1" : fallback;
}

OptionalText Settings::FromEnvironment(std::string_view name) {
    const char* value = std::getenv(("GAMEHOST_" + ToUpper(name)).c_str());
    return value ? OptionalText(value) : std::nullopt;
}

}  // namespace gamehost
