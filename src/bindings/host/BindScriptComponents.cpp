#include "bindings/Bindings.h"
#include "host/core/components/LuaComponent.h"

namespace gamehost {
namespace {

void Set(LuaComponent& self, const std::optional<std::map<std::string, OptionalField>>& values, bool fromEditor) {
    if (values) self.Set(*values, fromEditor);
}

}  // namespace

void BindScriptComponents(Module& globals) {
    globals.Class<LuaComponentDetail, Behaviour>("LuaComponentDetail")
        .Method<&LuaComponentDetail::CreateLuaInstance>("CreateLuaInstance")
        .Method<&LuaComponentDetail::ProduceValue>("ProduceValue", lua::Placeholders{2})
        .Field<&LuaComponentDetail::EnableTimerLog>("EnableTimerLog")
        .Field<&LuaComponentDetail::TimerLogThreshold>("TimerLogThreshold");

    globals.Class<LuaComponent, LuaComponentDetail>("LuaComponent")
        .Method<&LuaComponent::ManualAwake>("ManualAwake")
        .Method<&LuaComponent::Reload>("Reload")
        .Method<&LuaComponent::GetTable>("GetTable")
        .Method<&LuaComponent::OnFieldChanged>("OnFieldChanged")
        .Method<&LuaComponent::OnFieldIndexed>("OnFieldIndexed")
        .Method<&LuaComponent::SyncFromLua>("SyncFromLua")
        .Method<&LuaComponent::SyncBindRt>("SyncBindRt")
        .Method<&Set>("Set", Defaults(false))
        .Method<&LuaComponent::Get>("Get")
        .Method<&LuaComponent::GetO>("GetO")
        .Method<&LuaComponent::GetEnum>("GetEnum")
        .Method<&LuaComponent::GetB>("GetB")
        .Method<&LuaComponent::GetI>("GetI")
        .Method<&LuaComponent::GetF>("GetF")
        .Method<&LuaComponent::GetS>("GetS")
        .Method<&LuaComponent::GetVector2>("GetVector2")
        .Method<&LuaComponent::GetVector3>("GetVector3")
        .Method<&LuaComponent::GetVector4>("GetVector4")
        .Method<&LuaComponent::GetColor>("GetColor")
        .Method<&LuaComponent::GetRect>("GetRect")
        .Field<&LuaComponent::LuaFilename>("LuaFilename")
        .Field<&LuaComponent::SyncDataImmediate>("SyncDataImmediate")
        .Constant("kComponentsDirectory", LuaComponent::kComponentsDirectory)
        .Constant("kFieldsName", LuaComponent::kFieldsName);
}

}  // namespace gamehost
