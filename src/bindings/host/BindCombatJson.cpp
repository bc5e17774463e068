#include "bindings/Bindings.h"
#include "host/tools/CombatJson.h"

namespace gamehost {

void BindCombatJson(Module& globals) {
    globals
        .Class<CombatJson, Behaviour>("CombatJson")
        // (path) Keeps the text of the file and its name, parses it and tells the scripts "EVT_SEQUENCE_UPDATE";
        // false, with "Can not open file: ..." logged and nothing changed, when it cannot be read.
        .Method<&CombatJson::LoadFromJson>("LoadFromJson")
        // (path) Writes the parsed object, indented, parsing the text first if it never was; the file is replaced
        // only once the whole text is made, and a failure is an error.
        .Method<&CombatJson::SaveToJson>("SaveToJson")
        // Writes the text anew from the parsed object, if there is one.
        .Method<&CombatJson::Refresh>("Refresh")
        // Fires the script event "EVT_SEQUENCE_UPDATE" with the node's type word, its text and its `Info`.
        .Method<&CombatJson::NotifyLua>("NotifyLua")
        // A JSON object with one member for each node from the root down to this one: its type word, and its name;
        // two nodes of the same type word on the chain are an error.
        .Method<&CombatJson::Info>("Info")
        // The node's JSON text; writing keeps it, and is an error when it is no JSON object, the parsed object
        // then staying the last good one.
        .Property<&CombatJson::JsonText, &CombatJson::SetJsonText>("JsonText")
        // A mark for the tool's scripts; false by default.
        .Property<&CombatJson::IsDirty, &CombatJson::SetDirty>("IsDirty")
        // The node's id; 0 by default.
        .Property<&CombatJson::Id, &CombatJson::SetId>("Id")
        // The node's name; nil by default.
        .Property<&CombatJson::NodeName, &CombatJson::SetNodeName>("Name")
        // The node above this one in the chain; nil for a root.
        .Property<&CombatJson::Parent, &CombatJson::SetParent>("Parent")
        // The name of the file the node was loaded from, without its folder.
        .Property<&CombatJson::Filename, &CombatJson::SetFilename>("Filename")
        // The node's type word: "Sequence", "Skill", "Frame" or "Action" for a node of a kind, once it is enabled;
        // otherwise "Json".
        .Getter<&CombatJson::Type>("Type");
    globals
        .Class<CombatAction, CombatJson>("CombatAction")
        // Whether the action runs on the client; true by default.
        .Field<&CombatAction::clientAction>("clientAction")
        // Whether the action runs on the server; false by default.
        .Field<&CombatAction::serverAction>("serverAction")
        // What the action does; "effect" by default.
        .Field<&CombatAction::type>("type");
    globals.Class<CombatFrame, CombatJson>("CombatFrame");
    globals.Class<CombatSequence, CombatJson>("CombatSequence");
    globals.Class<CombatSkill, CombatJson>("CombatSkill");
}

}  // namespace gamehost
