#include "engine/ui/dialogs/LogViewer.h"

#include "base/Error.h"
#include "base/Utf.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace gamehost {
namespace {

constexpr std::size_t kMaxEntries = 200;
constexpr std::size_t kMaxEntryBytes = 1500;

Color ColorOf(LogType type) {
    if (type == LogType::Info) return {0.8f, 0.87f, 0.9f};
    return type == LogType::Warning ? Color{1, 0.82f, 0.35f} : Color{1, 0.45f, 0.4f};
}

}  // namespace

void LogViewer::SetShown(bool shown) {
    if (shown == IsShown()) return;
    shown ? OpenPanel() : m_panel->DestroyNow();
}

void LogViewer::Clear() {
    while (!m_entries.empty()) DropOldest();
}

void LogViewer::OnLateFrame() {
    if (!m_panel || !std::exchange(m_rowsStale, false)) return;

    // The view follows new entries, unless the reader has scrolled away from the end.
    const auto list = m_panel->FindChild("List")->GetComponent<ScrollRect>();
    const float hidden = list->Content->GetRect().height - list->GetRect().height;
    const bool follows = !list->IsDragging() && list->NormalizedPosition().y * hidden < 1;
    UpdateRows();
    Canvases::Update();
    if (follows) list->ScrollTo(kAxisY, 0);
}

void LogViewer::UpdateRows() {
    for (; !m_rows.empty() && m_rows.begin()->first < m_firstNumber; m_rows.erase(m_rows.begin()))
        if (const auto& row = m_rows.begin()->second) row->DestroyNow();

    // A copy: making a row may log.
    const std::deque<Entry> entries = m_entries;
    for (std::size_t number = m_firstNumber; const Entry& entry : entries)
        if (Handle<SceneObject>& row = m_rows[number++]; !row) row = MakeRow(entry);
}

void LogViewer::OnCreate() {
    m_hook = [viewer = Handle<LogViewer>(this)](const OptionalText& text, const OptionalText& stack,
                                                LogType type) {
        if (!viewer) return;
        // As standard error has it: the script line that caused an error of the host stays, its call stack goes.
        const std::string cause = CallStack::Strip(stack.value_or(""));
        viewer->Keep(cause.empty() ? text.value_or("") : Format("{0}\n{1}", text.value_or(""), cause), type);
    };
    EngineLog::MessageReceived += m_hook;
}

void LogViewer::Keep(std::string_view text, LogType type) {
    if (m_entries.size() == kMaxEntries) DropOldest();
    m_rowsStale = true;
    m_entries.push_back({DecodeUtf8(text.substr(0, kMaxEntryBytes)), type});
}

void LogViewer::DropOldest() {
    m_entries.pop_front();
    ++m_firstNumber;
    m_rowsStale = true;
}

void LogViewer::OpenPanel() {
    m_panel = BuiltinAssets::Load<SceneObject>("Assets/Builtin/LogViewer.prefab")->Instantiate(&Owner());
    m_rowsStale = true;
    const Handle<LogViewer> viewer = this;
    m_panel->FindChild("Clear")->GetComponent<Button>()->OnClick.AddListener([viewer] { viewer->Clear(); });
    m_panel->FindChild("Close")->GetComponent<Button>()->OnClick.AddListener(
        [viewer] { viewer->SetShown(false); });
}

Handle<SceneObject> LogViewer::MakeRow(const Entry& entry) const {
    const auto pattern = m_panel->FindChild("List/Rows/Row");
    const auto row = pattern->Instantiate(pattern->Parent());
    const auto label = row->GetComponent<Label>();
    label->SetText(entry.text);
    label->SetColor(ColorOf(entry.type));
    row->SetActive(true);
    return row;
}

}  // namespace gamehost
