#pragma once

#include "engine/ui/text/Label.h"

namespace gamehost {

/// The plain label, which knows the tags of `Markup::Basic`.
class Text : public Label {
public:
    /// The built-in font stands in while it is empty.
    const Handle<Font>& GetFont() const { return m_font; }
    void SetFont(const Handle<Font>& font) { SetField(m_font, font); }

    void Describe(Fields& fields) override;

private:
    ShapedText::Settings Typeface() const final { return {.font = m_font, .markup = Markup::Basic}; }

    Handle<Font> m_font;
};

}  // namespace gamehost
