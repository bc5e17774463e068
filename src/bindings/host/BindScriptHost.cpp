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
        // (path, code) Code that takes the place of the script file at that path, in any case, wherever it is read
        // from later; an error when the file already has one.
        .Method<&LuaManager::SetHotfix>("SetHotfix")
        // (bootScript) A routine, for the caller to start, that runs "Runtime/Start.lua", then the boot file and
        // its global "Main", and starts the beats; an error marks the boot as failed.
        .Method<&LuaManager::BootLua>("BootLua")
        // Logs the time spent reading scripts; when they come from bundles, no script can be read afterwards.
        .Method<&LuaManager::UnloadLuaBundles>("UnloadLuaBundles")
        // Whether the device's processor is a 64-bit one.
        .Method<[](LuaManager&) { return LuaManager::IsX64(); }>("IsX64")
        // As `Close`, but an error of a quit function is only logged.
        .Method<&LuaManager::OnDestroy>("OnDestroy")
        // (filename) Runs the script file, found on the scripts' search path; an error when there is none.
        .Method<&LuaManager::DoFile<>>("DoFile")
        // (chunk, chunkName) Runs the code, named `chunkName` in its errors.
        .Method<&LuaManager::DoString<>>("DoString")
        // (funcName) Whether the dotted name leads to a function; logs a line when it does not.
        .Method<&LuaManager::HasFunction>("HasFunction")
        // (name, ...args) Calls the function that the dotted name leads to with the arguments; nothing, beyond a
        // log line, when there is none.
        .Method<[](LuaManager& self, std::string_view name, Arguments args) { self.CallFunction(name, args); }>(
            "CallFunction")
        // (format, ...args) Raises a script error of the text, with {0}, {1} and on standing for the arguments.
        .Method<[](LuaManager& self, std::string_view format, Arguments args) { self.LuaError(format, args); }>(
            "LuaError")
        // Collects the garbage of the script state, all of it.
        .Method<&LuaManager::LuaGC>("LuaGC")
        // Calls the scripts' quit functions and closes the script state for good; an error of a quit function
        // leaves it open.
        .Method<&LuaManager::Close>("Close")
        // Starts the profiler of "Engine.Profiler"; nothing while it runs.
        .Method<&LuaManager::AttachProfiler>("AttachProfiler")
        // Stops the profiler and clears what it gathered; nothing while it does not run.
        .Method<&LuaManager::DetachProfiler>("DetachProfiler")
        // For scripts; the host only makes it an empty table when scripts come from bundles.
        .Field<&LuaManager::LoadFile>("LoadFile")
        // The boot file that `BootLua` runs; nil for none.
        .Getter<&LuaManager::BootScript>("BootScript")
        // Whether the start step has ended; "Main" may be yet to come.
        .Field<&LuaManager::Started>("Started")
        // The script host; nil once it has closed.
        .Getter<&LuaManager::Instance>("Instance")
        // For scripts; the host neither reads nor raises it.
        .Event<&LuaManager::LuaLoadingEvent>("LuaLoadingEvent")
        .NestedCallback<LuaManager::LuaLoadingCallback>("LuaLoadingCallback");

    globals
        .Library("ScriptLog")
        // (text) Writes the text to the log as information.
        .Method<[](const std::string& text) { EngineLog::Info("{0}", text); }>("Info")
        // (text) Writes the text to the log as a warning.
        .Method<[](const std::string& text) { EngineLog::Warning("{0}", text); }>("Warning")
        // (text) Writes the text to the log as an error.
        .Method<[](const std::string& text) { EngineLog::Error("{0}", text); }>("Error");
    globals
        .Library("ScriptProfiler")
        // Starts the profiler of "Engine.Profiler"; nothing while it runs. An error when the script host has
        // closed.
        .Method<[] { LuaManager::Instance()->AttachProfiler(); }>("Start")
        // Stops the profiler and clears what it gathered; nothing while it does not run.
        .Method<[] { LuaManager::Instance()->DetachProfiler(); }>("Stop")
        // Whether the profiler runs.
        .Getter<[] { return LuaManager::Instance()->IsProfiling(); }>("IsRunning");

    using Text = OptionalText;
    globals.Library("EventManager")
        .HostName("Client.EventManager")
        // (evt, func, userdata) Adds a listener of the event: the function, called with the table first; the same
        // pair may be added twice.
        .Method<&EventManager::RegisterLuaEvent>("RegisterLuaEvent")
        // (userdata, evt) Whether a listener of the event has that table.
        .Method<&EventManager::IsListeningEvent>("IsListeningEvent")
        // (evt, func, userdata) Removes the first listener of the event with that function and table; false when
        // there is none.
        .Method<&EventManager::UnregisterLuaEvent>("UnregisterLuaEvent")
        // (listener) Removes the table's first listener of each event.
        .Method<&EventManager::UnregisterLuaEvents>("UnregisterLuaEvents")
        // (evt, arg) Calls the listeners that the event has now, in order, with (table, event name, text); a
        // listener's error ends the firing and reaches the caller.
        .Method<&EventManager::FireScriptEvent<Text>>("FireScriptEvent")
        // (evt, arg1, arg2) As above, with two texts.
        .Method<&EventManager::FireScriptEvent<Text, Text>>("FireScriptEvent")
        // (evt, arg1, arg2, arg3) As above, with three texts.
        .Method<&EventManager::FireScriptEvent<Text, Text, Text>>("FireScriptEvent")
        // Removes every listener of every event, as closing the script state does.
        .Method<&EventManager::Clear>("Clear");

    globals
        .Class<DebugLoggerEx, Behaviour>("DebugLoggerEx")
        // (str) Logs the text as information, without the caller's stack; from any thread, written at the next
        // frame.
        .Method<&DebugLoggerEx::LogSimple>("LogSimple")
        // (str) Logs the text as information, with the caller's stack; from any thread, written at the next frame.
        .Method<&DebugLoggerEx::Log>("Log")
        // (str) Logs the text as a warning, with the caller's stack; from any thread, written at the next frame.
        .Method<&DebugLoggerEx::LogWarning>("LogWarning")
        // (str) Logs the text as an error, with the caller's stack; from any thread, written at the next frame.
        .Method<&DebugLoggerEx::LogError>("LogError")
        // Writes the waiting entries to the log, oldest first.
        .Method<&DebugLoggerEx::ProcessLogs>("ProcessLogs")
        // Writes the waiting entries to the log, oldest first; the object does it each frame.
        .Method<&DebugLoggerEx::OnFrame>("Update");
}

}  // namespace gamehost
