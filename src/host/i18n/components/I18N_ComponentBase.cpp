/*
 * Decides whether a component takes part and applies a language to it: Refresh asks the manager
 * for the current one, and SetLanguage passes a real change on to OnLanguageChange.
 */
#include "host/i18n/components/I18N_ComponentBase.h"

#include "engine/scene/Fields.h"
#include "host/i18n/I18N_Mgr.h"

namespace gamehost {

void I18N_ComponentBase::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("IsRawSetComAble", IsRawSetComAble);
    fields("_isComEnable", m_isComEnable);
}

void I18N_ComponentBase::OnCreate() {
    // SetComEnable also raises IsRawSetComAble, so the switch of the class is read once and then
    // kept, unless a subclass clears the flag.
    if (!IsRawSetComAble) SetComEnable(!IsTypeDisable());
    OnInit();
}

void I18N_ComponentBase::Refresh() {
    SetLanguage(I18N_Mgr::Instance().CurLanguage());
}

void I18N_ComponentBase::SetLanguage(EnLanguage lang) {
    // Before its creation it knows nothing of its target, and would only take the language for applied.
    if (!m_isComEnable || lang == m_curLang || !IsCreated()) return;
    m_curLang = lang;
    // Raised before the hook, so that loads started there remember the new count.
    ++m_changeCount;
    OnLanguageChange(lang);
}

void I18N_ComponentBase::SetComEnable(bool enable) {
    IsRawSetComAble = true;
    m_isComEnable = enable;
    SetEnabled(enable);
}

bool I18N_ComponentBase::IsTypeDisable() const {
    return I18N_Mgr::Instance().GetComDisable(Class());
}

}  // namespace gamehost
