#pragma once

#include "engine/scene/Behaviour.h"
#include "host/tools/preview/EffectPreviewData.h"

namespace gamehost {

class Button;
class Label;

/// The effect browser of the preview scene: it lists the catalogue's folders and effects on copies of one button,
/// shows a number of copies of the chosen effect one under another, plays the whole catalogue in turn, and leaves
/// the outside profiler's settings in the persistent data folder.
class PreviewCtrler : public Behaviour {
public:
    static constexpr std::string_view kBackText = "<<<返回上级";
    static constexpr std::string_view kProfilerFile = "profiler-got.json";
    /// How long auto play shows each effect.
    static constexpr float kShowSeconds = 3;
    /// Copies are made in one frame, some hundreds of microseconds each: a count above this shows this many.
    static constexpr int kMostCopies = 1000;

    /// Shows `count` copies of the chosen effect, from the count label, and at most `kMostCopies`. False, with a
    /// log line, when nothing is shown.
    bool ShowEffectPreview();
    /// Hides the UI and walks the whole catalogue, depth first.
    void AutoPlayEffect();
    void StopAutoPlay();
    void ChangeUIActive();
    /// From the scale label; the next preview takes it.
    void SetEffectScale();
    static void ManuallyBootProfiler(const std::vector<Handle<SceneObject>>& buttons);
    static void AutoBootProfiler(const std::vector<Handle<SceneObject>>& buttons);
    static void WriteProfilerJson();

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

    Handle<EffectPreviewData> CollectData;
    Handle<SceneObject> UIRoot;
    Handle<Button> ListButtonSource;
    Handle<Label> PathPreview;
    Handle<Transform> EffectRoot;
    Handle<SceneObject> UIActive;
    Handle<SceneObject> StopAuto;
    Handle<Label> EffectCountText;
    Handle<Label> EffectScaleText;
    std::vector<Handle<SceneObject>> profiler_btns;

private:
    void OnCreate() override;
    void RefreshEffectList();
    void onClickListButton(int index);
    void UpdatePath();
    void ShowAutoButtons(bool playing);
    Routine AutoPlay();
    Routine AutoPlayFolder(const PreviewFolderData* folder);
    std::span<const PreviewFolderData> TopFolders() const;

    bool showUI = true;
    /// The open folders, the current one last; they live in `CollectData`.
    std::vector<const PreviewFolderData*> curDatas;
    std::vector<Handle<Button>> buttonPool;
    std::string curAssetPath;
    std::string curAssetName;
    bool clearCurAsset = true;
    float effectScale = 1;
    Handle<SceneObject> EffectNode;
    RoutineHandle m_autoPlay;
};

}  // namespace gamehost
