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
        // (cueName) A copy of what the sheet says of that cue; nil when it has no such cue.
        .Method<&CueInfo>("GetCueInfo")
        // The name it was added under.
        .Getter<&CueSheet::Name>("Name")
        // The names of its cues, in the order of the names.
        .Getter<&CueSheet::CueNames>("CueNames");
    kit.Class<Cue>("CueSheet.CueInfo")
        // The sound file, relative to the sheet's folder; also its name in the wave bank.
        .Getter<&Cue::wave>("Wave")
        // The sound category whose volume and controls it follows; "Sound" unless the sheet says otherwise.
        .Getter<&Cue::category>("Category")
        // Its own volume, from 0 to 1, by which the source's is multiplied.
        .Getter<&Cue::volume>("Volume")
        // Whether it starts again when it ends, whatever its source says.
        .Getter<&Cue::loop>("Loop")
        // Its tempo in beats a minute; 0 when it has none and so no beats are told.
        .Getter<&Cue::bpm>("Bpm")
        // Its named moments, in the order of their times.
        .Getter<[](const Cue& cue) { return SharedCopies(cue.marks); }>("Marks");
    kit.Class<CueMark>("CueSheet.CueInfo.Mark")
        // Seconds from the start of the cue.
        .Getter<&CueMark::time>("Time")
        // What the sheet calls it.
        .Getter<&CueMark::name>("Name");

    // A looping cue passes its marks once a round. Both events come at the end of the frame in which the sound was
    // mixed; a callback that fails is logged, and the others are still told.
    kit.Class<CueSequencer>("AudioKitAtomExSequencer")
        // When a playing cue reaches one of its marks, and when a cue with marks plays to its end, with what it
        // reached.
        .Event<&CueSequencer::Reached>("Reached")
        // When a playing cue reaches one of its marks, with the mark's name.
        .Event<&CueSequencer::MarkReached>("MarkReached");
    kit.Enum<SequenceEventType>("AudioKitAtomExSequencer.EventInfo.EventType");
    kit.Class<SequenceEventInfo>("AudioKitAtomExSequencer.EventInfo")
        // The name of the cue that reached it.
        .Getter<&SequenceEventInfo::CueName>("CueName")
        // The mark's name; empty at the end.
        .Getter<&SequenceEventInfo::Name>("Name")
        // Seconds into the cue's playing, counting every round of a loop.
        .Getter<&SequenceEventInfo::Time>("Time")
        // Whether a mark or the end was reached.
        .Getter<&SequenceEventInfo::Type>("Type");
    kit.Class<CueBeatSync>("AudioKitAtomExBeatSync")
        // On each beat of a playing cue whose sheet gives its tempo, at the end of the frame in which it was
        // mixed; a callback that fails is logged.
        .Event<&CueBeatSync::Beat>("Beat");
    kit.Class<BeatSyncInfo>("AudioKitAtomExBeatSync.Info")
        // The name of the cue that is playing.
        .Getter<&BeatSyncInfo::CueName>("CueName")
        // Which beat it is, from 0 for the one at the start, counting on through every round of a loop.
        .Getter<&BeatSyncInfo::BeatIndex>("BeatIndex")
        // The cue's tempo, in beats a minute.
        .Getter<&BeatSyncInfo::Bpm>("Bpm")
        // Seconds into the cue's playing.
        .Getter<&BeatSyncInfo::Time>("Time");

    // The loaded sheets are dropped with the last root, so a reboot reads patched ones afresh.
    kit.Class<AudioRoot, Behaviour>("AudioRoot")
        // (name, path, bankPath) Loads the sheet at path in place of any of that name, its wave bank from bankPath
        // or beside it; one that cannot be loaded is logged and is an error, and changes nothing.
        .Method<&AudioRoot::AddCueSheet>("AddCueSheet", Defaults(nullptr))
        // (name) Forgets the sheet of that name; what is playing from it plays on.
        .Method<&AudioRoot::RemoveCueSheet>("RemoveCueSheet")
        // (name) The loaded sheet of that name, or nil.
        .Method<&AudioRoot::GetCueSheet>("GetCueSheet");

    kit.Class<AudioErrorHandler, Behaviour>("AudioErrorHandler")
        // The latest error of the sound system while this is the newest handler; nil until there is one. Errors
        // are logged either way.
        .Field<&AudioErrorHandler::LastError>("LastError");

    // Until settings are registered, the categories are "Music" and "Sound", with the control parameters
    // "MusicVolume" and "SoundVolume". What was set outlasts a change of the settings.
    kit.Library("SoundCategories")
        // (path) Reads the categories and their control parameters from a settings file; a missing or damaged one
        // is logged and changes nothing.
        .Method<&SoundCategories::RegisterSettings>("RegisterSettings")
        // (category, volume) Sets the volume of a category's cues, from 0 to 1; an unknown category is logged.
        .Method<&SoundCategories::SetVolume>("SetVolume")
        // (category, control, value) Sets a control parameter of a category; an unknown one is logged.
        .Method<&SoundCategories::SetControl>("SetControl")
        // (categoryId, controlId, value) Sets a control parameter of a category by their ids, from 0 in the order
        // of the settings file; an unknown one is logged.
        .Method<&SoundCategories::SetControlById>("SetControl")
        // (category) The factor by which the category's volume and controls scale its cues; 1 for one that is not
        // defined.
        .Method<&SoundCategories::Gain>("GetGain");

    kit.Class<Playback>("Playback")
        // Ends the playing for good.
        .Method<&Playback::Stop>("Stop")
        // (paused) Pauses it, or goes on; a playing that has ended stays as it is.
        .Method<&Playback::Pause>("Pause")
        // Whether it plays, was stopped, or played to its end; a paused one is still playing.
        .Getter<&Playback::Status>("Status")
        // Whether it is paused.
        .Getter<&Playback::IsPaused>("IsPaused");

    // It plays whether or not its object is active, until it is destroyed.
    kit.Class<SoundSource, Component>("SoundSource")
        // Plays the cue `CueName` of the sheet `CueSheet`; what cannot be played is logged, and its playback is
        // stopped from the start.
        .Method<&SoundSource::Play>("Play")
        // (cueName) Plays another cue of the source's sheet, beside what it already plays.
        .Method<&SoundSource::PlayCue>("Play")
        // Stops all that it plays.
        .Method<&SoundSource::Stop>("Stop")
        // (paused) Pauses all that it plays, or lets it go on.
        .Method<&SoundSource::Pause>("Pause")
        // (name, value) Sets a control parameter for what it plays, which the cue's curves turn into volume.
        .Method<&SoundSource::SetControl>("SetControl")
        // Playing while any of its playbacks plays; otherwise how the latest one ended, or stopped before the
        // first.
        .Getter<&SoundSource::Status>("Status")
        // Whether any of its playbacks is paused.
        .Getter<&SoundSource::IsPaused>("IsPaused")
        // The name of the loaded sheet that its cues come from.
        .Field<&SoundSource::CueSheet>("CueSheet")
        // The cue that `Play` plays.
        .Field<&SoundSource::CueName>("CueName")
        // From 0 to 1; what is playing follows it.
        .Field<&SoundSource::Volume>("Volume")
        // Whether the plays that follow loop; a cue that its sheet makes loop loops either way.
        .Field<&SoundSource::Loop>("Loop")
        // Asks a phone for its quickest voices; here all voices are alike.
        .Field<&SoundSource::LowLatency>("LowLatency");

    kit.Class<Mixer>("Mixer")
        // What was mixed into memory for the last frame, as interleaved stereo samples; empty while a
        // sound card plays, and before the first sound.
        .Getter<&Mixer::Samples>("Samples")
        // The largest magnitude among `Samples`; 0 when there are none.
        .Getter<&Mixer::Peak>("Peak")
        // Samples a second of the mix in memory.
        .Constant("SampleRate", Mixer::kSampleRate);

    // Headless, or without a capture device, the microphone hears the game's own mix, as a phone's microphone
    // hears its speaker.
    globals.Open("MicKit")
        .Class<Recorder>("Recorder")
        // A recorder that does not record yet.
        .Constructor<>()
        // Starts recording mono sound; false when neither a capture device nor the mix can be opened.
        .Method<&Recorder::Start>("Start")
        // Stops recording; what was heard until then can still be read.
        .Method<&Recorder::Stop>("Stop")
        // The samples heard since the last read, or since the start.
        .Method<&Recorder::Read>("Read")
        // Whether it records.
        .Getter<&Recorder::IsRecording>("IsRecording")
        // Samples a second of what it records.
        .Getter<&Recorder::SampleRate>("SampleRate");
}

}  // namespace gamehost
