/*
 * Works on a list of described fields without knowing their types: each entry has a name, the
 * address of the value and a table of functions for its type. Load, CopyFrom and the path methods
 * find an entry and pass the work to its table. Types whose file form needs more than the
 * templates offer, such as colours and rotations, have their own loaders here.
 */
#include "engine/scene/Fields.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/scene/Layers.h"

namespace gamehost {
namespace {

std::string NamesOf(const auto& entries) {
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const auto& entry : entries) names.push_back(entry.name);
    return Join(names, ", ");
}

}  // namespace

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto field = std::ranges::find(m_fields, name, &Field::name);
    return field == m_fields.end() ? nullptr : &*field;
}

void Fields::Load(const DataNode& record, std::string_view ignored) const {
    // Fields are set in the order of the file's members. An error part of the way through leaves
    // the earlier ones changed.
    for (const auto& [name, node] : record.Members()) {
        if (const Field* field = Find(name)) {
            field->operations->load(field->value, node);
        } else if (name != ignored) {
            node.Reject("no such field; there are: {0}", NamesOf(m_fields));
        }
    }
}

void Fields::CopyFrom(const Fields& other, const Remap& remap) const {
    // Fields are matched by position, not by name, so both lists must come from the same Describe
    // and hold the same fields in the same order. A shorter other list makes at() throw.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i].operations->copy(m_fields[i].value, other.m_fields.at(i).value, remap);
}

std::pair<const Fields::Field*, std::string_view> Fields::Locate(std::string_view path) const {
    // Only the first dot splits: "Color.a" gives the field "Color" and the rest "a", and a nested
    // record splits its own rest again. "Speed" leaves an empty rest, which is what a plain number
    // expects.
    const auto dot = path.find('.');
    const std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    return {Find(path.substr(0, dot)), rest};
}

bool Fields::SetNumber(std::string_view path, float number) const {
    const auto [field, rest] = Locate(path);
    return field && field->operations->setNumber(field->value, rest, number);
}

std::optional<float> Fields::GetNumber(std::string_view path) const {
    const auto [field, rest] = Locate(path);
    return field ? field->operations->getNumber(field->value, rest) : std::nullopt;
}

float* Fields::AddressOf(std::string_view path) const {
    const auto [field, rest] = Locate(path);
    return field ? field->operations->address(field->value, rest) : nullptr;
}

std::optional<Fields::NumberSlot> Fields::FindNumber(std::string_view path) const {
    const auto [field, rest] = Locate(path);
    // Reading serves as the test for a number, since it changes nothing. The slot gets its own
    // copy of the rest, so the caller's path need not outlive it.
    if (!field || !field->operations->getNumber(field->value, rest)) return std::nullopt;
    return NumberSlot(field->value, field->operations, std::string(rest));
}

int LoadEnum(const DataNode& node, std::span<const EnumEntry> entries) {
    const auto entry = std::ranges::find(entries, node.AsText(), &EnumEntry::name);
    if (entry == entries.end()) node.Reject("{0} is not one of: {1}", Quoted(node.AsText()), NamesOf(entries));
    return entry->value;
}

void FieldTraits<Color>::Load(Color& value, const DataNode& node) {
    // Without this reset, a list of three numbers would keep the alpha of the old colour; now it
    // gets the default one.
    value = {};
    if (!node.IsText()) return NumberListTraits::Load(value, node);
    const auto color = Color::Parse(node.AsText());
    if (!color) node.Reject("{0} is not a colour such as \"#ff8000\"", Quoted(node.AsText()));
    value = *color;
}

void FieldTraits<Quaternion>::Load(Quaternion& value, const DataNode& node) {
    std::array<float, 3> degrees{};
    node.AsNumbers(degrees, 3);
    value = FromEulerAngles({degrees[0], degrees[1], degrees[2]});
}

bool FieldTraits<Quaternion>::SetNumber(Quaternion& value, std::string_view path, float number) {
    // No part of a quaternion is an angle, so setting one means turning the rotation into angles,
    // changing one and turning it back. For the same reason there is no address to give, and a
    // NumberSlot comes through here on each write. Several sets of angles can describe one
    // rotation, so the angles read back may differ from those set.
    Vector3 degrees = ToEulerAngles(value);
    if (!FieldTraits<Vector3>::SetNumber(degrees, path, number)) return false;
    value = FromEulerAngles(degrees);
    return true;
}

std::optional<float> FieldTraits<Quaternion>::GetNumber(const Quaternion& value, std::string_view path) {
    return FieldTraits<Vector3>::GetNumber(ToEulerAngles(value), path);
}

void FieldTraits<LayerMask>::Load(LayerMask& value, const DataNode& node) {
    // A plain number is the mask itself, read as a signed int, so -1 sets all 32 bits.
    if (!node.IsList()) return FieldTraits<int>::Load(value.value, node);
    value.value = 0;
    // Each layer sets one bit: [0, 3] gives 1 | 8 = 9. Numbers are held to 0 to 31, the bits that
    // the mask has.
    for (const DataNode& layer : node.Items())
        value.value |= 1 << (layer.IsText() ? Layers::NameToLayer(layer.AsText()) : layer.AsInteger(0, 31));
}

BoxedValue Fields::GetBoxed(std::string_view name) const {
    const Field* field = Find(name);
    // Null also comes back for a field that has no value to copy, such as a shorthand or a type
    // without a copy constructor.
    return field ? field->operations->box(field->value) : nullptr;
}

bool Fields::SetBoxed(std::string_view name, const ValueBox& value) const {
    const Field* field = Find(name);
    // The box must hold exactly the field's type: a boxed int is refused by a float field, not
    // converted.
    return field && field->operations->unbox(field->value, value);
}

}  // namespace gamehost
