#pragma once

#include "base/Format.h"
#include "host/i18n/components/I18N_ComponentBase.h"

namespace gamehost {

/// Puts an instance of the language's form of the template `srcKey` below itself, in place of `srcGo`.
class I18N_Template final : public I18N_ComponentBase {
public:
    OptionalText srcKey;
    /// The authored placeholder, which lends the instance its pose and is deactivated.
    Handle<SceneObject> srcGo;
    Handle<SceneObject> loadGo;
    OptionalText loadPath;
    /// For scripts alone.
    OptionalText oldPath = "";

    void Describe(Fields& fields) override;

private:
    void OnLanguageChange(EnLanguage lang) override;
    void Place(const Handle<SceneObject>& instance);
};

}  // namespace gamehost
