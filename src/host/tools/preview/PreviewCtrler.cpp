/*
 * Lets the user browse an effect catalogue and spawn previews from it. curDatas is the stack of
 * open folders: clicks and auto play push and pop it, RefreshEffectList turns its top into
 * buttons, and UpdatePath turns the whole of it into a path. ShowEffectPreview joins that path
 * with the chosen name, loads the template and replaces the node holding the last preview. The
 * stack keeps raw pointers into CollectData, so the catalogue must stay loaded and unchanged while
 * a folder is open.
 */
#include "host/tools/preview/PreviewCtrler.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "host/tools/preview/ResourcesFolder.h"

namespace gamehost {
namespace {

constexpr std::string_view kTemplateEnding = ".prefab";
constexpr int kBlinks = 3;
constexpr float kCopyGap = 0.5f;

// Accepts an empty handle, so a scene may leave any of these objects unset.
void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void HideAll(const std::vector<Handle<SceneObject>>& buttons) {
    for (const auto& button : buttons) SetActive(button, false);
}

}  // namespace

void PreviewCtrler::OnCreate() {
    RefreshEffectList();
    WriteProfilerJson();
}

// A view into the catalogue, not a copy: pointers taken from it may be kept in curDatas. Without a
// catalogue it is empty, and the list has no entries.
std::span<const PreviewFolderData> PreviewCtrler::TopFolders() const {
    if (!CollectData) return {};
    return CollectData->EffectData;
}

// Rebuilds the list for the current folder. The order of the labels is a contract with
// onClickListButton, which gets only an index: with 2 folders and 3 effects, 0 and 1 are folders,
// 2 to 4 effects, and 5 leads back.
void PreviewCtrler::RefreshEffectList() {
    std::vector<std::string> labels;
    const PreviewFolderData* current = curDatas.empty() ? nullptr : curDatas.back();
    if (!current) {
        for (const PreviewFolderData& folder : TopFolders()) labels.push_back(folder.Name);
    } else {
        for (const PreviewFolderData& folder : current->Folders) labels.push_back(folder.Name);
        labels.insert(labels.end(), current->Effects.begin(), current->Effects.end());
        labels.emplace_back(kBackText);
    }

    // The pool only grows; buttons beyond the labels are hidden below and used again later.
    // Without a source button the list is cut to the buttons there are.
    while (buttonPool.size() < labels.size()) {
        if (!ListButtonSource) {
            EngineLog::Error("ListButtonSource == null");
            break;
        }
        SceneObject& source = ListButtonSource->Owner();
        const Handle<SceneObject> copy = source.Instantiate(source.Parent());
        buttonPool.push_back(copy->GetComponent<Button>());
    }

    for (int i = 0; i < std::ssize(buttonPool); ++i) {
        const Handle<Button>& button = buttonPool[i];
        if (!button) continue;
        // A reused button still has the listener of its former entry, which would otherwise act as
        // well.
        button->OnClick.RemoveAllListeners();
        const bool shown = i < std::ssize(labels);
        button->Owner().SetActive(shown);
        if (!shown) continue;
        if (const auto label = button->Owner().GetComponent<Label>(SceneObject::Search::AllChildren))
            label->SetText(labels[i]);
        const Handle<PreviewCtrler> self(this);
        // Only an open folder has a back entry; at the top level the last button is a plain
        // folder.
        const bool back = current && i == std::ssize(labels) - 1;
        button->OnClick.AddListener([self, i, back] {
            if (!self) return;
            if (!back) return self->onClickListButton(i);
            self->curDatas.pop_back();
            self->RefreshEffectList();
        });
    }

    // Choosing an effect clears the flag for one refresh, so its name survives that one. The
    // exchange sets it again, and the next refresh drops the name.
    if (std::exchange(clearCurAsset, true)) curAssetName.clear();
    UpdatePath();
}

void PreviewCtrler::onClickListButton(int index) {
    if (curDatas.empty()) {
        const auto top = TopFolders();
        if (index >= std::ssize(top))
            return EngineLog::Error("button index error : index = {0}, EffectData.Length = {1}", index,
                                    top.size());
        curDatas.push_back(&top[index]);
        return RefreshEffectList();
    }
    const PreviewFolderData& current = *curDatas.back();
    if (index < std::ssize(current.Folders)) {
        curDatas.push_back(&current.Folders[index]);
        return RefreshEffectList();
    }
    // The index is past the folders here, so the unsigned difference cannot wrap: with 2 folders,
    // index 3 is effect 1.
    const auto effect = index - current.Folders.size();
    if (effect >= current.Effects.size()) return;
    curAssetName = current.Effects[effect];
    EngineLog::Info("select asset {0}", curAssetName);
    clearCurAsset = false;
    RefreshEffectList();
}

// Folders "Effects" and "Fire" give "Effects/Fire/". The slash at the end lets the effect's name
// be appended directly.
void PreviewCtrler::UpdatePath() {
    curAssetPath.clear();
    for (const PreviewFolderData* folder : curDatas) curAssetPath += folder->Name + "/";
    if (PathPreview) PathPreview->SetText(curAssetPath + curAssetName);
}

// Everything that can be refused is checked before the old node is touched, so a failure leaves
// the last preview standing. A count of 0 is accepted: it removes the old preview, shows nothing
// new and returns true.
bool PreviewCtrler::ShowEffectPreview() {
    if (curAssetName.empty()) {
        EngineLog::Error("ShowEffectPreview: no asset chosen");
        return false;
    }
    const auto count = EffectCountText ? ParseNumber<int>(EffectCountText->GetText()) : std::nullopt;
    if (!count || *count < 0) {
        EngineLog::Error("count text error");
        return false;
    }
    if (*count > kMostCopies)
        EngineLog::Warning("a count of {0} is above {1}: {1} copies are shown", *count, kMostCopies);
    const int copies = std::min(*count, kMostCopies);

    std::string_view name = curAssetName;
    // PathOf adds the extension itself, so "Spark.prefab" must become "Spark" or it would be
    // looked up with a double ending.
    if (name.ends_with(kTemplateEnding)) name.remove_suffix(kTemplateEnding.size());
    const std::string key = curAssetPath + std::string(name);
    EngineLog::Info("loadPath = " + key);
    const ResourcesFolder::Loaded loaded = ResourcesFolder::LoadTemplate(key);
    if (!loaded) return false;
    EngineLog::Info("loaded {0}", loaded.Original()->ToString());

    if (EffectNode) {
        // Off and on again, so that what it started stops as it would in the game.
        for (int blink = 0; blink < kBlinks; ++blink) EffectNode->SetActive(true), EffectNode->SetActive(false);
        EffectNode->Destroy();
    }
    EffectNode = SceneObject::New("EffectNode", EffectRoot ? &EffectRoot->Owner() : nullptr);
    Transform& node = EffectNode->GetTransform();
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalRotation(kNoRotation);
    for (int i = 0; i < copies; ++i) {
        const Handle<SceneObject> copy = loaded.Copy(*EffectNode);
        copy->SetActive(true);
        // Copies hang downwards from the node: 0, -0.5, -1 and so on.
        copy->GetTransform().SetLocalPosition({0, -kCopyGap * static_cast<float>(i), 0});
        copy->GetTransform().SetLocalRotation(kNoRotation);
    }
    // The scale is set on the shared parent, so the gaps grow with the copies: at scale 2 they are
    // 1 apart.
    node.SetLocalScale(Vector3(effectScale));
    return true;
}

// A text that is no number leaves the former scale in force.
void PreviewCtrler::SetEffectScale() {
    if (!EffectScaleText) return EngineLog::Error("EffectScaleText == null");
    const auto scale = ParseNumber<float>(EffectScaleText->GetText());
    if (!scale) return EngineLog::Error("scale text error");
    effectScale = *scale;
}

void PreviewCtrler::ChangeUIActive() {
    showUI = !showUI;
    SetActive(UIRoot, showUI);
}

void PreviewCtrler::AutoPlayEffect() {
    // Two walks at once would push and pop the same folder stack.
    if (m_autoPlay.IsRunning()) m_autoPlay.Stop();
    showUI = false;
    SetActive(UIRoot, false);
    m_autoPlay = StartRoutine(AutoPlay());
}

void PreviewCtrler::StopAutoPlay() {
    m_autoPlay.Stop();
    showUI = true;
    SetActive(UIRoot, true);
    ShowAutoButtons(false);
    // The walk leaves folders open that the list does not show yet.
    RefreshEffectList();
}

void PreviewCtrler::ShowAutoButtons(bool playing) {
    SetActive(UIActive, !playing);
    SetActive(StopAuto, playing);
}

Routine PreviewCtrler::AutoPlay() {
    ShowAutoButtons(true);
    // The walk pushes folders from the top level down; one left open by the user would end up in
    // front of each path.
    curDatas.clear();
    for (const PreviewFolderData& folder : TopFolders()) co_await AutoPlayFolder(&folder);
    ShowAutoButtons(false);
    RefreshEffectList();
}

// Pushes its folder for the time of its walk and pops it at the end, so the stack is as before
// when the caller goes on. Inner folders are played before the folder's own effects.
Routine PreviewCtrler::AutoPlayFolder(const PreviewFolderData* folder) {
    curDatas.push_back(folder);
    EngineLog::Info("auto show folder {0}", folder->Name);
    for (const PreviewFolderData& inner : folder->Folders) co_await AutoPlayFolder(&inner);
    for (const std::string& effect : folder->Effects) {
        curAssetName = effect;
        EngineLog::Info("auto show {0}", effect);
        // Needed for each effect before the preview: after inner folders have been played,
        // curAssetPath still names the last of them.
        UpdatePath();
        // One that does not load is skipped at once.
        if (ShowEffectPreview()) co_await Seconds{kShowSeconds};
    }
    curDatas.pop_back();
}

void PreviewCtrler::ManuallyBootProfiler(const std::vector<Handle<SceneObject>>& buttons) {
    HideAll(buttons);
}

void PreviewCtrler::AutoBootProfiler(const std::vector<Handle<SceneObject>>& buttons) {
    HideAll(buttons);
}

void PreviewCtrler::WriteProfilerJson() {
    const json::object settings = {
        {"overview.time_line", true},      {"overview.stack_detail", 0},   {"overview.engine_api_sampling", false},
        {"overview.lua", false},           {"overview.lua_dump_step", 10}, {"overview.resources", true},
        {"overview.engine_loading", true}, {"managed_heap.dump_step", 10}, {"resources.engine_loading", false},
        {"lua.lua_dump_step", 10},
    };
    // Replaces the file at each creation. A failed write throws, and OnCreate calls this last,
    // when the list is already built.
    ReplaceFile(Folders::Persistent / kProfilerFile, ToJson(settings)).OrThrow();
}

void PreviewCtrler::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("CollectData", CollectData);
    fields("UIRoot", UIRoot);
    fields("ListButtonSource", ListButtonSource);
    fields("PathPreview", PathPreview);
    fields("EffectRoot", EffectRoot);
    fields("UIActive", UIActive);
    fields("StopAuto", StopAuto);
    fields("EffectCountText", EffectCountText);
    fields("EffectScaleText", EffectScaleText);
    fields("profiler_btns", profiler_btns);
}

// These names are how the scene's UI reaches the methods. The calls carry no arguments, so the two
// profiler entries pass on the buttons set in the scene.
void PreviewCtrler::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("ShowEffectPreview", [this] { ShowEffectPreview(); });
    methods("AutoPlayEffect", [this] { AutoPlayEffect(); });
    methods("StopAutoPlay", [this] { StopAutoPlay(); });
    methods("ChangeUIActive", [this] { ChangeUIActive(); });
    methods("SetEffectScale", [this] { SetEffectScale(); });
    methods("ManuallyBootProfiler", [this] { ManuallyBootProfiler(profiler_btns); });
    methods("AutoBootProfiler", [this] { AutoBootProfiler(profiler_btns); });
}

}  // namespace gamehost
