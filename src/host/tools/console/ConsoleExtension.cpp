/*
 * Feeds typed console lines to the game's Lua state through the shared command repository. On
 * creation it registers "lua" and takes the console over at once, so whole lines reach
 * CmdLuaCommand until "quit" gives the console back. The string a handler returns is its reply,
 * and an empty one means there is nothing to report.
 */
#include "host/tools/console/ConsoleExtension.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "host/core/LuaManager.h"
#include "host/tools/console/ConsoleCommandsRepository.h"
#include "host/tools/console/ConsoleLog.h"

namespace gamehost {
namespace {

constexpr std::string_view kChunkName = "Console";

}  // namespace

void ConsoleExtension::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("ConsoleGUI", ConsoleGUI);
}

void ConsoleExtension::OnCreate() {
    const Handle<ConsoleExtension> self(this);
    ConsoleCommandsRepository::Instance().RegisterCommand(
        "lua", [self](const std::vector<std::string>& args) { return self->CmdLuaMode(args); }, self);
    // Registering alone would leave the console in command mode. The empty argument list passes
    // the check in CmdLuaMode.
    CmdLuaMode({});
    ConsoleLog::Instance().Log("lua>");
}

std::string ConsoleExtension::CmdLuaMode(const std::vector<std::string>& args) {
    if (!args.empty()) return "invalid argument number";
    const Handle<ConsoleExtension> self(this);
    ConsoleCommandsRepository::Instance().TakeOver(
        "lua", [self](const std::string& cmd) { return self->CmdLuaCommand(cmd); }, self);
    return "ok, switch to lua console.";
}

std::string ConsoleExtension::CmdLuaCommand(const std::string& cmd) {
    if (cmd == "quit") {
        ConsoleCommandsRepository::Instance().GiveBack();
        return "ok, back to cmd mode.";
    }
    if (cmd == "cls") {
        ConsoleLog::Instance().log.clear();
        return {};
    }
    if (cmd == ".") {
        if (ConsoleGUI) ConsoleGUI->SetActive(false);
        return {};
    }
    const LuaManager& lua = *LuaManager::Instance();
    // The quote is cut off and the rest wrapped: '1+2 runs as "return prettytostring(1+2)".
    if (cmd.starts_with('\'')) {
        return lua.DoString<std::string>(Format("return prettytostring({0})", cmd.substr(1)), kChunkName);
    }
    lua.DoString(cmd, kChunkName);
    return {};
}

}  // namespace gamehost
