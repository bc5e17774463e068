/*
 * Looks a text up in the fixed table first, then asks the scripts, and falls back to the source.
 */
#include "host/i18n/translators/I18N_TextTranslator.h"

#include "engine/core/EngineLog.h"
#include "host/core/LuaManager.h"

namespace gamehost {

OptionalText I18N_TextTranslator::DoTranslate(const OptionalText& src, EnLanguage lang, int contextID,
                                              bool isOnlyFixed) {
    if (!m_fixedTranslator) {
        // Set first: whoever hears of a failed load may translate in turn.
        m_fixedTranslator.emplace();
        m_fixedTranslator = I18N_FixedTranslator::Load();
    }
    // An absent source skips the table but can still reach the scripts' function.
    if (OptionalText fixed = src ? m_fixedTranslator->Find(*src, lang) : std::nullopt) return fixed;
    if (isOnlyFixed || !m_translateFunc) return src;

    try {
        return m_translateFunc(src, lang, contextID);
    } catch (const Error& error) {
        EngineLog::Error("尝试通过lua获取失败：【{0}】", error);
    }
    // Reached only after an error. With LuaManager gone the functions are dropped, so later texts
    // return at the check above instead of failing again.
    if (!LuaManager::Instance() && !m_translateFunc.List().empty()) {
        m_translateFunc = nullptr;
        EngineLog::Error("LuaManager已经销毁，但没有释放注册的函数");
    }
    return src;
}

}  // namespace gamehost
