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

    globals
        .Class<ScriptState>("BindingKit.ScriptState")
        // (text, chunkName) Runs the text as a script and gives its first result; a text that does not compile or
        // fails raises its error.
        .Method<&ScriptState::DoString>("DoString", Defaults("chunk"))
        // (path) The value at a dotted path from the globals, or nil when a step is missing.
        .Method<&ScriptState::GetGlobal>("GetGlobal")
        // (path, value) Sets the value at a dotted path from the globals, making the tables that it needs.
        .Method<&ScriptState::SetGlobal>("SetGlobal")
        // Runs a whole collection.
        .Method<&ScriptState::CollectGarbage>("CollectGarbage")
        // (hook, mask, count) Calls the hook at calls ("c"), returns ("r"), lines ("l") or every count
        // instructions; no hook removes it.
        .Method<&ScriptState::SetHook>("SetHook", Defaults(0))
        // Whether a hook is set.
        .Getter<&ScriptState::HasHook>("HasHook")
        // The bytes that the interpreter holds.
        .Getter<&ScriptState::MemoryInUse>("MemoryInUse");
    globals.Enum<lua::InjectionMode>("BindingKit.InjectionMode");
    globals
        .Class<Injection>("BindingKit.Injection")
        // (classTable, method, function, mode) Puts the function in the place of a host method, for every object
        // of the class and those derived from it.
        .Method<&Injection::Inject>("Inject", Defaults(lua::InjectionMode::Replace))
        // (classTable, method) Puts the host method back; false when nothing was injected there.
        .Method<&Injection::Restore>("Restore")
        // (classTable, method) Whether a function stands in the method's place.
        .Method<&Injection::IsInjected>("IsInjected");

    globals
        .Class<Inspector>("InspectKit.Inspector")
        // (value) What scripts can see of a value: an object's members along its bases, a class's members, or a
        // table's fields.
        .Method<&Inspector::Inspect>("Inspect")
        // (value) The inspection of the value as text.
        .Method<&Inspector::Describe>("Describe");
    globals
        .Class<Inspection>("InspectKit.Inspection")
        // The subject and kind, then a line "name (kind) = value" for each entry.
        .Method<&Inspection::ToString>("ToString")
        // The class's script path, or the value as text.
        .Getter<&Inspection::Subject>("Subject")
        // "object", "class", "static library", "enumeration", "table", or the script type of another value.
        .Getter<&Inspection::Kind>("Kind")
        // The members or fields, sorted by name.
        .Getter<&Inspection::Entries>("Entries");
    globals
        .Class<InspectedMember>("InspectKit.InspectedMember")
        // The member's name.
        .Getter<&InspectedMember::Name>("Name")
        // "method", "variable", "constant", "class" and the like, or for a table's field the type of its value.
        .Getter<&InspectedMember::Kind>("Kind")
        // The value as `tostring` gives it, or the error of a getter that failed.
        .Getter<&InspectedMember::Value>("Value");
}

}  // namespace gamehost
