#pragma once

#include "base/Callback.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Plays cues by name on pooled sources. A playing source of a cue is one in the playing list whose object has the
/// cue's name; finished ones go back to the pool once a second.
class AudioManager : public Behaviour {
public:
    using SourceCallback = Callback<struct SourceCallbackKind, void(Handle<SoundSource>, bool)>;

    static constexpr int MAX_POOL_COUNT = 30;
    static constexpr std::string_view kRootTemplate = "Assets/Audio/AudioKitRoot.prefab";

    static Handle<AudioManager> Instance() { return s_instance; }
    /// Asked to load the sheet of a cue that is not in `cueTable`.
    static inline Action<OptionalText> LuaLoadSheet;

    /// The copy in the persistent data folder if there is one, else the packaged file.
    OptionalText GetAudioFilePath(const OptionalText& fileName) const;
    void RegisterSoundSettings(const std::string& settingsFile) const;

    /// The sheet added last owns a cue's name.
    Status AddCueSheet(const std::string& name, const std::string& sheetFile, const OptionalText& bankFile);
    /// Its cues stay in `cueTable`.
    void RemoveCueSheet(const std::string& name) const;
    void ProcessCueMapping(const CueSheet& sheet);
    OptionalText GetCueSheetName(const std::string& cueName) const;

    void SetMusicVolume(float volume) const;
    void SetSoundVolume(float volume) const;
    void SetCategoryVolume(std::string_view category, float volume) const;
    void SetCategoryParamControl(std::string_view category, const std::string& control, float value) const;
    void SetCategoryParamControlById(int categoryId, int controlId, float value) const;
    /// For every source, also those made later.
    void BatchSetParamControl(const std::string& control, float value);
    /// -1 when it was never set.
    float GetGlobalParamValue(std::string_view control) const;

    /// An unknown cue is logged, and ends stopped.
    std::shared_ptr<Playback> Play(const std::string& cueName, float volume = 1, bool loop = false,
                                   bool lowLatency = false);
    std::shared_ptr<Playback> PlayWith(SoundSource& source);
    // Both do nothing for a cue that is not in `cueTable`.
    void Stop(const std::string& cueName);
    void Pause(const std::string& cueName, bool sw);

    void SourceStop(SoundSource* source, bool ignored) const;
    void SourcePause(SoundSource* source, bool sw) const;
    void FindSourceAndProcess(std::string_view cueName, bool val, const SourceCallback& process) const;
    Handle<SoundSource> FindSource(std::string_view cueName) const;
    std::vector<Handle<SoundSource>> FindSourceAll(std::string_view cueName) const;

    Handle<SoundSource> TakeSource();
    void MarkPlaying(SoundSource& source);

    /// From a cue's name to its sheet's.
    std::map<std::string, std::string> cueTable;

    void OnFrame() override;

private:
    void OnCreate() override;
    void RecycleSource(const Handle<SoundSource>& source);

    static inline Handle<AudioManager> s_instance;
    Handle<SceneObject> m_poolObject;
    std::vector<Handle<SoundSource>> _sourcePool;
    std::vector<Handle<SoundSource>> _playingSource;
    ControlValues _globalParamValue;
    float _deltaTime = 0;
};

}  // namespace gamehost
