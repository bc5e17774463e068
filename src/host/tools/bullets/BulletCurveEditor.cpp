/*
 * Samples a moving object on physics steps and turns the samples into two smoothed curves.
 * `StartRecord` fixes the axes and the start time, `OnPhysicsStep` calls `Sample` while the state
 * is RECORDING, and `StopRecord` passes through SAVING, where `SaveCurves` runs `ProcessSamples`
 * on both sample lists, and back to IDLE. The finished curves stay in `moveCurve` and
 * `offsetCurve` until `WriteCurve` hands one to the scene's container.
 */
#include "host/tools/bullets/BulletCurveEditor.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/geometric.hpp>

#include "base/Enum.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Methods.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "host/effects/CurveContainer.h"

namespace gamehost {
namespace {

// Distance from `stop`, in scene units, under which `autoStop` ends the recording.
constexpr float kNearStop = 0.01f;

void Dump(const Curve& curve, std::string_view format) {
    for (const Curve::Key& key : curve.Keys()) EngineLog::Info(format, key.time, key.value);
}

}  // namespace

void BulletCurveEditor::CurveInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("curve", curve);
}

// A running sum makes this one pass. With window 2, times 0 to 4 and values 0, 3, 6, 9, 12, key 0
// stays 0, key 2 becomes (0+3+6)/3 = 3 and key 4 becomes (6+9+12)/3 = 9, at times 0, 0.5 and 1.
Curve BulletCurveEditor::ProcessSamples(const Curve& samples, int window) {
    const std::vector<Curve::Key>& keys = samples.Keys();
    if (keys.empty()) return {};
    // A window shorter than one step would average nothing and keep every key.
    const int n = std::max(window, 1);
    const float last = keys.back().time;
    std::vector<Curve::Key> kept;
    double sum = 0;
    for (int j = 0; j < std::ssize(keys); ++j) {
        sum += keys[j].value;
        // Drops the key that has just left the window, so `sum` covers `n + 1` values: key j and
        // the `n` before it.
        if (j > n) sum -= keys[j - n - 1].value;
        if (j % n != 0) continue;
        // Of the keys that get this far, only key 0 has j below `n`; it has no full window behind
        // it and keeps its own value.
        Curve::Key key =
            j < n ? keys[j] : Curve::Key{.time = keys[j].time, .value = static_cast<float>(sum / (n + 1))};
        // Samples that all sit at time 0 would otherwise divide by zero.
        key.time = last > 0 ? key.time / last : 0;
        kept.push_back(key);
    }
    return Curve(std::move(kept));
}

void BulletCurveEditor::StartRecord() {
    if (state != EditorState::IDLE) return EngineLog::Info("当前录制状态为{0}，无法开始", EnumName(state));
    if (!start || !stop) return EngineLog::Info("未指定起点/终点");
    if (!bullet) return EngineLog::Info("子弹不存在");
    bullet->GetTransform().SetPosition(start->Position());
    const Vector3 line = stop->Position() - start->Position();
    // Points that nearly coincide give no direction, and normalising a zero vector would yield
    // NaN. With a zero direction both curves record 0.
    m_Direction = glm::length(line) > 1e-5f ? glm::normalize(line) : Vector3(0);
    // The side axis is perpendicular to the line and to z: a line along +x gives (0, -1, 0), so
    // drifting towards -y counts as a positive offset.
    m_BiDirection = glm::cross(m_Direction, Vector3(0, 0, 1));
    m_SampleMove.clear();
    m_SampleOffset.clear();
    m_StartTime = Time::UnscaledNow();
    state = EditorState::RECORDING;
    EngineLog::Info("开始录制曲线");
}

void BulletCurveEditor::StopRecord() {
    if (state != EditorState::RECORDING) return;
    EngineLog::Info("停止录制");
    state = EditorState::SAVING;
    SaveCurves();
    state = EditorState::IDLE;
}

// The raw samples stay until the next `StartRecord`, so calling this again after changing
// `interval` smooths the same flight afresh and replaces both curves.
void BulletCurveEditor::SaveCurves() {
    EngineLog::Info("预处理曲线");
    // An interval of the scene's may be any number: the window is whole steps, none for NaN.
    const double steps = std::isnan(interval) ? 0 : interval / Time::kPhysicsStep;
    // The cast drops the fraction, so 7.5 steps give 7. Clamping comes first because converting a
    // double outside the range of int is undefined; a negative interval becomes 0, which
    // `ProcessSamples` raises to 1.
    const auto window = static_cast<int>(std::clamp(steps, 0.0, static_cast<double>(INT_MAX)));
    moveCurve.curve = ProcessSamples(Curve(m_SampleMove), window);
    offsetCurve.curve = ProcessSamples(Curve(m_SampleOffset), window);
    EngineLog::Info("预处理曲线完成，点击曲线继续编辑");
}

// The curve is filed under `ci.name`, the text set in the scene, not under the member's name.
// Without a container the call does nothing.
void BulletCurveEditor::WriteCurve(const CurveInfo& ci) {
    if (!CurveContainer::Instance) return;
    CurveContainer::Instance->ApplyCurve(ci.name, ci.curve);
    EngineLog::Info("缓存曲线{0}到场景中的CurveContainer", ci.name);
}

void BulletCurveEditor::DumpMoveCurve() const {
    Dump(moveCurve.curve, "t = {0}, mc = {1}");
}

void BulletCurveEditor::DumpOffsetCurve() const {
    Dump(offsetCurve.curve, "t = {0}, oc = {1}");
}

void BulletCurveEditor::OnFrame() {
    if (!Input::GetKeyDown(KeyCode::Space)) return;
    EngineLog::Info(EnumName(state));
    if (state == EditorState::RECORDING) {
        StopRecord();
    } else if (state == EditorState::IDLE) {
        StartRecord();
    }
}

void BulletCurveEditor::OnPhysicsStep() {
    if (state != EditorState::RECORDING) return;
    if (!bullet || !start || !stop) return;
    if (autoStop && glm::distance(bullet->GetTransform().Position(), stop->Position()) < kNearStop) {
        EngineLog::Info("已在终点附近，自动停止录制");
        // Snapping before the last sample makes the move curve end on the full length of the line
        // and the offset curve on 0, up to rounding.
        bullet->GetTransform().SetPosition(stop->Position());
        Sample();
        return StopRecord();
    }
    Sample();
}

// Needs `bullet` and `start` to be set, which `OnPhysicsStep` checks. With start (0, 0, 0), stop
// (10, 0, 0) and the bullet at (4, -1, 0), it stores a move of 4 and an offset of 1.
void BulletCurveEditor::Sample() {
    const auto time = static_cast<float>(Time::UnscaledNow() - m_StartTime);
    const Vector3 moved = bullet->GetTransform().Position() - start->Position();
    m_SampleMove.push_back({.time = time, .value = glm::dot(moved, m_Direction)});
    m_SampleOffset.push_back({.time = time, .value = glm::dot(moved, m_BiDirection)});
}

void BulletCurveEditor::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("moveCurve", moveCurve);
    fields("offsetCurve", offsetCurve);
    fields("bullet", bullet);
    fields("start", start);
    fields("stop", stop);
    fields("autoStop", autoStop);
    fields("interval", interval);
    fields("state", state);
}

void BulletCurveEditor::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("StartRecord", [this] { StartRecord(); });
    methods("StopRecord", [this] { StopRecord(); });
    methods("SaveCurves", [this] { SaveCurves(); });
    // The argument picks one of the two members by its field name; other texts throw.
    methods("WriteCurve", [this](const std::string& which) {
        if (which == "moveCurve") return WriteCurve(moveCurve);
        if (which == "offsetCurve") return WriteCurve(offsetCurve);
        throw Error("WriteCurve takes \"moveCurve\" or \"offsetCurve\", not {0}", Quoted(which));
    });
    methods("WriteAsset", [this] { WriteAsset(); });
    methods("DumpMoveCurve", [this] { DumpMoveCurve(); });
    methods("DumpOffsetCurve", [this] { DumpOffsetCurve(); });
}

}  // namespace gamehost
