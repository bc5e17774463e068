/*
 * Shows the current language's picture in the target that a subclass supplies. OnLanguageChange
 * translates the key to a path, hides the target unless the language is Chinese, and loads; Arrive
 * ends the hiding, shows the picture and unloads the one before. The change count sorts out loads
 * that finish late, and m_original and m_lastLoaded tell the component's own pictures from those
 * that scripts have set.
 */
#include "host/i18n/components/I18N_PictureBase.h"

#include "engine/core/EngineLog.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "host/core/GameConst.h"
#include "host/core/LuaManager.h"
#include "host/i18n/I18N_Mgr.h"

namespace gamehost {
namespace {

Color Transparent(Color color) {
    return {color.r, color.g, color.b, 0};
}

}  // namespace

void I18N_PictureBase::Describe(Fields& fields) {
    I18N_ComponentBase::Describe(fields);
    fields("srcKey", srcKey);
    fields("_original", m_original);
    fields("_lastLoaded", m_lastLoaded);
    fields("_oldColor", m_oldColor);
}

void I18N_PictureBase::OnInit() {
    FetchTarget();
    // The copy of a target that was hidden.
    EndHide();
    // An original that came with the fields is kept, since a copied component may be showing a
    // variant.
    if (Target() && !m_original) m_original = Shown();
}

bool I18N_PictureBase::ResetOriginalValue() {
    FetchTarget();
    return Target() && std::exchange(m_original, Shown()) != Shown();
}

void I18N_PictureBase::OnDestroy() {
    EndHide();
    if (Target() && m_heldPath && Shown() != m_lastLoaded) Unload(m_heldPath);
}

void I18N_PictureBase::OnLanguageChange(EnLanguage lang) {
    if (!Target() || (SkipsEmptyKey() && srcKey.value_or("").empty())) return;
    const I18N_Mgr& manager = I18N_Mgr::Instance();
    const OptionalText path = manager.DoSpritePathTranslate(srcKey, lang);
    if (!IsAlive() || !Target()) return;

    if (manager.CurLanguage() != EnLanguage::ZH_CN) Hide();
    Load(path,
         [self = Handle<I18N_PictureBase>(this), change = ChangeCount(), path](const Handle<Asset>& picture) {
             if (!self || !self->Target()) return;
             // A late load is dropped, and its path unloaded unless that is the one held now.
             if (change == self->ChangeCount()) {
                 self->Arrive(path, picture);
             } else if (path != self->m_heldPath) {
                 self->Unload(path);
             }
         });
}

void I18N_PictureBase::Arrive(const OptionalText& path, const Handle<Asset>& picture) {
    // Comes before the test for a picture, so a failed load leaves the target visible with what it
    // had.
    EndHide();
    if (!picture) return ReportFailure();

    const Handle<Asset> shown = Shown();
    // A picture that scripts have put in stays, but the loaded one still becomes the held one
    // below.
    if (!m_original || shown == m_original || (shown && shown == m_lastLoaded)) Show(picture);
    m_lastLoaded = picture;
    const OptionalText earlier = std::exchange(m_heldPath, path);
    if (earlier && earlier != path) Unload(earlier);
}

void I18N_PictureBase::Hide() {
    const auto color = GetColor();
    // A second call while hidden must not save the transparent colour as the old one, or EndHide
    // would have nothing visible to restore.
    if (!color || (m_oldColor && color->a == 0)) return;
    m_oldColor = color;
    SetColor(Transparent(*color));
}

/// A colour that scripts have set meanwhile stays.
void I18N_PictureBase::EndHide() {
    const auto old = std::exchange(m_oldColor, std::nullopt);
    // White with alpha 1 is hidden as white with alpha 0. If the target is now red, the colours
    // differ and red stays.
    if (old && Target() && GetColor() == Transparent(*old)) SetColor(*old);
}

void I18N_PictureBase::Load(const OptionalText& path, const Arrival& arrival) const {
    I18N_Mgr::Instance().LoadSpriteWithPath(
        path, [arrival](bool, const Handle<Sprite>& sprite) { arrival(sprite); }, Target());
}

void I18N_PictureBase::Unload(const OptionalText& path) const {
    I18N_Mgr::Instance().UnloadSprite(path, Target());
}

bool I18N_PictureBase::IsFailureExpected() const {
    return GameConst::ReleaseVersion && !I18N_Mgr::Instance().IsChinese();
}

void I18N_PictureBase::TellFailure() const {
    constexpr std::string_view kFunction = "IGNORE_I18N_ERROR_MGR.log_error_if_not_ignore";
    const auto scripts = LuaManager::Instance();
    // Without scripts, or without that function in them, the failure goes to the log.
    scripts && scripts->HasFunction(kFunction) ? scripts->CallFunction(kFunction, {srcKey}) : LogFailure();
}

void I18N_PictureBase::LogFailure() const {
    EngineLog::Error("加载国际化图片失败！srcKey:{0}, curLang:{1}", srcKey, I18N_Mgr::Instance().CurLanguage());
}

}  // namespace gamehost
