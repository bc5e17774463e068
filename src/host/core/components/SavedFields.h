#pragma once

#include "base/Result.h"
#include "host/core/components/FieldValue.h"

namespace gamehost {

/// The saved values of a script component: a name and a descriptor each, over one array for each kind of element.
/// Every number is kept as a 32-bit float or integer.
class SavedFields {
public:
    enum class SpecialType { kObject = 1, kEnum, kPrimitive };

    /// Where a value is kept. It packs into 32 bits, the kind lowest.
    struct Descriptor {
        static constexpr int kSpecialTypeBits = 4;
        static constexpr int kPrimitiveTypeBits = 4;
        static constexpr int kReserveBits = 8;
        static constexpr int kStorageIndexBits = 16;

        SpecialType kind;
        /// For a primitive: its index in `FieldValue`.
        std::size_t slot = 0;
        /// For an enumeration value: the position of its type's name among the texts.
        std::size_t reserve = 0;
        /// Of the first element.
        std::size_t position = 0;
    };
    static std::uint32_t ProduceDescriptor(const Descriptor& descriptor);
    static Descriptor UnpackDescriptor(std::uint32_t bits);

    std::size_t Count() const { return m_fieldSymbols.size(); }
    const std::string& NameAt(std::size_t index) const { return m_fieldSymbols[index]; }
    FieldValue ValueAt(std::size_t index) const;
    OptionalField Find(std::string_view name) const;

    /// Keeps the memory, since a script's every write may save its fields anew.
    void Clear();
    /// Fails, and leaves the value out, when no descriptor can hold its place.
    Status Add(std::string_view name, const FieldValue& value);

private:
    friend FieldTraits<SavedFields>;

    Descriptor NextPlace(const FieldValue& value) const;
    void Append(const FieldValue& value);
    template <class T>
    T SinglesAt(std::size_t position) const;

    std::vector<std::string> m_fieldSymbols;
    std::vector<std::uint32_t> m_fieldDescriptor;
    std::vector<float> m_savedSingles;
    std::vector<int> m_savedIntegers;
    std::vector<std::string> m_savedStrings;
    std::vector<Handle<Object>> m_savedObjects;
};

/// A record of values by name.
template <>
struct FieldTraits<SavedFields> {
    static void Load(SavedFields& fields, const DataNode& node);
    static void Copy(SavedFields& to, const SavedFields& from, const Remap& remap);
};

}  // namespace gamehost
