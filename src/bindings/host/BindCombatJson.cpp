#include "bindings/Bindings.h"
#include "host/tools/CombatJson.h"

namespace gamehost {

void BindCombatJson(Module& globals) {
    globals.Class<CombatJson, Behaviour>("CombatJson")
        .Method<&CombatJson::LoadFromJson>("LoadFromJson")
        .Method<&CombatJson::SaveToJson>("SaveToJson")
        .Method<&CombatJson::Refresh>("Refresh")
        .Method<&CombatJson::NotifyLua>("NotifyLua")
        .Method<&CombatJson::Info>("Info")
        .Property<&CombatJson::JsonText, &CombatJson::SetJsonText>("JsonText")
        .Property<&CombatJson::IsDirty, &CombatJson::SetDirty>("IsDirty")
        .Property<&CombatJson::Id, &CombatJson::SetId>("Id")
        .Property<&CombatJson::NodeName, &CombatJson::SetNodeName>("Name")
        .Property<&CombatJson::Parent, &CombatJson::SetParent>("Parent")
        .Property<&CombatJson::Filename, &CombatJson::SetFilename>("Filename")
        .Getter<&CombatJson::Type>("Type");
    globals.Class<CombatAction, CombatJson>("CombatAction")
        .Field<&CombatAction::clientAction>("clientAction")
        .Field<&CombatAction::serverAction>("serverAction")
        .Field<&CombatAction::type>("type");
    globals.Class<CombatFrame, CombatJson>("CombatFrame");
    globals.Class<CombatSequence, CombatJson>("CombatSequence");
    globals.Class<CombatSkill, CombatJson>("CombatSkill");
}

}  // namespace gamehost
