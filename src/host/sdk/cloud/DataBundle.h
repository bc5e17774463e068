#pragma once

#include "host/sdk/SafeCall.h"

namespace gamehost {

/// A result of the cloud client. A value that cannot be read is logged and reads as zero or absent. Any thread.
class DataBundle {
public:
    explicit DataBundle(JavaObject bundle) : m_bundle(std::move(bundle)) {}

    int GetInt(std::string_view key) const { return Get<int>("getInt", key); }
    std::int64_t GetLong(std::string_view key) const { return Get<std::int64_t>("getLong", key); }
    std::int16_t GetShort(std::string_view key) const { return Get<std::int16_t>("getShort", key); }
    std::uint8_t GetByte(std::string_view key) const { return Get<std::uint8_t>("getByte", key); }
    char16_t GetChar(std::string_view key) const { return Get<char16_t>("getChar", key); }
    bool GetBoolean(std::string_view key) const { return Get<bool>("getBoolean", key); }
    float GetFloat(std::string_view key) const { return Get<float>("getFloat", key); }
    double GetDouble(std::string_view key) const { return Get<double>("getDouble", key); }
    OptionalText GetString(std::string_view key) const { return Get<OptionalText>("getString", key); }

private:
    template <class T>
    T Get(std::string_view method, std::string_view key) const {
        return SafeCall::Data<T>(m_bundle, method, key);
    }

    JavaObject m_bundle;
};

}  // namespace gamehost
