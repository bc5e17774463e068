#pragma once

namespace gamehost {

/// Texts and assets are authored in `ZH_CN`. Scripts can make values that have no name.
enum class EnLanguage { ZH_CN, ZH_HK, ZH_TW, EN, KO, JP, TH, VN, DE, RU, ES };

inline bool IsChinese(EnLanguage language) {
    return language >= EnLanguage::ZH_CN && language <= EnLanguage::ZH_TW;
}

}  // namespace gamehost
