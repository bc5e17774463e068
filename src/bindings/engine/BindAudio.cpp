#include "bindings/Bindings.h"
#include "engine/audio/AudioErrorHandler.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/CueBeatSync.h"
#include "engine/audio/CueSequencer.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Recorder.h"
#include "engine/audio/SoundCategories.h"
#include "engine/audio/SoundSource.h"

namespace gamehost {
namespace {

std::shared_ptr<Cue> CueInfo(const CueSheet& sheet, const std::string& cueName) {
    const Cue* cue = sheet.Find(cueName);
    return cue ? std::make_shared<Cue>(*cue) : nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> SharedCopies(const std::vector<T>& items) {
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(items.size());
    for (const T& item : items) copies.push_back(std::make_shared<T>(item));
    return copies;
}

}  // namespace

void BindAudio(Module& globals) {
    const Module kit = globals.Open("AudioKit");
    kit.Enum<SoundStatus>("SoundStatus");

    kit.Class<CueSheet>("CueSheet")
        .Method<&CueInfo>("GetCueInfo")
        .Getter<&CueSheet::Name>("Name")
        .Getter<&CueSheet::CueNames>("CueNames");
    kit.Class<Cue>("CueSheet.CueInfo")
        .Getter<&Cue::wave>("Wave")
        .Getter<&Cue::category>("Category")
        .Getter<&Cue::volume>("Volume")
        .Getter<&Cue::loop>("Loop")
        .Getter<&Cue::bpm>("Bpm")
        .Getter<[](const Cue& cue) { return SharedCopies(cue.marks); }>("Marks");
    kit.Class<CueMark>("CueSheet.CueInfo.Mark").Getter<&CueMark::time>("Time").Getter<&CueMark::name>("Name");

    kit.Class<CueSequencer>("AudioKitAtomExSequencer")
        .Event<&CueSequencer::Reached>("Reached")
        .Event<&CueSequencer::MarkReached>("MarkReached");
    kit.Enum<SequenceEventType>("AudioKitAtomExSequencer.EventInfo.EventType");
    kit.Class<SequenceEventInfo>("AudioKitAtomExSequencer.EventInfo")
        .Getter<&SequenceEventInfo::CueName>("CueName")
        .Getter<&SequenceEventInfo::Name>("Name")
        .Getter<&SequenceEventInfo::Time>("Time")
        .Getter<&SequenceEventInfo::Type>("Type");
    kit.Class<CueBeatSync>("AudioKitAtomExBeatSync").Event<&CueBeatSync::Beat>("Beat");
    kit.Class<BeatSyncInfo>("AudioKitAtomExBeatSync.Info")
        .Getter<&BeatSyncInfo::CueName>("CueName")
        .Getter<&BeatSyncInfo::BeatIndex>("BeatIndex")
        .Getter<&BeatSyncInfo::Bpm>("Bpm")
        .Getter<&BeatSyncInfo::Time>("Time");

    kit.Class<AudioRoot, Behaviour>("AudioRoot")
        .Method<&AudioRoot::AddCueSheet>("AddCueSheet", Defaults(nullptr))
        .Method<&AudioRoot::RemoveCueSheet>("RemoveCueSheet")
        .Method<&AudioRoot::GetCueSheet>("GetCueSheet");

    kit.Class<AudioErrorHandler, Behaviour>("AudioErrorHandler").Field<&AudioErrorHandler::LastError>("LastError");

    kit.Library("SoundCategories")
        .Method<&SoundCategories::RegisterSettings>("RegisterSettings")
        .Method<&SoundCategories::SetVolume>("SetVolume")
        .Method<&SoundCategories::SetControl>("SetControl")
        .Method<&SoundCategories::SetControlById>("SetControl")
        .Method<&SoundCategories::Gain>("GetGain");

    kit.Class<Playback>("Playback")
        .Method<&Playback::Stop>("Stop")
        .Method<&Playback::Pause>("Pause")
        .Getter<&Playback::Status>("Status")
        .Getter<&Playback::IsPaused>("IsPaused");

    kit.Class<SoundSource, Component>("SoundSource")
        .Method<&SoundSource::Play>("Play")
        .Method<&SoundSource::PlayCue>("Play")
        .Method<&SoundSource::Stop>("Stop")
        .Method<&SoundSource::Pause>("Pause")
        .Method<&SoundSource::SetControl>("SetControl")
        .Getter<&SoundSource::Status>("Status")
        .Getter<&SoundSource::IsPaused>("IsPaused")
        .Field<&SoundSource::CueSheet>("CueSheet")
        .Field<&SoundSource::CueName>("CueName")
        .Field<&SoundSource::Volume>("Volume")
        .Field<&SoundSource::Loop>("Loop")
        .Field<&SoundSource::LowLatency>("LowLatency");

    kit.Class<Mixer>("Mixer").Getter<&Mixer::Samples>("Samples").Getter<&Mixer::Peak>("Peak").Constant(
        "SampleRate", Mixer::kSampleRate);

    globals.Open("MicKit")
        .Class<Recorder>("Recorder")
        .Constructor<>()
        .Method<&Recorder::Start>("Start")
        .Method<&Recorder::Stop>("Stop")
        .Method<&Recorder::Read>("Read")
        .Getter<&Recorder::IsRecording>("IsRecording")
        .Getter<&Recorder::SampleRate>("SampleRate");
}

}  // namespace gamehost
