#include "bindings/Bindings.h"
#include "engine/core/EngineLog.h"
#include "host/core/DebugLoggerEx.h"
#include "host/core/EventManager.h"
#include "host/core/LuaManager.h"

namespace gamehost {

void BindScriptHost(Module& globals) {
    using Arguments = const lua::Rest<>&;
    globals.Class<LuaManager, Behaviour>("LuaManager")
        .HostName("Client.LuaManager")
        .Method<&LuaManager::SetHotfix>("SetHotfix")
        .Method<&LuaManager::BootLua>("BootLua")
        .Method<&LuaManager::UnloadLuaBundles>("UnloadLuaBundles")
        .Method<[](LuaManager&) { return LuaManager::IsX64(); }>("IsX64")
        .Method<&LuaManager::OnDestroy>("OnDestroy")
        .Method<&LuaManager::DoFile<>>("DoFile")
        .Method<&LuaManager::DoString<>>("DoString")
        .Method<&LuaManager::HasFunction>("HasFunction")
        .Method<[](LuaManager& self, std::string_view name, Arguments args) { self.CallFunction(name, args); }>(
            "CallFunction")
        .Method<[](LuaManager& self, std::string_view format, Arguments args) { self.LuaError(format, args); }>(
            "LuaError")
        .Method<&LuaManager::LuaGC>("LuaGC")
        .Method<&LuaManager::Close>("Close")
        .Method<&LuaManager::AttachProfiler>("AttachProfiler")
        .Method<&LuaManager::DetachProfiler>("DetachProfiler")
        .Field<&LuaManager::LoadFile>("LoadFile")
        .Getter<&LuaManager::BootScript>("BootScript")
        .Field<&LuaManager::Started>("Started")
        .Getter<&LuaManager::Instance>("Instance")
        .Event<&LuaManager::LuaLoadingEvent>("LuaLoadingEvent")
        .NestedCallback<LuaManager::LuaLoadingCallback>("LuaLoadingCallback");

    globals.Library("ScriptLog")
        .Method<[](const std::string& text) { EngineLog::Info("{0}", text); }>("Info")
        .Method<[](const std::string& text) { EngineLog::Warning("{0}", text); }>("Warning")
        .Method<[](const std::string& text) { EngineLog::Error("{0}", text); }>("Error");
    globals.Library("ScriptProfiler")
        .Method<[] { LuaManager::Instance()->AttachProfiler(); }>("Start")
        .Method<[] { LuaManager::Instance()->DetachProfiler(); }>("Stop")
        .Getter<[] { return LuaManager::Instance()->IsProfiling(); }>("IsRunning");

    using Text = OptionalText;
    globals.Library("EventManager")
        .HostName("Client.EventManager")
        .Method<&EventManager::RegisterLuaEvent>("RegisterLuaEvent")
        .Method<&EventManager::IsListeningEvent>("IsListeningEvent")
        .Method<&EventManager::UnregisterLuaEvent>("UnregisterLuaEvent")
        .Method<&EventManager::UnregisterLuaEvents>("UnregisterLuaEvents")
        .Method<&EventManager::FireScriptEvent<Text>>("FireScriptEvent")
        .Method<&EventManager::FireScriptEvent<Text, Text>>("FireScriptEvent")
        .Method<&EventManager::FireScriptEvent<Text, Text, Text>>("FireScriptEvent")
        .Method<&EventManager::Clear>("Clear");

    globals.Class<DebugLoggerEx, Behaviour>("DebugLoggerEx")
        .Method<&DebugLoggerEx::LogSimple>("LogSimple")
        .Method<&DebugLoggerEx::Log>("Log")
        .Method<&DebugLoggerEx::LogWarning>("LogWarning")
        .Method<&DebugLoggerEx::LogError>("LogError")
        .Method<&DebugLoggerEx::ProcessLogs>("ProcessLogs")
        .Method<&DebugLoggerEx::OnFrame>("Update");
}

}  // namespace gamehost
