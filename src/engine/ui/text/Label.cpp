#include "engine/ui/text/Label.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
#include "engine/text/TextQuads.h"
#include "engine/ui/Canvas.h"

namespace gamehost {
namespace {

/// Cuts off what lies outside `area` along one axis; a quad that is wholly outside is left without area.
void CutOff(std::span<Vertex> quad, const Rect& area, Axis axis) {
    const Vertex first = quad[0], opposite = quad[2];
    const float length = opposite.position[axis] - first.position[axis];
    if (!(length > 0)) return;
    for (Vertex& vertex : quad) {
        vertex.position[axis] = glm::clamp(vertex.position[axis], area.Min()[axis], area.Max()[axis]);
        const float part = (vertex.position[axis] - first.position[axis]) / length;
        vertex.uv[axis] = glm::mix(first.uv[axis], opposite.uv[axis], part);
    }
}

}  // namespace

void Label::SetText(const std::string& text) {
    if (m_text == text) return;
    m_text = text;
    // A text is measured and drawn anew, with the same material: a counter changes it every frame.
    SetLayoutDirty();
    SetVerticesDirty();
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Text", m_text);
    fields("RichText", m_richText);
    fields("FontSize", m_fontSize);
    fields("FontStyle", m_fontStyle);
    fields("BestFit", m_bestFit);
    fields("MinFontSize", m_minFontSize);
    fields("Alignment", m_alignment);
    fields("LineSpacing", m_lineSpacing);
    fields("HorizontalOverflow", m_horizontal);
    fields("VerticalOverflow", m_vertical);
}

void Label::ListMethods(Methods& methods) {
    Graphic::ListMethods(methods);
    methods("SetText", [this](const std::string& text) { SetText(text); });
}

std::shared_ptr<const ShapedText> Label::Shaped() {
    ShapedText::Settings settings = Typeface();
    settings.style = m_fontStyle;
    if (!m_richText || (m_viewport && !m_viewport->tags)) settings.markup = Markup::None;
    if (!m_shaped || m_shapedFrom.first != m_text || m_shapedFrom.second != settings) {
        // A text that nothing but its own layout holds, such as a counter's, is shaped again in its storage.
        const long holders = 1 + (m_layout && &m_layout->Shaped() == m_shaped.get());
        if (m_shaped && m_shaped.use_count() == holders) {
            m_shaped->Reshape(m_text, settings);
        } else {
            m_shaped = std::make_shared<ShapedText>(m_text, settings);
        }
        m_shapedFrom.first = m_text;
        m_shapedFrom.second = settings;
        m_layoutStale = true;
        m_quadsLook.reset();
    }
    return m_shaped;
}

TextLayout::Settings Label::LayoutSettings() const {
    TextLayout::Settings settings{.rect = GetRect(),
                                  .fontSize = m_fontSize,
                                  .minFontSize = m_bestFit ? std::optional(m_minFontSize) : std::nullopt,
                                  .lineSpacing = m_lineSpacing,
                                  .alignment = m_alignment,
                                  .horizontal = m_horizontal,
                                  .vertical = m_vertical};
    if (m_viewport) {
        const bool sideways = m_viewport->axis == kAxisX;
        (sideways ? settings.rect.x : settings.rect.y) += m_viewport->scroll;
        settings.horizontal = sideways ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap;
        settings.vertical = VerticalWrapMode::Overflow;
    }
    return settings;
}

TextLayout Label::LayOut(const TextLayout::Settings& settings) {
    return {Shaped(), settings};
}

const TextLayout& Label::CurrentLayout() {
    const TextLayout::Settings settings = LayoutSettings();
    auto shaped = Shaped();
    if (!m_layout) {
        m_layout.emplace(std::move(shaped), settings);
        m_quadsLook.reset();
    } else if (m_layoutStale || m_layout->GetSettings() != settings) {
        m_layout->Redo(std::move(shaped), settings);
        m_quadsLook.reset();
    }
    m_layoutStale = false;
    return *m_layout;
}

Vector2 Label::PreferredSize(HorizontalWrapMode wrap) {
    TextLayout::Settings settings = LayoutSettings();
    settings.minFontSize.reset();
    settings.horizontal = wrap;
    settings.vertical = VerticalWrapMode::Overflow;
    return LayOut(settings).Size();
}

float Label::PreferredWidth() {
    return PreferredSize(HorizontalWrapMode::Overflow).x;
}

float Label::PreferredHeight() {
    return PreferredSize(LayoutSettings().horizontal).y;
}

LayoutSizes Label::Measure(Axis axis) {
    return {.min = 0, .preferred = axis == kAxisX ? PreferredWidth() : PreferredHeight()};
}

float Label::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

std::optional<Vector2> Label::LocalPointAt(Vector2 pixel) const {
    const Canvas* canvas = GetCanvas();
    return GetRectTransform().ScreenToLocal(pixel, canvas ? canvas->EventCamera().Get() : nullptr);
}

Rect Label::VertexBox(const TextLayout& layout) {
    const float pixelsPerUnit = PixelsPerUnit();
    const Rect box = TextQuads::Build(layout, GetColor(), pixelsPerUnit).Box();
    return Rect::Between(box.Min() * pixelsPerUnit, box.Max() * pixelsPerUnit);
}

std::vector<int> Label::LineStarts() {
    const TextLayout& layout = CurrentLayout();
    std::vector<int> starts;
    for (const TextLayout::Line& line : layout.Lines()) starts.push_back(layout.PositionOf(line.begin));
    return starts;
}

void Label::PopulateMesh(Geometry& mesh) {
    m_texture = nullptr;
    if (m_text.empty()) {
        m_quads.vertices.clear();
        m_quads.characters.clear();
        m_quads.texture = nullptr;
        m_quadsLook.reset();
        m_quadsGiven = false;
        ++m_quadsVersion;
        AppendQuads(mesh, m_quads, false);
        return;
    }
    const TextLayout& layout = CurrentLayout();
    const std::pair look(GetColor(), MeshScaleFactor());
    // A retired atlas takes its texture with it.
    const bool stale = m_quadsLook != look || (!m_quads.characters.empty() && !m_quads.texture);
    // Quads given to the last mesh are made again and kept this time: the mesh is made again for the same look, as
    // an effect that changes each frame has it.
    if (stale || m_quadsGiven) {
        m_quads.Rebuild(layout, look.first, look.second);
        m_quadsLook = look;
        if (stale) ++m_quadsVersion;
    }
    m_texture = m_quads.texture;
    AppendQuads(mesh, m_quads, stale);
    m_quadsGiven = m_quads.vertices.empty() && !m_quads.characters.empty();
    if (!m_viewport) return;
    const std::span vertices(mesh.EditVertices());
    for (std::size_t first = 0; first < vertices.size(); first += 4)
        CutOff(vertices.subspan(first, 4), GetRect(), m_viewport->axis);
}

void Label::AppendQuads(Geometry& mesh, TextQuads& quads, bool spare) {
    spare ? quads.MoveTo(mesh) : quads.AppendTo(mesh);
}

TextQuads Label::BuildQuads(const TextLayout& layout) {
    TextQuads quads = TextQuads::Build(layout, GetColor(), PixelsPerUnit());
    m_texture = quads.texture;
    return quads;
}

void Label::OnDisable() {
    Graphic::OnDisable();
    // A hidden window must not keep a retired atlas in memory.
    m_texture = nullptr;
    m_quads = {};
    m_quadsLook.reset();
    m_quadsGiven = false;
    SetVerticesDirty();
}

}  // namespace gamehost
