/*
 * Highlights characters by editing the vertices of a finished label, without laying it out again.
 * OnLateFrame finds the character under the pointer, has Restore undo the last highlight and then
 * has Enlarge make the new one. Both work against `m_cachedMeshInfoVertexData`, the untouched copy
 * taken when the label reports a change, while `m_lastIndex` holds the enlarged character or -1.
 * Clicks take a separate path, from the layout's links to the script event and the callback.
 */
#include "host/ui/text/TextSelector.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/RichTextText.h"
#include "host/core/EventManager.h"
#include "host/core/Game.h"

namespace gamehost {
namespace {

constexpr int kQuadVertices = 4;
constexpr float kEnlargement = 1.5f;
constexpr Color32 kSelectedColor{255, 255, 192, 255};

/// The vertices of a quad, counted from 0.
std::span<Vertex> QuadIn(std::vector<Vertex>& vertices, int quad) {
    // Quad 2 covers vertices 8 to 11. The range is not checked here, so callers must pass a quad
    // that exists.
    return std::span(vertices).subspan(static_cast<std::size_t>(quad) * kQuadVertices, kQuadVertices);
}

}  // namespace

void TextSelector::OnCreate() {
    m_RichText = GetComponent<RichTextText>();
    m_Canvas = Owner().GetComponent<Canvas>(SceneObject::Search::Parents);
    if (!m_Canvas && Game::Instance) m_Canvas = Game::Instance->Canvas;
    // On an overlay canvas the camera stays empty, and the conversions from screen to label
    // receive none.
    if (m_Canvas && m_Canvas->Mode() != RenderMode::Overlay) m_Camera = m_Canvas->WorldCamera();
}

void TextSelector::OnEnable() {
    m_onTextChanged = [self = Handle<TextSelector>(this)](const Handle<RichTextText>& label) {
        if (self) self->OnTextChanged(label);
    };
    // The event is shared by all rich-text labels, so OnTextChanged must drop the calls that
    // concern another one.
    RichTextText::TextChanged += m_onTextChanged;
    // A label that has drawn already makes its mesh again only when it changes.
    if (m_RichText && !m_RichText->VertexData().empty()) m_cachedMeshInfoVertexData = m_RichText->VertexData();
}

void TextSelector::OnDisable() {
    RichTextText::TextChanged -= std::exchange(m_onTextChanged, {});
}

void TextSelector::OnTextChanged(const Handle<RichTextText>& label) {
    if (label != m_RichText) return;
    m_cachedMeshInfoVertexData = label->VertexData();
    // Its quads are new, so none of them is enlarged.
    m_lastIndex = -1;
}

int TextSelector::CharacterUnderPointer() const {
    const auto point = m_RichText->GetRectTransform().ScreenToLocal(Input::MousePosition(), m_Camera.Get());
    if (!point) return -1;
    const int character = m_RichText->CurrentLayout().CharacterAt(*point);
    // A character without a quad has nothing to enlarge, so it counts as none.
    return character >= 0 && m_RichText->QuadOf(character) >= 0 ? character : -1;
}

void TextSelector::OnLateFrame() {
    if (!m_RichText) return;
    const int character = isHoveringObject ? CharacterUnderPointer() : -1;
    // Without this return, the same character would be restored and enlarged again on every frame.
    if (character != -1 && character == m_lastIndex) return;
    // Restoring comes first because Enlarge starts from the label's current vertices. The index is
    // cleared at once, so it stays -1 if nothing is enlarged afterwards.
    Restore(std::exchange(m_lastIndex, -1));
    if (character != -1 && (Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift)))
        Enlarge(character);
}

void TextSelector::Enlarge(int character) {
    const int quad = m_RichText->QuadOf(character);
    std::vector<Vertex> vertices = m_RichText->VertexData();
    // Without a copy it could never be given back its look.
    if (quad < 0 || m_cachedMeshInfoVertexData.size() != vertices.size()) return;
    m_lastIndex = character;

    const std::span<Vertex> corners = QuadIn(vertices, quad);
    // Corners 0 and 2 are opposite, so their midpoint is the centre. Read from the right, the
    // matrix moves the centre to the origin, scales and moves back: edges at 10 and 20 go to 7.5
    // and 22.5.
    const Vector3 centre = (corners[0].position + corners[2].position) / 2.0f;
    m_matrix = glm::translate(Matrix4(1), centre) * glm::scale(Matrix4(1), Vector3(kEnlargement)) *
               glm::translate(Matrix4(1), -centre);
    for (Vertex& vertex : corners) {
        vertex.position = Vector3(m_matrix * Vector4(vertex.position, 1));
        vertex.color = kSelectedColor;
    }
    // The last quad draws on top.
    const int last = static_cast<int>(vertices.size()) / kQuadVertices - 1;
    std::ranges::swap_ranges(corners, QuadIn(vertices, last));
    m_RichText->UpdateVertexData(std::move(vertices));
}

void TextSelector::Restore(int character) {
    if (character < 0 || !m_RichText || m_cachedMeshInfoVertexData.empty()) return;
    // The index dates from an earlier frame and the text may be shorter by now, so it is checked
    // before it is used.
    if (character >= m_RichText->CurrentLayout().Shaped().Marked().Count()) return;
    const int quad = m_RichText->QuadOf(character);
    std::vector<Vertex> vertices = m_RichText->VertexData();
    if (quad < 0 || m_cachedMeshInfoVertexData.size() != vertices.size()) return;
    const int last = static_cast<int>(vertices.size()) / kQuadVertices - 1;
    // Enlarge swapped two quads, so both slots need their cached vertices back: for quad 3 of 10,
    // these are slots 3 and 9.
    for (const int restored : {quad, last})
        std::ranges::copy(QuadIn(m_cachedMeshInfoVertexData, restored), QuadIn(vertices, restored).begin());
    m_RichText->UpdateVertexData(std::move(vertices));
}

void TextSelector::OnPointerClick(PointerEventData& pointer) {
    if (!m_RichText) return;
    const auto point = m_RichText->GetRectTransform().ScreenToLocal(pointer.Position, m_Camera.Get());
    const int link = point ? m_RichText->CurrentLayout().LinkAt(*point) : -1;
    if (link < 0) return;
    m_selectedLink = link;
    // Local strings keep the id and text intact for the callback, even if a listener to the event
    // changes the label.
    const std::string id = m_RichText->LinkId(link), text = m_RichText->LinkText(link);
    EventManager::FireScriptEvent("EVT_TRIGGER_LINK", id, text);
    if (m_callback) m_callback(id, text);
}

}  // namespace gamehost
