/*
 * Plays named cues on sound sources that are reused through a pool. `cueTable` tells which sheet
 * holds a cue. `Play` takes an idle or new source, sets it up and puts it in the playing list,
 * where the calls that stop, pause or find a cue look it up by its object's name. `OnFrame`
 * regularly moves sources that are no longer playing back to the pool. Global control values are
 * remembered so that sources made later get them too.
 */
#include "host/audio/AudioManager.h"

#include <algorithm>
#include <ranges>

#include "base/Files.h"
#include "engine/audio/AudioErrorHandler.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/SoundCategories.h"
#include "engine/core/Folders.h"
#include "engine/core/Time.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {
namespace {

// In seconds, compared with the time that `OnFrame` adds up.
constexpr float kRecycleInterval = 1;

}  // namespace

void AudioManager::OnCreate() {
    s_instance = this;
    auto root = PResourceManager::LoadObject(kRootTemplate).As<SceneObject>();
    // A missing template is not fatal: an empty object takes its place and gets the same
    // `AudioRoot` component.
    if (!root) {
        EngineLog::Error("Cannot load {0}: the sound system gets an empty root", kRootTemplate);
        root = SceneObject::New("AudioKitRoot");
    }
    root->AddComponent<AudioRoot>();
    SceneObject::New("AudioKitErrorHandler")->AddComponent<AudioErrorHandler>();
    m_poolObject = SceneObject::New("AudioPool");
}

// Files and sheets

OptionalText AudioManager::GetAudioFilePath(const OptionalText& fileName) const {
    // Null comes back as null, which lets an optional bank pass straight through. For "a.bin" the
    // result is the full path of the persistent copy if that exists, else "Audio/a.bin".
    if (!fileName) return std::nullopt;
    std::string patch = Format("{0}/Audio/{1}", Folders::Persistent, fileName);
    if (!FileExists(patch)) return "Audio/" + *fileName;
    EngineLog::Info("Found audio patch @ {0}", patch);
    return patch;
}

void AudioManager::RegisterSoundSettings(const std::string& settingsFile) const {
    // The dereference relies on `GetAudioFilePath` returning a value for every name that is not
    // null.
    SoundCategories::RegisterSettings(*GetAudioFilePath(settingsFile));
}

Status AudioManager::AddCueSheet(const std::string& name, const std::string& sheetFile,
                                 const OptionalText& bankFile) {
    const auto sheet = AudioRoot::AddCueSheet(name, *GetAudioFilePath(sheetFile), GetAudioFilePath(bankFile));
    // A sheet that fails to load leaves `cueTable` unchanged.
    if (!sheet) return Failure{sheet.Reason()};
    ProcessCueMapping(**sheet);
    return {};
}

void AudioManager::RemoveCueSheet(const std::string& name) const {
    AudioRoot::RemoveCueSheet(name);
}

void AudioManager::ProcessCueMapping(const CueSheet& sheet) {
    for (const std::string& cueName : sheet.CueNames()) cueTable[cueName] = sheet.Name();
}

OptionalText AudioManager::GetCueSheetName(const std::string& cueName) const {
    const auto entry = cueTable.find(cueName);
    // A cue mapped to an empty sheet name counts as unknown.
    return entry == cueTable.end() || entry->second.empty() ? std::nullopt : OptionalText(entry->second);
}

// Volumes

void AudioManager::SetMusicVolume(float volume) const {
    SetCategoryParamControlById(0, 0, volume);
}

void AudioManager::SetSoundVolume(float volume) const {
    SetCategoryParamControlById(1, 1, volume);
}

void AudioManager::SetCategoryVolume(std::string_view category, float volume) const {
    SoundCategories::SetVolume(category, volume);
}

void AudioManager::SetCategoryParamControl(std::string_view category, const std::string& control,
                                           float value) const {
    SoundCategories::SetControl(category, control, value);
}

void AudioManager::SetCategoryParamControlById(int categoryId, int controlId, float value) const {
    SoundCategories::SetControlById(categoryId, controlId, value);
}

void AudioManager::BatchSetParamControl(const std::string& control, float value) {
    _globalParamValue[control] = value;
    // Idle sources are updated as well, because `TakeSource` applies the stored values only to
    // sources it creates.
    for (const auto* sources : {&_sourcePool, &_playingSource})
        for (const auto& source : *sources)
            if (source) source->SetControl(control, value);
}

float AudioManager::GetGlobalParamValue(std::string_view control) const {
    const auto value = _globalParamValue.find(control);
    // A control that was really set to -1 cannot be told from one that was never set.
    return value == _globalParamValue.end() ? -1 : value->second;
}

// Playing

std::shared_ptr<Playback> AudioManager::Play(const std::string& cueName, float volume, bool loop,
                                             bool lowLatency) {
    // The handler gets its chance before the source is set up. The sheet is looked up again below,
    // so a cue the handler has mapped by the time it returns plays in this same call; otherwise
    // the source gets `kNoSheet`.
    if (!GetCueSheetName(cueName) && LuaLoadSheet) {
        EngineLog::Info("lua load sheet {0}", cueName);
        LuaLoadSheet(cueName);
    }
    SoundSource& source = *TakeSource();
    // The object's name is what `FindSourceAll` compares, so without this line `Stop` and `Pause`
    // would not find the source.
    source.SetName(cueName);
    source.Volume = volume;
    source.Loop = loop;
    source.LowLatency = lowLatency;
    source.CueSheet = GetCueSheetName(cueName).value_or(std::string(SoundSource::kNoSheet));
    source.CueName = cueName;
    return PlayWith(source);
}

std::shared_ptr<Playback> AudioManager::PlayWith(SoundSource& source) {
    auto playback = source.Play();
    // The source is listed whatever came of the play. One that did not start is collected by a
    // later sweep in `OnFrame`.
    MarkPlaying(source);
    return playback;
}

void AudioManager::Stop(const std::string& cueName) {
    if (!GetCueSheetName(cueName)) return;
    // Works on a copied list. Stopped sources stay in the playing list until the next sweep.
    for (const auto& source : FindSourceAll(cueName)) SourceStop(source.Get(), true);
}

void AudioManager::Pause(const std::string& cueName, bool sw) {
    if (!GetCueSheetName(cueName)) return;
    for (const auto& source : FindSourceAll(cueName)) SourcePause(source.Get(), sw);
}

void AudioManager::SourceStop(SoundSource* source, bool /*ignored*/) const {
    if (source) source->Stop();
}

void AudioManager::SourcePause(SoundSource* source, bool sw) const {
    if (source) source->Pause(sw);
}

void AudioManager::FindSourceAndProcess(std::string_view cueName, bool val, const SourceCallback& process) const {
    for (const auto& source : FindSourceAll(cueName))
        if (source) process(source, val);
}

Handle<SoundSource> AudioManager::FindSource(std::string_view cueName) const {
    const auto sources = FindSourceAll(cueName);
    // The front is the source that entered the playing list earliest, as new ones are appended and
    // removal keeps the order.
    return sources.empty() ? nullptr : sources.front();
}

std::vector<Handle<SoundSource>> AudioManager::FindSourceAll(std::string_view cueName) const {
    std::vector<Handle<SoundSource>> sources;
    for (const auto& source : _playingSource)
        if (source && source->Name() == cueName) sources.push_back(source);
    return sources;
}

// The pool

Handle<SoundSource> AudioManager::TakeSource() {
    // Handles of destroyed sources are dropped first, so that the one taken from the back is live.
    std::erase(_sourcePool, Handle<SoundSource>());
    if (!_sourcePool.empty()) {
        Handle<SoundSource> idle = _sourcePool.back();
        _sourcePool.pop_back();
        return idle;
    }
    // The new source is in neither list yet; it is tracked once `MarkPlaying` is called for it.
    auto source = SceneObject::New("TempAudioKitSource", m_poolObject.Get())->AddComponent<SoundSource>();
    for (const auto& [control, value] : _globalParamValue) source->SetControl(control, value);
    return source;
}

void AudioManager::MarkPlaying(SoundSource& source) {
    // Undoes the deactivation that `RecycleSource` applies to idle sources.
    source.Owner().SetActive(true);
    _playingSource.emplace_back(source);
}

void AudioManager::OnFrame() {
    _deltaTime += Time::Delta();
    if (_deltaTime < kRecycleInterval) return;
    // The remainder is dropped: steps of 0.4 s reach 1.2 on the third frame, which sweeps and
    // starts again from 0.
    _deltaTime = 0;

    const auto hasFinished = [](const auto& source) {
        return !source || source->Status() != SoundStatus::Playing;
    };
    std::vector<Handle<SoundSource>> finished;
    // Taken in reverse because the pool is used from its back. If A, B and C have finished in list
    // order, they are pooled as C, B, A, and the next `TakeSource` returns A.
    std::ranges::copy_if(std::views::reverse(_playingSource), std::back_inserter(finished), hasFinished);
    // The playing list is settled before any source is recycled, so recycling does not happen
    // while that list is being walked.
    std::erase_if(_playingSource, hasFinished);
    for (const auto& source : finished)
        if (source) RecycleSource(source);
}

void AudioManager::RecycleSource(const Handle<SoundSource>& source) {
    // A source passed to `PlayWith` twice is in the playing list twice, and its second entry ends
    // here instead of being pooled again.
    if (std::ranges::count(_sourcePool, source) > 0) return EngineLog::Info("The pool has contains same ob");
    // With 30 idle sources in the pool, the next one is destroyed with its object.
    if (std::ssize(_sourcePool) >= MAX_POOL_COUNT) return source->Owner().Destroy();

    source->SetName("Idle");
    // `Volume` and `Loop` keep their last values. `Play` sets them again, but a caller that uses
    // `TakeSource` directly has to do so itself.
    source->CueName.clear();
    source->CueSheet.clear();
    source->LowLatency = false;
    _sourcePool.push_back(source);
    source->Owner().SetActive(false);
}

}  // namespace gamehost
