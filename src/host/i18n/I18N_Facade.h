#pragma once

namespace gamehost {

class I18N_Mgr;

struct I18N_Facade {
    /// Gives the first manager of the process the default translators and loaders; later ones get none.
    static void Init(I18N_Mgr& manager);
};

}  // namespace gamehost
