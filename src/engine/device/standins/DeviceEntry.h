#pragma once

#include <algorithm>

#include "base/Json.h"
#include "engine/device/Phone.h"

namespace gamehost {

/// A place in the device file. What is left out, or of another kind, reads as nothing. Any thread.
class DeviceEntry {
public:
    /// A top member.
    static DeviceEntry Of(std::string_view name) { return &Phone::Described(name); }
    DeviceEntry(const json::value* value) : m_value(value && !value->is_null() ? value : nullptr) {}

    explicit operator bool() const { return m_value != nullptr; }
    bool IsObject() const { return m_value && m_value->is_object(); }
    DeviceEntry operator[](std::string_view name) const { return m_value ? FindMember(*m_value, name) : nullptr; }

    /// A string as it is, and any other value as its JSON text.
    OptionalText Text() const { return m_value ? OptionalText(PlainText(*m_value)) : std::nullopt; }
    std::string Text(std::string_view fallback) const { return Text().value_or(std::string(fallback)); }
    bool Bool(bool fallback) const { return m_value && m_value->is_bool() ? m_value->get_bool() : fallback; }
    double Number(double fallback) const {
        return m_value && m_value->is_number() ? m_value->to_number<double>() : fallback;
    }

    std::vector<DeviceEntry> Items() const {
        std::vector<DeviceEntry> items;
        if (m_value && m_value->is_array())
            for (const json::value& item : m_value->get_array()) items.emplace_back(&item);
        return items;
    }
    /// Whether it is a list that holds the text.
    bool Lists(std::string_view text) const {
        return std::ranges::any_of(Items(), [text](DeviceEntry item) { return item.Text() == text; });
    }

private:
    const json::value* m_value;
};

}  // namespace gamehost
