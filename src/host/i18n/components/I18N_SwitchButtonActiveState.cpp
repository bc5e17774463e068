/*
 * Keeps the images of a caption in the colour of the button background behind them. OnStart finds
 * the background and gathers the images, and OnFrame polls the background and copies its colour on
 * when it differs from the last one seen.
 */
#include "host/i18n/components/I18N_SwitchButtonActiveState.h"

#include <ranges>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"

namespace gamehost {
namespace {

Handle<Image> BackgroundOf(const SceneObject& object) {
    const auto image = object.GetComponent<Image>();
    return image && image->GetSprite() && image->GetSprite()->Name().starts_with("btn_bg") ? image : nullptr;
}

}  // namespace

void I18N_SwitchButtonActiveState::OnStart() {
    m_targetImg = FindBackground();
    m_followImages = Owner().GetComponents<Image>(SceneObject::Search::AllChildren);
    // The line below needs at least one image.
    if (!m_targetImg || m_followImages.empty()) return SetEnabled(false);
    // Starting from the caption's own colour makes the first frame copy the background's, if the
    // two differ.
    m_curColor = m_followImages.front()->GetColor();
}

Handle<Image> I18N_SwitchButtonActiveState::FindBackground() const {
    // The two faces of a tab have their own colours.
    const SceneObject* parent = Owner().Parent();
    if (parent && (parent->Name() == "select" || parent->Name() == "unselect")) return nullptr;

    const auto button = Owner().GetComponent<Button>(SceneObject::Search::Parents);
    if (!button) return nullptr;
    if (const auto own = BackgroundOf(button->Owner())) return own;
    // Direct children alone, from the last to the first, so the last active match wins. The
    // caption's own object is passed over, lest it follow itself.
    for (const SceneObject* child : std::views::reverse(button->Owner().Children())) {
        if (child == &Owner() || !child->IsActiveSelf()) continue;
        if (const auto image = BackgroundOf(*child)) return image;
    }
    return nullptr;
}

void I18N_SwitchButtonActiveState::OnFrame() {
    if (!m_targetImg || m_targetImg->GetColor() == m_curColor) return;
    m_curColor = m_targetImg->GetColor();
    for (const Handle<Image>& image : m_followImages)
        if (image) image->SetColor(m_curColor);
}

}  // namespace gamehost
