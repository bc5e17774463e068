#pragma once

#include "engine/text/Font.h"

namespace gamehost {

/// The font of a rich-text label, with the material that gives it its look.
class RichTextFontAsset final : public Asset {
public:
    /// The built-in font when empty.
    Handle<gamehost::Font> Font;
    /// For the labels that have none of their own.
    Handle<gamehost::Material> Material;

    void Describe(Fields& fields) override;
};

}  // namespace gamehost
