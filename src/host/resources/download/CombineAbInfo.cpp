#include "host/resources/download/CombineAbInfo.h"

#include "base/Json.h"

namespace gamehost {
namespace {

std::optional<int> ReadNumber(const json::value& record, std::string_view name) {
    if (!FindMember(record, name)) return 0;
    const auto number = FindInteger(record, name);
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

Result<CombineAbInfo::Table> CombineAbInfo::ParseTable(std::string_view text) {
    const auto document = ParseJson(text);
    if (!document) return Failure{document.Reason()};
    if (!document->is_object()) return Fail("not a JSON object");

    Table table;
    for (const auto& [key, record] : document->get_object()) {
        const std::string name(key);
        const auto offset = ReadNumber(record, "offset");
        const auto length = ReadNumber(record, "length");
        if (!record.is_object() || !offset || !length) return Fail("the record of {0} is malformed", name);
        table.emplace_back(name, CombineAbInfo{*offset, *length, FindText(record, "hash").value_or("")});
    }
    return table;
}

}  // namespace gamehost
