/*
 * Holds a node's JSON twice, as text and as parsed object, and moves it between files, memory and
 * the tool's scripts. Setting a text parses it at once, but an edit of `jsonData` reaches the
 * text, and so the scripts, only through `Refresh`. Saving writes the object, not the text, and
 * leaves the dirty flag as it was.
 */
#include "host/tools/CombatJson.h"

#include <algorithm>

#include "base/Files.h"
#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"
#include "host/core/EventManager.h"

namespace gamehost {
namespace {

/// The indented form in which nodes write their texts.
constexpr int kIndent = 2;

json::object ParseObject(std::string_view text) {
    auto parsed = ParseJson(text);
    if (!parsed) throw Error("the combat data cannot be parsed: {0}", parsed.Reason());
    // Valid JSON such as `[1, 2]` is refused too, because `jsonData` can hold only an object.
    if (!parsed->is_object()) throw Error("the combat data is no JSON object");
    return std::move(parsed->get_object());
}

}  // namespace

void CombatJson::SetJsonText(const std::string& text) {
    rawText = text;
    dirty = true;
    Parse();
}

bool CombatJson::LoadFromJson(const std::string& path) {
    const auto text = ReadText(path);
    if (!text) {
        EngineLog::Error("Can not open file: {0}", path);
        return false;
    }
    const auto slash = path.rfind('/');
    // Keeps what follows the last slash: "data/skill/a.json" gives "a.json", and a path without a
    // slash stays whole.
    m_Filename = slash == std::string::npos ? path : path.substr(slash + 1);
    // If this throws, the file name and the text are already the new ones, and the scripts are not
    // told.
    SetJsonText(*text);
    NotifyLua();
    return true;
}

void CombatJson::SaveToJson(const std::string& path) {
    if (!jsonData) Parse();
    const std::string text = ToJson(*jsonData, kIndent);
    if (const Status saved = ReplaceFile(path, text); !saved) throw Error("{0}", saved.Reason());
}

void CombatJson::Refresh() {
    if (!jsonData) return;
    // Going through `SetJsonText` also marks the node dirty and replaces the object with one
    // parsed from the new text.
    SetJsonText(ToJson(*jsonData, kIndent));
}

void CombatJson::NotifyLua() {
    EventManager::FireScriptEvent("EVT_SEQUENCE_UPDATE", m_Type, rawText, Info());
}

std::string CombatJson::Info() const {
    // Walked in a loop, so that a chain that comes back to itself ends at its first repeated word.
    std::vector<const CombatJson*> chain;
    for (const CombatJson* node = this; node; node = node->m_Parent ? node->m_Parent.Get() : nullptr) {
        // Type words are compared because they become the member names below, which must differ.
        const bool repeated =
            std::ranges::any_of(chain, [&](const CombatJson* seen) { return seen->m_Type == node->m_Type; });
        if (repeated) throw Error("the object already has a property named {0}", node->m_Type);
        chain.push_back(node);
    }
    json::object info;
    // The chain was gathered from this node upwards, so it is read backwards to put the root
    // first: a skill "s1" under a sequence "q1" gives Sequence "q1", then Skill "s1". A missing
    // name is written as null.
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
        const CombatJson& at = **node;
        AddMember(info, at.m_Type, at.m_Name ? json::value(*at.m_Name) : json::value(nullptr)).OrThrow();
    }
    return ToJson(info, kIndent);
}

// The parsed object is not listed; it has to be made again from `rawText`, as `SaveToJson` does
// when there is none.
void CombatJson::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("rawText", rawText);
    fields("m_Id", m_Id);
    fields("m_Name", m_Name);
    fields("m_Parent", m_Parent);
    fields("m_Filename", m_Filename);
}

// Each enabling of a plain node drops its links, so a parent or children set earlier must be set
// again. The text and the parsed object stay.
void CombatJson::OnEnable() {
    m_Id = -1;
    m_Name = "";
    m_Parent = nullptr;
    m_Children.clear();
}

void CombatJson::Parse() {
    jsonData = ParseObject(rawText);
}

void CombatAction::Describe(Fields& fields) {
    CombatJson::Describe(fields);
    fields("clientAction", clientAction);
    fields("serverAction", serverAction);
    fields("type", type);
}

}  // namespace gamehost
