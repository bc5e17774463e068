#include "bindings/Bindings.h"
#include "lua/Injection.h"
#include "lua/Inspection.h"
#include "lua/ScriptState.h"

namespace gamehost {

void BindScriptAccess(Module& globals) {
    using lua::Injection;
    using lua::InspectedMember;
    using lua::Inspection;
    using lua::Inspector;
    using lua::ScriptState;

    globals.Class<ScriptState>("BindingKit.ScriptState")
        .Method<&ScriptState::DoString>("DoString", Defaults("chunk"))
        .Method<&ScriptState::GetGlobal>("GetGlobal")
        .Method<&ScriptState::SetGlobal>("SetGlobal")
        .Method<&ScriptState::CollectGarbage>("CollectGarbage")
        .Method<&ScriptState::SetHook>("SetHook", Defaults(0))
        .Getter<&ScriptState::HasHook>("HasHook")
        .Getter<&ScriptState::MemoryInUse>("MemoryInUse");
    globals.Enum<lua::InjectionMode>("BindingKit.InjectionMode");
    globals.Class<Injection>("BindingKit.Injection")
        .Method<&Injection::Inject>("Inject", Defaults(lua::InjectionMode::Replace))
        .Method<&Injection::Restore>("Restore")
        .Method<&Injection::IsInjected>("IsInjected");

    globals.Class<Inspector>("InspectKit.Inspector")
        .Method<&Inspector::Inspect>("Inspect")
        .Method<&Inspector::Describe>("Describe");
    globals.Class<Inspection>("InspectKit.Inspection")
        .Method<&Inspection::ToString>("ToString")
        .Getter<&Inspection::Subject>("Subject")
        .Getter<&Inspection::Kind>("Kind")
        .Getter<&Inspection::Entries>("Entries");
    globals.Class<InspectedMember>("InspectKit.InspectedMember")
        .Getter<&InspectedMember::Name>("Name")
        .Getter<&InspectedMember::Kind>("Kind")
        .Getter<&InspectedMember::Value>("Value");
}

}  // namespace gamehost
