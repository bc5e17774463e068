#pragma once

#include "base/Json.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// A node of the combat tool's data: its JSON text and the object parsed from it, kept on a scene object, loaded
/// from and saved to a file, and announced to the tool's scripts as "EVT_SEQUENCE_UPDATE" (its type word, its text
/// and its `Info`). Nodes form a chain through `Parent`: sequences hold skills, skills frames, frames actions.
/// Main thread only.
class CombatJson : public Behaviour {
public:
    std::string rawText = "{}";
    /// None before the first parse.
    std::optional<json::object> jsonData;
    bool dirty = false;
    int m_Id = 0;
    OptionalText m_Name;
    /// A node of a kind takes its own word when it is first enabled.
    std::string m_Type = "Json";
    Handle<CombatJson> m_Parent;
    std::vector<Handle<CombatJson>> m_Children;
    std::string m_Filename;

    CombatJson() = default;

    const std::string& JsonText() const { return rawText; }
    /// Keeps the text, and raises an error when it is no JSON object; the parsed object is then the last good one.
    void SetJsonText(const std::string& text);

    /// Logs "Can not open file: {0}" and changes nothing when the file cannot be read; otherwise keeps its text,
    /// parses it and tells the scripts.
    bool LoadFromJson(const std::string& path);
    /// Writes the parsed object, parsing the text first if it never was. The file is replaced only once the whole
    /// text is made, and a failure raises an error.
    void SaveToJson(const std::string& path);
    /// Writes the text anew from the parsed object, if there is one.
    void Refresh();
    void NotifyLua();
    /// A JSON object with one member for each node from the root down to this one: its type word, and its name.
    /// Two nodes of the same type word on the chain, a loop included, raise an error.
    std::string Info() const;

    bool IsDirty() const { return dirty; }
    void SetDirty(bool value) { dirty = value; }
    int Id() const { return m_Id; }
    void SetId(int id) { m_Id = id; }
    const OptionalText& NodeName() const { return m_Name; }
    void SetNodeName(const OptionalText& name) { m_Name = name; }
    Handle<CombatJson> Parent() const { return m_Parent; }
    void SetParent(const Handle<CombatJson>& parent) { m_Parent = parent; }
    const std::string& Filename() const { return m_Filename; }
    void SetFilename(const std::string& name) { m_Filename = name; }
    const std::string& Type() const { return m_Type; }

    void Describe(Fields& fields) override;

protected:
    /// A plain node starts again as a root without id or name; a node of a kind only takes its type word.
    void OnEnable() override;

private:
    void Parse();
};

/// The root of a chain: a sequence of skills.
class CombatSequence final : public CombatJson {
protected:
    void OnEnable() override { m_Type = "Sequence"; }
};

/// A skill of a sequence, made of frames.
class CombatSkill final : public CombatJson {
protected:
    void OnEnable() override { m_Type = "Skill"; }
};

/// A frame of a skill, holding its actions.
class CombatFrame final : public CombatJson {
protected:
    void OnEnable() override { m_Type = "Frame"; }
};

/// An action of a frame, for the client, the server or both; `type` names what it does.
class CombatAction final : public CombatJson {
public:
    bool clientAction = true;
    bool serverAction = false;
    std::string type = "effect";

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { m_Type = "Action"; }
};

}  // namespace gamehost
