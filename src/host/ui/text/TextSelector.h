#pragma once

#include "base/Callback.h"
#include "base/Text.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace gamehost {

class Camera;
class Canvas;
class RichTextText;

/// Makes the rich-text label on its object answer the pointer: while Shift is held, the character under it grows
/// by half and turns pale yellow, drawn above the rest; a click on a link fires the script event
/// "EVT_TRIGGER_LINK" with the link's id and text, then calls the link callback with them.
class TextSelector final : public Behaviour, public HoverHandler, public PressHandler, public ClickHandler {
public:
    using LinkCallback = Action<OptionalText, OptionalText>;

    void SetLinkCallback(LinkCallback callback) { m_callback = std::move(callback); }

    void OnPointerEnter(PointerEventData&) override { isHoveringObject = true; }
    void OnPointerExit(PointerEventData&) override { isHoveringObject = false; }
    void OnPointerClick(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData&) override {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// Caches the label's vertices whenever it makes its mesh anew.
    void OnTextChanged(const Handle<RichTextText>& label);
    /// The character that the pointer is over, or -1.
    int CharacterUnderPointer() const;
    void Enlarge(int character);
    /// Gives a character back its cached look; nothing for -1 or without a copy.
    void Restore(int character);

    Handle<RichTextText> m_RichText;
    Handle<Canvas> m_Canvas;
    Handle<Camera> m_Camera;
    bool isHoveringObject = false;
    int m_selectedWord = -1;
    int m_selectedLink = -1;
    int m_lastIndex = -1;
    Matrix4 m_matrix{1};
    std::vector<Vertex> m_cachedMeshInfoVertexData;
    LinkCallback m_callback;
    Action<Handle<RichTextText>> m_onTextChanged;
};

}  // namespace gamehost
