#pragma once

#include "engine/scene/Behaviour.h"
#include "host/i18n/EnLanguage.h"

namespace gamehost {

/// A development aid. Each of its flags acts at the next frame and is then cleared.
class I18N_Test final : public Behaviour {
public:
    EnLanguage lang = EnLanguage::ZH_CN;
    /// Changes to `lang` and stores the choice.
    bool doIt = false;
    /// Forgets the stored choice.
    bool cleanSave = false;

    void Describe(Fields& fields) override;
    void OnFrame() override;
};

}  // namespace gamehost
