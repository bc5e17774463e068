/*
 * Stores shader values in a map by name and fills it from data. Loading empties the block, then
 * turns each member into a vector or a texture according to the kind of its node. Later reads go
 * through `Find`, whose null stands for a name that was never set.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

PropertyBlock::Value LoadValue(const DataNode& node) {
    if (node.IsNumber()) return Vector4(node.AsNumber(), 0, 0, 0);
    if (node.IsList()) {
        // These stand for the numbers a list leaves out, so three of them give a fourth of 1,
        // which is an opaque alpha.
        std::array<float, 4> numbers{0, 0, 0, 1};
        node.AsNumbers(numbers, 1);
        return std::bit_cast<Vector4>(numbers);
    }
    // Only text that begins with "#" is a colour; other text goes on to be read as a reference to
    // a texture.
    if (node.IsText() && node.AsText().starts_with('#')) {
        Color color;
        FieldTraits<Color>::Load(color, node);
        return color.Vector();
    }
    return node.AsReference(ClassOf<Texture>()).As<Texture>();
}

}  // namespace

void PropertyBlock::Set(std::string_view name, Value value) {
    // The map can search by view, so replacing a value makes no string; only a new name is copied
    // into a key.
    if (const auto present = m_values.find(name); present != m_values.end()) {
        present->second = std::move(value);
    } else {
        m_values.emplace(name, std::move(value));
    }
}

// The pointer stays good while other names are added, as a map does not move its entries, but
// `Clear` ends it.
const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
    const auto entry = m_values.find(name);
    return entry == m_values.end() ? nullptr : &entry->second;
}

void PropertyBlock::Forget(const Texture& texture) {
    // The name stays, holding no texture, which reads as an unset one does: a buffer that sets it again each frame
    // then makes no new entry.
    for (auto& [name, value] : m_values)
        if (auto* held = std::get_if<Handle<Texture>>(&value); held && held->Get() == &texture) *held = nullptr;
}

void FieldTraits<PropertyBlock>::Load(PropertyBlock& block, const DataNode& node) {
    block.Clear();
    for (const auto& [name, member] : node.Members()) block.Set(name, LoadValue(member));
}

}  // namespace gamehost
