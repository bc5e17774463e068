#include "bindings/Bindings.h"
#include "engine/audio/AudioErrorHandler.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Recorder.h"
#include "engine/audio/SoundCategories.h"
#include "engine/audio/SoundSource.h"

namespace gamehost {

void BindAudio(Module& globals) {
    const Module kit = globals.Open("AudioKit");
    kit.Enum<SoundStatus>("SoundStatus");

    kit.Class<CueSheet>("CueSheet").Getter<&CueSheet::Name>("Name").Getter<&CueSheet::CueNames>("CueNames");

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

    kit.Library("Mixer").Getter<&Mixer::Samples>("Samples").Getter<&Mixer::Peak>("Peak").Constant(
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
