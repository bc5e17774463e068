#pragma once

#include "engine/scene/Behaviour.h"
#include "host/i18n/EnLanguage.h"

namespace gamehost {

/// The base of the components that replace authored content by that of the current language, when they are
/// enabled or refreshed. Each language is applied once, and `ZH_CN` counts as applied from the start.
class I18N_ComponentBase : public Behaviour {
public:
    void Refresh();
    void SetLanguage(EnLanguage lang);
    EnLanguage CurLang() const { return m_curLang; }

    /// Takes what the target shows now as its design-time content. False when that changes nothing.
    virtual bool ResetOriginalValue() { return false; }

    bool IsComEnable() const { return m_isComEnable; }
    /// Also enables or disables the behaviour.
    void SetComEnable(bool enable);
    /// Whether the language manager has switched its class off.
    bool IsTypeDisable() const;

    /// The switch was set on purpose, and goes before that of the class.
    bool IsRawSetComAble = false;

    void Describe(Fields& fields) override;

protected:
    I18N_ComponentBase() = default;

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    virtual void OnInit() {}
    virtual void OnLanguageChange(EnLanguage) {}

    /// Counts the changes of language, so that a load can tell whether a later one has overtaken it.
    int ChangeCount() const { return m_changeCount; }

    /// Takes a target that is not set from the component's own object.
    template <class T>
    const Handle<T>& Fetch(Handle<T>& target) const {
        if (!target) target = GetComponent<T>();
        return target;
    }

private:
    EnLanguage m_curLang = EnLanguage::ZH_CN;
    bool m_isComEnable = true;
    int m_changeCount = 0;
};

}  // namespace gamehost
