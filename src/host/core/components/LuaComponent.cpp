#include "host/core/components/LuaComponent.h"

#include "base/ScopeExit.h"
#include "engine/core/Guard.h"
#include "host/core/LuaManager.h"

namespace gamehost {

void LuaComponent::Describe(Fields& fields) {
    // A clone must get what the script wrote last.
    Guard([this] { SaveChangedFields(); });

    Behaviour::Describe(fields);
    fields("LuaFilename", LuaFilename);
    fields("SyncDataImmediate", SyncDataImmediate);
    fields(kFieldsName, m_saved);
}

// The life cycle

void LuaComponent::OnCreate() {
    m_delayInit = !LuaManager::Instance();
    if (m_delayInit) {
        m_waiting = StartRoutine(WaitForHost());
        return;
    }
    LoadLua(false);
    RunOnce(kAwakeCallDone);
}

void LuaComponent::OnEnable() {
    if (!m_delayInit) return RunOnce(kOnEnableCallState);
    // The wait ends without a disable step when the object is deactivated before this component is enabled.
    if (!m_waiting.IsRunning()) m_waiting = StartRoutine(WaitForHost());
}

void LuaComponent::OnStart() {
    if (m_delayInit) return;
    m_opensLate ? CatchUp() : RunOnce(kStartCallDone);
}

void LuaComponent::OnFrame() {
    if (m_opensLate) {
        CatchUp();
        // The opening calls may have switched it off.
        if (!IsActiveAndEnabled()) return;
    }
    RunNow(m_actions.update);
}

void LuaComponent::OnDisable() {
    const unsigned disable = ++m_disableCount;
    m_delayInit ? DelayInit() : CatchUp();
    // A function that has just caught up may have switched the component on again, or on and off.
    if (IsActiveAndEnabled() || m_disableCount != disable) return;

    StopAllRoutines();
    // First, so that the next enable counts even if "OnDisable" fails or brings it about.
    resetBits(m_eventFunctionState, kOnEnableCallState);
    RunNow(m_actions.onDisable);
}

void LuaComponent::OnDestroy() {
    const ScopeExit release([this] { Unload(); });
    RunNow(m_actions.onDestroy);
}

void LuaComponent::ManualAwake() {
    LoadLua(false);
    if (IsDying() || !Owner().IsActiveInHierarchy()) return;
    m_opensLate = true;
    for (const CallBit call : kOpeningCalls) StartRoutine(RunAtEndOfFrame(call));
}

Routine LuaComponent::WaitForHost() {
    // The files of a component of the main scene belong to the game, which is found, and may run, only once the
    // game has booted: before that the host may still be the updater's.
    const auto ready = [] {
        const Handle<LuaManager> host = LuaManager::Instance();
        return host && host->Started && host->GameBooted;
    };
    while (!ready()) co_await EndOfFrame{};
    if (m_delayInit) DelayInit();
}

void LuaComponent::DelayInit() {
    // First, or a failure would leave the component waiting with no routine to end the wait.
    m_delayInit = false;
    if (!s_applicationQuited) LoadLua(false);
    CatchUp();
}

void LuaComponent::CatchUp() {
    m_opensLate = false;
    // A function that disables the component has caused the remaining calls itself.
    for (const unsigned disables = m_disableCount; const CallBit call : kOpeningCalls)
        if (m_disableCount == disables) RunOnce(call);
}

Routine LuaComponent::RunAtEndOfFrame(CallBit call) {
    co_await EndOfFrame{};
    m_opensLate = false;
    RunOnce(call);
}

void LuaComponent::RunOnce(CallBit call) {
    const lua::Function& action = call == kAwakeCallDone   ? m_actions.awake
                                  : call == kStartCallDone ? m_actions.start
                                                           : m_actions.onEnable;
    if (!action || testBits(m_eventFunctionState, call)) return;

    // Before the call, which may deactivate the object and so set off a catch-up.
    setBits(m_eventFunctionState, call);
    try {
        RunNow(action);
    } catch (const std::exception&) {
        resetBits(m_eventFunctionState, call);
        throw;
    }
}

// The instance

void LuaComponent::LoadLua(bool reload) {
    if (m_table && !reload) return;
    SaveChangedFields();
    Unload();
    if (!LuaFilename || LuaFilename->empty()) return;

    // By value: while it runs, the file may rename, reload or destroy this component.
    const lua::Table table = CreateInstance(std::string(*LuaFilename), Owner(), this, reload);
    if (!table || !IsAlive()) return;
    m_table = table;
    m_actions.awake = table.Get<lua::Function>("Awake");
    m_actions.start = table.Get<lua::Function>("Start");
    m_actions.update = table.Get<lua::Function>("Update");
    m_actions.onEnable = table.Get<lua::Function>("OnEnable");
    m_actions.onDisable = table.Get<lua::Function>("OnDisable");
    m_actions.onDestroy = table.Get<lua::Function>("OnDestroy");
    if (FieldsTable()) BindFields();
}

void LuaComponent::Unload() {
    m_table.Release();
    m_actions = {};
}

void LuaComponent::BindFields() {
    m_saved.Count() > 0 ? SyncBindRt() : SyncFromLua();

    static lua::Table listenerTable;
    lua::State& state = m_table.GetState();
    if (!listenerTable || &listenerTable.GetState() != &state) listenerTable = CreateFieldListener(state);
    if (!m_table.Metatable()) m_table.SetMetatable(listenerTable);
}

// The fields

lua::Table LuaComponent::FieldsTable() const {
    return m_table ? m_table.Get<lua::Table>(kFieldsName) : lua::Table();
}

void LuaComponent::SyncFromLua() {
    const lua::Table fields = FieldsTable();
    if (fields) Save([&](const FieldVisitor& save) { Foreach(fields, save); });
}

void LuaComponent::SyncBindRt() {
    const lua::Table fields = FieldsTable();
    if (!fields) return;
    for (std::size_t index = 0; index < m_saved.Count(); ++index)
        fields.RawSet(m_saved.NameAt(index), OptionalField(m_saved.ValueAt(index)));
    resetBits(m_dirty, kCModifiedBits);
}

void LuaComponent::Save(const std::function<void(const FieldVisitor&)>& list) {
    Status outcome;
    m_saved.Clear();
    list([&](std::string_view name, const FieldValue& value) {
        if (Status added = m_saved.Add(name, value); !added) outcome = std::move(added);
    });
    // Whatever the script wrote before is now saved or overtaken.
    resetBits(m_dirty, kLuaModifiedBits);
    if (!outcome) EngineLog::Error("{0}: {1}", *this, outcome.Reason());
}

void LuaComponent::SaveChangedFields() {
    if (testBits(m_dirty, kLuaModifiedBits)) SyncFromLua();
}

void LuaComponent::OnFieldChanged() {
    setBits(m_dirty, kLuaModifiedBits);
    if (SyncDataImmediate) SyncFromLua();
}

void LuaComponent::OnFieldIndexed() {
    if (testBits(m_dirty, kCModifiedBits)) SyncBindRt();
}

void LuaComponent::Set(const std::map<std::string, OptionalField>& valueDict, bool setFromEditor) {
    if (valueDict.empty()) return;
    // An earlier `Set` that the script has not seen yet names fields that this one may leave out.
    OnFieldIndexed();

    Save([&](const FieldVisitor& save) {
        for (const auto& [name, value] : valueDict)
            if (value) save(name, *value);
    });
    setBits(m_dirty, kCModifiedBits);
    if (setFromEditor) setBits(m_dirty, kEditorModifiedBits);
    if (SyncDataImmediate) SyncBindRt();
}

OptionalField LuaComponent::Get(std::string_view field) {
    SaveChangedFields();
    return m_saved.Find(field);
}

}  // namespace gamehost
