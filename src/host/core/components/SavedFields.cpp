/*
 * Packs named values of different kinds into a few plain arrays and reads them back. Add asks
 * NextPlace where the value will go, stores that as a 32-bit descriptor and lets Append push the
 * elements; ValueAt unpacks the descriptor and follows it. Names and descriptors run in parallel,
 * and NextPlace, Append and ValueAt must agree on the array that each kind uses. Positions are
 * array sizes taken before the push, so elements are only ever appended or cleared all together.
 */
#include "host/core/components/SavedFields.h"

#include <algorithm>

namespace gamehost {
namespace {

using Descriptor = SavedFields::Descriptor;
using enum SavedFields::SpecialType;

// The slot starts at bit 4, the reserve at bit 8 and the position at bit 16, which fills the 32
// bits exactly.
constexpr int kSlotShift = Descriptor::kSpecialTypeBits;
constexpr int kReserveShift = kSlotShift + Descriptor::kPrimitiveTypeBits;
constexpr int kPositionShift = kReserveShift + Descriptor::kReserveBits;

// Higher bits are dropped silently, so Add checks the range beforehand. `count` must stay below
// 32, or the shift is undefined.
constexpr std::uint32_t LowBits(std::size_t value, int count) {
    return value & ((1u << count) - 1);
}

// The type seen as floats: 12 bytes make three of them. The bit casts below compile only when the
// sizes match exactly.
template <class T>
using SinglesOf = std::array<float, sizeof(T) / sizeof(float)>;

/// The slot of a primitive kind.
template <class T, std::size_t Slot = 0>
constexpr std::size_t SlotOf() {
    // Tries one alternative after another at compile time. A type that `FieldValue` does not hold
    // runs past the last one and fails to compile.
    if constexpr (std::same_as<T, std::variant_alternative_t<Slot, FieldValue>>) {
        return Slot;
    } else {
        return SlotOf<T, Slot + 1>();
    }
}

}  // namespace

std::uint32_t SavedFields::ProduceDescriptor(const Descriptor& descriptor) {
    // An enumeration value with its type name at 3 and its number at 5 packs as 2 | 3 << 8 | 5 <<
    // 16, which is 0x00050302.
    return LowBits(static_cast<std::size_t>(descriptor.kind), Descriptor::kSpecialTypeBits) |
           LowBits(descriptor.slot, Descriptor::kPrimitiveTypeBits) << kSlotShift |
           LowBits(descriptor.reserve, Descriptor::kReserveBits) << kReserveShift |
           LowBits(descriptor.position, Descriptor::kStorageIndexBits) << kPositionShift;
}

Descriptor SavedFields::UnpackDescriptor(std::uint32_t bits) {
    return {.kind = static_cast<SpecialType>(LowBits(bits, Descriptor::kSpecialTypeBits)),
            .slot = LowBits(bits >> kSlotShift, Descriptor::kPrimitiveTypeBits),
            .reserve = LowBits(bits >> kReserveShift, Descriptor::kReserveBits),
            .position = bits >> kPositionShift};
}

template <class T>
T SavedFields::SinglesAt(std::size_t position) const {
    SinglesOf<T> singles;
    std::copy_n(&m_savedSingles[position], singles.size(), singles.begin());
    return std::bit_cast<T>(singles);
}

FieldValue SavedFields::ValueAt(std::size_t index) const {
    // `index` is not checked and must be below Count().
    const auto [kind, slot, reserve, position] = UnpackDescriptor(m_fieldDescriptor[index]);
    if (kind == kObject) return m_savedObjects[position];
    // An enumeration value lies in two arrays: its number at the position, its type's name at the
    // reserve.
    if (kind == kEnum) return EnumValue{m_savedStrings[reserve], m_savedIntegers[position]};
    switch (slot) {
        case SlotOf<bool>(): return m_savedIntegers[position] == 1;
        case SlotOf<int>(): return m_savedIntegers[position];
        case SlotOf<std::string>(): return m_savedStrings[position];
        case SlotOf<Vector2>(): return SinglesAt<Vector2>(position);
        case SlotOf<Vector3>(): return SinglesAt<Vector3>(position);
        case SlotOf<Vector4>(): return SinglesAt<Vector4>(position);
        case SlotOf<Color>(): return SinglesAt<Color>(position);
        case SlotOf<Rect>(): return SinglesAt<Rect>(position);
        default: return m_savedSingles[position];
    }
}

OptionalField SavedFields::Find(std::string_view name) const {
    const auto symbol = std::ranges::find(m_fieldSymbols, name);
    // The first match wins. Add does not look for a name that is already there, so a later
    // duplicate is reachable by index only.
    if (symbol == m_fieldSymbols.end()) return std::nullopt;
    return ValueAt(symbol - m_fieldSymbols.begin());
}

void SavedFields::Clear() {
    m_fieldSymbols.clear();
    m_fieldDescriptor.clear();
    m_savedSingles.clear();
    m_savedIntegers.clear();
    m_savedStrings.clear();
    m_savedObjects.clear();
}

Status SavedFields::Add(std::string_view name, const FieldValue& value) {
    const Descriptor place = NextPlace(value);
    // Tested before anything is pushed, so a refusal leaves the arrays as they were. The last
    // position that fits is 65535. An enumeration value is refused sooner, once 256 texts are
    // held, since 256 >> 8 is 1; type names count among those texts.
    if (place.position >> Descriptor::kStorageIndexBits != 0 || place.reserve >> Descriptor::kReserveBits != 0)
        return Fail("the field {0} is not saved: the component holds too many values", name);
    m_fieldSymbols.emplace_back(name);
    m_fieldDescriptor.push_back(ProduceDescriptor(place));
    Append(value);
    return {};
}

Descriptor SavedFields::NextPlace(const FieldValue& value) const {
    switch (const std::size_t slot = value.index()) {
        case SlotOf<Handle<Object>>(): return {kObject, 0, 0, m_savedObjects.size()};
        case SlotOf<EnumValue>(): return {kEnum, 0, m_savedStrings.size(), m_savedIntegers.size()};
        case SlotOf<bool>():
        case SlotOf<int>(): return {kPrimitive, slot, 0, m_savedIntegers.size()};
        case SlotOf<std::string>(): return {kPrimitive, slot, 0, m_savedStrings.size()};
        default: return {kPrimitive, slot, 0, m_savedSingles.size()};
    }
}

void SavedFields::Append(const FieldValue& value) {
    // The array chosen here must be the one whose size NextPlace took as the position, or the
    // descriptor points at another value.
    std::visit(
        [this]<class T>(const T& held) {
            if constexpr (std::same_as<T, Handle<Object>>) {
                m_savedObjects.push_back(held);
            } else if constexpr (std::same_as<T, EnumValue>) {
                m_savedIntegers.push_back(held.value);
                m_savedStrings.push_back(held.typeName);
            } else if constexpr (std::same_as<T, std::string>) {
                m_savedStrings.push_back(held);
            } else if constexpr (std::integral<T>) {
                // A bool comes this way too, as 0 or 1, and ValueAt compares with 1 to get it
                // back.
                m_savedIntegers.push_back(held);
            } else if constexpr (std::floating_point<T>) {
                m_savedSingles.push_back(static_cast<float>(held));
            } else {
                std::ranges::copy(std::bit_cast<SinglesOf<T>>(held), std::back_inserter(m_savedSingles));
            }
        },
        value);
}

void FieldTraits<SavedFields>::Load(SavedFields& fields, const DataNode& node) {
    fields.Clear();
    for (const auto& [name, member] : node.Members()) {
        FieldValue value;
        FieldTraits<FieldValue>::Load(value, member);
        // A refused value is reported on the node, and the members after it are still tried.
        if (const Status added = fields.Add(name, value); !added) node.Reject(added.Reason());
    }
}

void FieldTraits<SavedFields>::Copy(SavedFields& to, const SavedFields& from, const Remap& remap) {
    // Brings over the names, descriptors and plain values. The handles are then copied a second
    // time, through `remap`.
    to = from;
    Fields::Copy(to.m_savedObjects, from.m_savedObjects, remap);
}

}  // namespace gamehost
