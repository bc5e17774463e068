#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace gamehost {

class Sprite;

/// The pictures that a rich-text label can show between its characters.
class RichTextSpriteAsset final : public Asset {
public:
    struct Entry {
        /// That of the sprite when empty.
        std::string Name;
        Handle<gamehost::Sprite> Sprite;
        /// Its height, in font sizes.
        float Scale = 1;

        Vector2 SizeInEms() const;
        void Describe(Fields& fields);
    };

    std::vector<Entry> Sprites;

    /// By name, or else by its number in the list; null when there is none or its sprite is gone.
    const Entry* Find(std::string_view nameOrNumber) const;

    void Describe(Fields& fields) override;
};

}  // namespace gamehost
