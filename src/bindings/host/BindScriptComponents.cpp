#include "bindings/Bindings.h"
#include "host/core/components/LuaComponent.h"

namespace gamehost {
namespace {

void Set(LuaComponent& self, const std::optional<std::map<std::string, OptionalField>>& values, bool fromEditor) {
    if (values) self.Set(*values, fromEditor);
}

}  // namespace

void BindScriptComponents(Module& globals) {
    globals
        .Class<LuaComponentDetail, Behaviour>("LuaComponentDetail")
        // (filename, go, component) Runs the file anew and gives its table, with "gameObject" and "component" set;
        // nil when the file returns nil, and after any failure, which is logged.
        .Method<&LuaComponentDetail::CreateLuaInstance>("CreateLuaInstance")
        // (valueOrType) The value, its type, and whether a type was given in place of a value, which then yields
        // that type's zero; the type of a script's own value is its name, such as "number".
        .Method<&LuaComponentDetail::ProduceValue>("ProduceValue", lua::Placeholders{2})
        // Whether the time that components' script calls take is logged; false by default.
        .Field<&LuaComponentDetail::EnableTimerLog>("EnableTimerLog")
        // Calls that take less than this many milliseconds are not logged; 1 by default.
        .Field<&LuaComponentDetail::TimerLogThreshold>("TimerLogThreshold");

    globals
        .Class<LuaComponent, LuaComponentDetail>("LuaComponent")
        // For a component that got its file after its creation: loads it now, and calls "Awake", "OnEnable" and
        // "Start" at the end of the frame, or sooner at its own start or frame step.
        .Method<&LuaComponent::ManualAwake>("ManualAwake")
        // Runs the file again; what was called for the old instance is not called for the new one.
        .Method<&LuaComponent::Reload>("Reload")
        // The table that the script file returned; nil before it is loaded and once its script state has closed.
        .Method<&LuaComponent::GetTable>("GetTable")
        // Reports that the script wrote a declared field, which saves the fields at once when `SyncDataImmediate`
        // is on.
        .Method<&LuaComponent::OnFieldChanged>("OnFieldChanged")
        // Reports that the script is about to read or write a field, which first gives it the values saved since.
        .Method<&LuaComponent::OnFieldIndexed>("OnFieldIndexed")
        // Saves the script's fields in place of all saved values.
        .Method<&LuaComponent::SyncFromLua>("SyncFromLua")
        // Writes the saved values over the script's fields.
        .Method<&LuaComponent::SyncBindRt>("SyncBindRt")
        // (valueDict, setFromEditor) Replaces all saved values, unless the table is nil or empty; the script keeps
        // the fields that it does not name.
        .Method<&Set>("Set", Defaults(false))
        // (field) The saved value of the field; a script's number is saved as a float, never as an integer. Nil
        // for none.
        .Method<&LuaComponent::Get>("Get")
        // (field) The saved object of the field; nil for none, or a value of another kind.
        .Method<&LuaComponent::GetO>("GetO")
        // (field) The saved enumeration value of the field; nil for none, or a value of another kind.
        .Method<&LuaComponent::GetEnum>("GetEnum")
        // (field) The saved boolean of the field; false for none, or a value of another kind.
        .Method<&LuaComponent::GetB>("GetB")
        // (field) The saved integer of the field; 0 for none, or a value of another kind, a script's number among
        // them.
        .Method<&LuaComponent::GetI>("GetI")
        // (field) The saved number of the field; 0 for none, or a value of another kind.
        .Method<&LuaComponent::GetF>("GetF")
        // (field) The saved text of the field; nil for none, or a value of another kind.
        .Method<&LuaComponent::GetS>("GetS")
        // (field) The saved vector of the field; zero for none, or a value of another kind.
        .Method<&LuaComponent::GetVector2>("GetVector2")
        // (field) The saved vector of the field; zero for none, or a value of another kind.
        .Method<&LuaComponent::GetVector3>("GetVector3")
        // (field) The saved vector of the field; zero for none, or a value of another kind.
        .Method<&LuaComponent::GetVector4>("GetVector4")
        // (field) The saved colour of the field; opaque white for none, or a value of another kind.
        .Method<&LuaComponent::GetColor>("GetColor")
        // (field) The saved rectangle of the field; an empty one at 0 for none, or a value of another kind.
        .Method<&LuaComponent::GetRect>("GetRect")
        // The script file, such as "components/door.lua"; nil or empty for no script.
        .Field<&LuaComponent::LuaFilename>("LuaFilename")
        // Whether a change reaches the other side at once; when false, only once that side reads, which makes
        // writes cheap. True by default.
        .Field<&LuaComponent::SyncDataImmediate>("SyncDataImmediate")
        // The folder of the component scripts below the script folder.
        .Constant("kComponentsDirectory", LuaComponent::kComponentsDirectory)
        // The name of the table of saved fields in a component's table.
        .Constant("kFieldsName", LuaComponent::kFieldsName);
}

}  // namespace gamehost
