#pragma once

#include <deque>
#include <map>

#include "engine/core/EngineLog.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Keeps the latest entries of the engine log, from its creation on, and shows them over the game as standard
/// error has them, without the host's call stacks. The panel is made from "Assets/Builtin/LogViewer.prefab", and
/// exists only while it shows.
class LogViewer final : public Behaviour {
public:
    bool IsShown() const { return static_cast<bool>(m_panel); }
    void SetShown(bool shown);
    void Clear();

    void OnLateFrame() override;

private:
    struct Entry {
        std::string text;
        LogType type;
    };

    void OnCreate() override;
    void OnDestroy() override { EngineLog::MessageReceived -= m_hook; }

    void Keep(std::string_view text, LogType type);
    void DropOldest();
    void OpenPanel();
    void UpdateRows();
    Handle<SceneObject> MakeRow(const Entry& entry) const;

    EngineLog::Hook m_hook;
    std::deque<Entry> m_entries;
    /// Of the oldest entry that is kept; all are numbered as they come.
    std::size_t m_firstNumber = 0;
    Handle<SceneObject> m_panel;
    /// By entry number. Something may log at any moment, so they change only in the late frame step.
    std::map<std::size_t, Handle<SceneObject>> m_rows;
    bool m_rowsStale = false;
};

}  // namespace gamehost
