/*
 * Adds the font to the fields that the label base describes.
 */
#include "engine/ui/text/Text.h"

#include "engine/scene/Fields.h"
#include "engine/text/Font.h"

namespace gamehost {

void Text::Describe(Fields& fields) {
    Label::Describe(fields);
    fields("Font", m_font);
}

}  // namespace gamehost
