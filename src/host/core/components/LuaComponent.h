#pragma once

#include <map>

#include "host/core/components/LuaComponentDetail.h"
#include "host/core/components/SavedFields.h"

namespace gamehost {

/// Binds a scene object to the table that a script file returns: it calls the table's life-cycle functions, and
/// keeps the values of the table's "fields" where templates and clones find them.
///
/// Created before the script host, it waits until the game has booted in one, and then catches up. Once its script
/// state has closed it is silent until it is loaded again. A script's error reaches whoever caused the call.
class LuaComponent : public LuaComponentDetail {
public:
    static constexpr std::string_view kComponentsDirectory = "components";
    static constexpr std::string_view kFieldsName = "fields";

    /// From now on no component calls its script, be its object active or not.
    static void NoteApplicationQuit() { s_applicationQuited = true; }

    /// For a component that got its file after its creation: loads it now, and calls "Awake", "OnEnable" and
    /// "Start" at the end of the frame, or sooner at its own start or frame step, which must not come first.
    void ManualAwake();
    /// Runs the file again. What was called for the old instance is not called for the new one.
    void Reload() { LoadLua(true); }
    const lua::Table& GetTable() const { return m_table; }

    /// Saves the script's fields in place of all saved values.
    void SyncFromLua();
    /// Writes the saved values over the script's fields.
    void SyncBindRt();
    // The proxy's reports: after a declared field is written, and before one is read or written.
    void OnFieldChanged();
    void OnFieldIndexed();

    /// Replaces all saved values, unless the map is empty. The script keeps the fields that it does not name.
    void Set(const std::map<std::string, OptionalField>& valueDict, bool setFromEditor);
    /// A script's number is saved as a float, never as an integer.
    OptionalField Get(std::string_view field);
    /// Nothing for a field of another kind.
    template <class T>
    std::optional<T> Find(std::string_view field) {
        const OptionalField value = Get(field);
        return value && std::holds_alternative<T>(*value) ? std::optional(std::get<T>(*value)) : std::nullopt;
    }

    Handle<Object> GetO(std::string_view field) { return Find<Handle<Object>>(field).value_or(nullptr); }
    std::optional<EnumValue> GetEnum(std::string_view field) { return Find<EnumValue>(field); }
    bool GetB(std::string_view field) { return Find<bool>(field).value_or(false); }
    int GetI(std::string_view field) { return Find<int>(field).value_or(0); }
    float GetF(std::string_view field) { return Find<float>(field).value_or(0); }
    OptionalText GetS(std::string_view field) { return Find<std::string>(field); }
    Vector2 GetVector2(std::string_view field) { return Find<Vector2>(field).value_or(Vector2(0)); }
    Vector3 GetVector3(std::string_view field) { return Find<Vector3>(field).value_or(Vector3(0)); }
    Vector4 GetVector4(std::string_view field) { return Find<Vector4>(field).value_or(Vector4(0)); }
    Color GetColor(std::string_view field) { return Find<Color>(field).value_or(Color{1, 1, 1, 1}); }
    Rect GetRect(std::string_view field) { return Find<Rect>(field).value_or(Rect()); }

    /// Absent or empty for no script.
    OptionalText LuaFilename;
    /// When false, a change reaches the other side only once that side reads, which makes writes cheap.
    bool SyncDataImmediate = true;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    /// The calls that are made only once: bits of `m_eventFunctionState`.
    enum CallBit { kAwakeCallDone = 1, kStartCallDone, kOnEnableCallState };
    /// Who changed the fields last without the other side having heard: bits of `m_dirty`.
    enum DirtyBit { kCModifiedBits = 1, kLuaModifiedBits, kEditorModifiedBits };

    struct Actions {
        lua::Function update, awake, start, onEnable, onDisable, onDestroy;
    };
    static constexpr CallBit kOpeningCalls[] = {kAwakeCallDone, kOnEnableCallState, kStartCallDone};

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LoadLua(bool reload);
    void Unload();
    void BindFields();
    lua::Table FieldsTable() const;
    /// Replaces the saved values by those that `list` passes to its visitor.
    void Save(const std::function<void(const FieldVisitor&)>& list);
    void SaveChangedFields();

    Routine WaitForHost();
    void DelayInit();
    void CatchUp();
    Routine RunAtEndOfFrame(CallBit call);
    void RunOnce(CallBit call);
    void RunNow(const lua::Function& action) const {
        if (action && !s_applicationQuited) action.Call(m_table);
    }

    static inline bool s_applicationQuited = false;

    lua::Table m_table;
    Actions m_actions;
    unsigned m_eventFunctionState = 0;
    /// Tells a call that it was overtaken by a whole disable step.
    unsigned m_disableCount = 0;
    bool m_delayInit = false;
    /// `ManualAwake` has put off the opening calls to the end of the frame.
    bool m_opensLate = false;
    RoutineHandle m_waiting;
    unsigned m_dirty = 0;
    SavedFields m_saved;
};

}  // namespace gamehost
