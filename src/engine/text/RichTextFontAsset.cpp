/*
 * Lists the font and the material of the asset under their names.
 */
#include "engine/text/RichTextFontAsset.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void RichTextFontAsset::Describe(Fields& fields) {
    fields("Font", Font);
    fields("Material", Material);
}

}  // namespace gamehost
