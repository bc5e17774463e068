#pragma once

#include "host/i18n/translators/Translators.h"

namespace gamehost {

/// Finds an object template below the language's template folder, and has the resource system instantiate it.
class I18N_TemplateTranslator final : public ITemplatePathTranslator, public ITemplateLoader {
public:
    OptionalText DoTranslate(const OptionalText& src, EnLanguage lang) override;
    void LoadAsync(const std::string& path, const TemplateCallback& callback) override;
    /// The hold ends with the instance.
    void Unload(const std::string&) override {}
};

}  // namespace gamehost
