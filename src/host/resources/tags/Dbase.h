#pragma once

#include <any>
#include <map>
#include <vector>

#include "base/Error.h"
#include "base/Text.h"

namespace gamehost {

/// A record of named values of any kind. An empty `std::any` is null, a text is a `std::string`, and an array is a
/// `std::vector`, of `std::any` when it is loose. A value that cannot be read as the wanted kind throws.
class Dbase {
public:
    using Dictionary = std::map<std::string, std::any, std::less<>>;
    using Pair = Dictionary::value_type;
    using LooseArray = std::vector<std::any>;

    Dbase() = default;
    explicit Dbase(Dictionary dictionary) : Data(std::move(dictionary)) {}
    /// Keys and values in turn. A pair whose key is no text is skipped, as is a last item without a value.
    explicit Dbase(const LooseArray& paras) {
        for (std::size_t i = 0; i + 1 < paras.size(); i += 2)
            if (const auto* key = std::any_cast<std::string>(&paras[i])) Data[*key] = paras[i + 1];
    }
    Dbase(const Dbase&) = default;
    Dbase& operator=(const Dbase&) = default;
    virtual ~Dbase() = default;

    /// Null when absent.
    std::any Get(std::string_view key) const {
        const auto entry = Data.find(key);
        return entry == Data.end() ? std::any() : entry->second;
    }
    /// The default for null. Converts texts and numbers to enumerations, `int` and `double` to `float`, loose
    /// arrays to typed ones, and dictionaries to records.
    template <class T>
    T Get(std::string_view key) const {
        const std::any value = Get(key);
        return value.has_value() ? Convert<T>(value) : T();
    }
    /// Converts nothing. False, and the default, for null.
    template <class T>
    bool TryGet(std::string_view key, T& value) const {
        const std::any stored = Get(key);
        value = stored.has_value() ? Cast<T>(stored) : T();
        return stored.has_value();
    }

    virtual void Set(const std::string& key, std::any value) { Data[key] = std::move(value); }
    /// Replaces, like `Set`.
    void Add(const std::string& key, std::any value) { Set(key, std::move(value)); }
    void Add(const Pair& pair) { Set(pair.first, pair.second); }
    std::any& operator[](const std::string& key) { return Data[key]; }

    // The forms that take a pair look at its key alone.
    bool ContainsKey(std::string_view key) const { return Data.contains(key); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }
    bool Remove(const std::string& key) { return Data.erase(key) > 0; }
    bool Remove(const Pair& pair) { return Remove(pair.first); }
    void Clear() { Data.clear(); }

    int Count() const { return static_cast<int>(Data.size()); }
    std::vector<std::string> Keys() const { return Column(&Pair::first); }
    LooseArray Values() const { return Column(&Pair::second); }
    auto begin() const { return Data.begin(); }
    auto end() const { return Data.end(); }

    Dictionary Data;

private:
    template <class T>
    std::vector<std::remove_const_t<T>> Column(T Pair::* member) const {
        std::vector<std::remove_const_t<T>> column;
        for (const Pair& pair : Data) column.push_back(pair.*member);
        return column;
    }

    template <class T>
    static T Cast(const std::any& value) {
        if constexpr (std::same_as<T, std::any>) {
            return value;
        } else {
            if (const T* exact = std::any_cast<T>(&value)) return *exact;
            throw Error("Specified cast is not valid");
        }
    }

    template <class E>
    static E ParseName(const std::string& text) {
        if (const auto named = ParseEnum<E>(Trim(text))) return *named;
        if (const auto number = ParseNumber<std::underlying_type_t<E>>(text)) return static_cast<E>(*number);
        throw Error("{0} names no value of the enumeration", Quoted(text));
    }

    template <class T>
    static T Convert(const std::any& value) {
        if constexpr (std::is_enum_v<T>) {
            if (const auto* text = std::any_cast<std::string>(&value)) return ParseName<T>(*text);
            if (const auto* number = std::any_cast<std::underlying_type_t<T>>(&value))
                return static_cast<T>(*number);
        } else if constexpr (std::same_as<T, float>) {
            if (const auto* whole = std::any_cast<int>(&value)) return static_cast<float>(*whole);
            if (const auto* wide = std::any_cast<double>(&value)) return static_cast<float>(*wide);
        } else if constexpr (std::same_as<T, Dbase>) {
            if (const auto* dictionary = std::any_cast<Dictionary>(&value)) return Dbase(*dictionary);
        } else if constexpr (requires { requires std::same_as<T, std::vector<typename T::value_type>>; }) {
            if (const auto* loose = std::any_cast<LooseArray>(&value)) {
                T items;
                for (const std::any& item : *loose) items.push_back(Cast<typename T::value_type>(item));
                return items;
            }
        }
        return Cast<T>(value);
    }
};

}  // namespace gamehost
