/*
 * Finds the sprite that a tag asks for and gives its size in ems. Entries without a sprite are
 * passed over but still count, so the numbers of the others hold.
 */
#include "engine/text/RichTextSpriteAsset.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace gamehost {

Vector2 RichTextSpriteAsset::Entry::SizeInEms() const {
    const Rect rect = Sprite->GetRect();
    // A sprite of 64 by 32 at scale 1 measures 2 by 1.
    return rect.height > 0 && Scale > 0 ? rect.Size() * (Scale / rect.height) : Vector2();
}

void RichTextSpriteAsset::Entry::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Sprite", Sprite);
    fields("Scale", Scale);
}

const RichTextSpriteAsset::Entry* RichTextSpriteAsset::Find(std::string_view nameOrNumber) const {
    for (const Entry& entry : Sprites)
        if (entry.Sprite && nameOrNumber == (entry.Name.empty() ? entry.Sprite->Name() : entry.Name))
            return &entry;
    // Names come first: a number is tried only when no entry bears it as a name.
    const auto number = ParseNumber<std::size_t>(nameOrNumber);
    return number && *number < Sprites.size() && Sprites[*number].Sprite ? &Sprites[*number] : nullptr;
}

void RichTextSpriteAsset::Describe(Fields& fields) {
    fields("Sprites", Sprites);
}

}  // namespace gamehost
