/*
 * Keeps a tool's callback and then starts the scripts' collecting functions, whose answers are
 * passed on to the callback stored last.
 */
#include "host/i18n/I18N_Mgr_Editor.h"

#include "host/core/LuaManager.h"

namespace gamehost {
namespace {

constexpr std::string_view kCollectAll = "I18N_DESC_MGR.collect_all_des";

}  // namespace

const std::shared_ptr<I18N_Mgr_Editor>& I18N_Mgr_Editor::Instance() {
    static const auto instance = std::make_shared<I18N_Mgr_Editor>();
    return instance;
}

void I18N_Mgr_Editor::CollectDesc(CollectAction action, const std::vector<std::string>& collectModules) {
    // Has to be in place before the calls below, since a script that answers during them goes
    // straight to this callback.
    m_descCollAct = std::move(action);
    LuaManager::Instance()->CallFunction(kCollectAll);
    LuaManager::Instance()->CallFunction("I18N_DESC_COLLECT_MGR.collect_all_des",
                                         {collectModules.begin(), collectModules.end()});
}

void I18N_Mgr_Editor::ResigterNoTransDescUpdateFunc(Action<OptionalText> action) {
    m_descUpdateNoTransDesc = std::move(action);
    LuaManager::Instance()->CallFunction(kCollectAll);
}

}  // namespace gamehost
