/*
 * Reads JSON values with checks, and carries along the place of each value so that errors can name
 * it. Items, Members and Find make child nodes with longer places, the As methods convert, and a
 * mismatch goes through Reject to Throw. Nodes hold pointers and the texts they give are views, so
 * the document must stay alive and unchanged while they are used.
 */
#include "engine/scene/DataNode.h"

#include "base/Json.h"
#include "base/Text.h"

namespace gamehost {

bool DataNode::IsNull() const {
    return m_value->is_null();
}

bool DataNode::IsBool() const {
    return m_value->is_bool();
}

bool DataNode::IsNumber() const {
    return m_value->is_number();
}

bool DataNode::IsText() const {
    return m_value->is_string();
}

bool DataNode::IsList() const {
    return m_value->is_array();
}

bool DataNode::IsRecord() const {
    return m_value->is_object();
}

bool DataNode::AsBool() const {
    // Expect throws on a mismatch. The get call after it does not check the kind itself, so the
    // order matters here and in the methods below.
    Expect(IsBool(), "true or false");
    return m_value->get_bool();
}

double DataNode::AsNumber() const {
    Expect(IsNumber(), "a number");
    // JSON numbers may be stored as integers or as doubles; to_number takes either, where
    // get_double would need a double.
    return m_value->to_number<double>();
}

std::int64_t DataNode::AsInteger(std::int64_t min, std::int64_t max) const {
    json::error_code error;
    // The conversion must be exact: 3.0 passes as 3, while 2.5, a text or a number beyond 64 bits
    // sets the error.
    const auto number = m_value->to_number<std::int64_t>(error);
    Expect(!error, "a whole number");
    if (number < min || number > max) Reject("{0} is not between {1} and {2}", number, min, max);
    return number;
}

std::string_view DataNode::AsText() const {
    Expect(IsText(), "a text");
    return m_value->get_string();
}

void DataNode::AsNumbers(std::span<float> numbers, std::size_t required) const {
    const std::size_t count = IsList() ? m_value->get_array().size() : 0;
    // The message is built only on failure. A value that is no list counts as 0 numbers; if none
    // are required, it gets past this line and Items rejects it.
    if (count < required || count > numbers.size()) Expect(false, Format("a list of {0} numbers", numbers.size()));
    // Numbers are written as they are read, so when a later item is no number, the earlier ones
    // have already been replaced.
    for (auto number = numbers.begin(); const DataNode& item : Items())
        *number++ = static_cast<float>(item.AsNumber());
}

Handle<Object> DataNode::AsReference(const ObjectClass& wanted) const {
    if (IsNull()) return {};
    const std::string_view name = AsText();
    std::string reason = "there is no such asset";
    Handle<Object> found;
    // "#Door" looks up "Door" in this file, and findLocal may replace the reason with a better
    // one. Without a findLocal the name goes to findAsset with its "#" still on.
    if (name.starts_with('#') && m_source->findLocal) {
        found = m_source->findLocal(name.substr(1), wanted, reason);
    } else if (m_source->findAsset) {
        found = m_source->findAsset(name, wanted);
    }
    if (!found) Reject("dangling reference {0}: {1}", Quoted(name), reason);
    // The finders are told the wanted class but need not keep to it. Callers such as the handle
    // fields convert the result unchecked, so this test must stay.
    if (!wanted.includes(*found))
        Reject("{0} is a {1}, not a {2}", Quoted(name), found->Class().name, wanted.name);
    return found;
}

std::vector<DataNode> DataNode::Items() const {
    Expect(IsList(), "a list");
    std::vector<DataNode> items;
    // The size before the insertion is the item's index, so the third item of "Keys" gets the
    // place "Keys[2]".
    for (const json::value& item : m_value->get_array())
        items.emplace_back(item, *m_source, Format("{0}[{1}]", m_place, items.size()));
    return items;
}

std::vector<std::pair<std::string_view, DataNode>> DataNode::Members() const {
    Expect(IsRecord(), "a record");
    std::vector<std::pair<std::string_view, DataNode>> members;
    for (const auto& member : m_value->get_object())
        members.emplace_back(member.key(), Member(member.key(), member.value()));
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view member) const {
    Expect(IsRecord(), "a record");
    const json::value* value = FindMember(*m_value, member);
    return value ? std::optional(Member(member, *value)) : std::nullopt;
}

DataNode DataNode::operator[](std::string_view member) const {
    auto found = Find(member);
    if (!found) Reject("{0} is missing", Quoted(member));
    return std::move(*found);
}

DataNode DataNode::Member(std::string_view name, const json::value& value) const {
    // The root has an empty place, so its members get no leading dot: "Keys" at the root, then
    // "Keys[2].time" further down.
    return {value, *m_source, m_place.empty() ? std::string(name) : Format("{0}.{1}", m_place, name)};
}

void DataNode::Expect(bool fits, std::string_view kind) const {
    // A large record or list would swamp the message, so only its first 60 characters are shown.
    if (!fits) Reject("expected {0}, found {1}", kind, ToJson(*m_value).substr(0, 60));
}

void DataNode::Throw(const std::string& reason) const {
    throw Error("{0}: {1}{2}{3}", m_source->file, m_place, m_place.empty() ? "" : ": ", reason);
}

}  // namespace gamehost
