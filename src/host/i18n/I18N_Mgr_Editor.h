#pragma once

#include "base/Callback.h"
#include "base/Format.h"

namespace gamehost {

/// Lets a tool have the scripts collect the texts that need translating. The scripts answer through
/// `CollectFinishCall` and `UpdateNoTranslationDescFile`.
class I18N_Mgr_Editor {
public:
    /// Description, template, error, name.
    using CollectAction = Action<OptionalText, OptionalText, OptionalText, OptionalText>;

    static const std::shared_ptr<I18N_Mgr_Editor>& Instance();

    void CollectDesc(CollectAction action, const std::vector<std::string>& collectModules);
    void CollectFinishCall(const OptionalText& desc, const OptionalText& temple, const OptionalText& error,
                           const OptionalText& name) const {
        m_descCollAct(desc, temple, error, name);
    }

    void ResigterNoTransDescUpdateFunc(Action<OptionalText> action);
    void UpdateNoTranslationDescFile(const OptionalText& desc) const { m_descUpdateNoTransDesc(desc); }

private:
    CollectAction m_descCollAct;
    Action<OptionalText> m_descUpdateNoTransDesc;
};

}  // namespace gamehost
