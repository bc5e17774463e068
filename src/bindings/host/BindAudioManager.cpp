#include "bindings/Bindings.h"
#include "host/audio/AudioManager.h"
#include "host/audio/SoundTrigger.h"

namespace gamehost {

void BindAudioManager(Module& globals) {
    globals.Class<AudioManager, Behaviour>("AudioManager")
        .HostName("Client.AudioManager")
        // (settingsFile) Loads the categories and their controls from that settings file, found as
        // `GetAudioFilePath` finds it.
        .Method<&AudioManager::RegisterSoundSettings>("RegisterSoundSettings")
        // (fileName) The copy under "Audio" in the persistent data folder if there is one, else the packaged
        // "Audio/" file; nil for nil.
        .Method<&AudioManager::GetAudioFilePath>("GetAudioFilePath")
        // (name, sheetFile, bankFile) Adds the sheet of cues under that name, its files found as
        // `GetAudioFilePath` finds them, and makes it the owner of its cues' names in `cueTable`; an error when it
        // cannot be read.
        .Method<&AudioManager::AddCueSheet>("AddCueSheet", Defaults(nullptr))
        // (name) Removes the sheet of that name; its cues stay in `cueTable`.
        .Method<&AudioManager::RemoveCueSheet>("RemoveCueSheet")
        // (volume) The volume of the music: control 0 of category 0.
        .Method<&AudioManager::SetMusicVolume>("SetMusicVolume")
        // (volume) The volume of the sounds: control 1 of category 1.
        .Method<&AudioManager::SetSoundVolume>("SetSoundVolume")
        // (category, volume) The volume of the category of that name.
        .Method<&AudioManager::SetCategoryVolume>("SetCategoryVolume")
        // (control, value) Sets the control of that name on every source, also those made later.
        .Method<&AudioManager::BatchSetParamControl>("BatchSetParamControl")
        // (category, control, value) Sets the control of that name on the category of that name.
        .Method<&AudioManager::SetCategoryParamControl>("SetCategoryParamControl")
        // (categoryId, controlId, value) Sets the control of that number on the category of that number.
        .Method<&AudioManager::SetCategoryParamControlById>("SetCategoryParamControl")
        // (cueName, volume, loop, lowLatency) Plays the cue on a free source, first asking `LuaLoadSheet` for a
        // cue not in `cueTable`; an unknown cue is logged, and its playback ends stopped.
        .Method<&AudioManager::Play>("Play", Defaults(1, false, false))
        // (source) Plays the source as it is set up, and lists it as playing.
        .Method<&AudioManager::PlayWith>("PlayWith")
        // (cueName) Stops every playing source of the cue; nothing for a cue not in `cueTable`.
        .Method<&AudioManager::Stop>("Stop")
        // (cueName, sw) Pauses (true) or resumes (false) every playing source of the cue; nothing for a cue not in
        // `cueTable`.
        .Method<&AudioManager::Pause>("Pause")
        // (source, ignored) Stops the source; nothing for nil.
        .Method<&AudioManager::SourceStop>("SourceStop")
        // (source, sw) Pauses (true) or resumes (false) the source; nothing for nil.
        .Method<&AudioManager::SourcePause>("SourcePause")
        // (cueName, val, process) Calls the function with each playing source of the cue and `val`.
        .Method<&AudioManager::FindSourceAndProcess>("FindSourceAndProcess")
        // A free source from the pool, or a new one with the controls that `BatchSetParamControl` set.
        .Method<&AudioManager::TakeSource>("TakeSource")
        // (cueName) The first playing source of the cue; nil when there is none.
        .Method<&AudioManager::FindSource>("FindSource")
        // (cue) The playing sources of the cue, those whose object has its name, in the order they started.
        .Method<[](AudioManager& self, std::string_view cue) {
            return std::make_shared<std::vector<Handle<SoundSource>>>(self.FindSourceAll(cue));
        }>("FindSourceAll")
        // (source) Switches the source's object on and lists it as playing, so that it goes back to the pool once
        // it has finished.
        .Method<&AudioManager::MarkPlaying>("MarkPlaying")
        // (sheet) Makes the sheet the owner of its cues' names in `cueTable`.
        .Method<&AudioManager::ProcessCueMapping>("ProcessCueMapping")
        // (cueName) The name of the sheet that owns the cue; nil when none does.
        .Method<&AudioManager::GetCueSheetName>("GetCueSheetName")
        // (control) The value that `BatchSetParamControl` set for the control; -1 when it was never set.
        .Method<&AudioManager::GetGlobalParamValue>("GetGlobalParamValue")
        // Called with the name of a cue not in `cueTable` before it plays, to load its sheet; nil for none.
        .Field<&AudioManager::LuaLoadSheet>("LuaLoadSheet")
        // The one created last; nil before there is one.
        .Getter<&AudioManager::Instance>("Instance")
        // From the name of each cue to that of the sheet that owns it, which the sheet added last does.
        .Getter<&AudioManager::cueTable>("cueTable")
        .NestedCallback<AudioManager::SourceCallback>("SourceCallback");

    globals
        .Class<SoundTrigger, Behaviour>("SoundTrigger")
        // (trigger, isDelay) Plays the entry, first stopping another if it says so; with `isDelay`, after its
        // delay, and not at all on an object that is inactive. An error without an `AudioManager`.
        .Method<&SoundTrigger::Play>("Play")
        // (trigger) A routine, for the caller to start, that waits for the entry's delay and then plays it.
        .Method<&SoundTrigger::PlayDelay>("PlayDelay")
        // (trigger) Stops the entry's cue at once; an error without an `AudioManager`.
        .Method<&SoundTrigger::Stop>("Stop")
        // Adds a new entry at the end of `cueTriggers` and returns it.
        .Method<&SoundTrigger::AddCueTrigger>("AddCueTrigger")
        // (idx) Removes the entry at that position from 0; an error, with nothing changed, when there is none.
        .Method<&SoundTrigger::RemoveCueTrigger>("RemoveCueTrigger")
        // (idx) Swaps the entry at that position from 0 with the one before it; an error, with nothing changed,
        // when either is not there.
        .Method<&SoundTrigger::MoveForwardCueTrigger>("MoveForwardCueTrigger")
        // (idx) Swaps the entry at that position from 0 with the one after it; an error, with nothing changed,
        // when either is not there.
        .Method<&SoundTrigger::MoveBackwardCueTrigger>("MoveBackwardCueTrigger")
        // Not read; true by default.
        .Field<&SoundTrigger::showSoundTrigger>("showSoundTrigger")
        // The entries, played or stopped in order at their moments, each changed in place by a script that holds
        // it.
        .Field<&SoundTrigger::cueTriggers>("cueTriggers");
    globals.Enum<SoundTrigger::PlayType>("SoundTrigger.PlayType");
    globals
        .Class<SoundTrigger::CueTrigger>("SoundTrigger.CueTrigger")
        // An entry of type `PLAY_ON_ENABLE` without a cue, at full volume and without delay.
        .Constructor<>()
        // The moment, and whether the cue then plays or stops.
        .Field<&SoundTrigger::CueTrigger::type>("type")
        // The name of the cue.
        .Field<&SoundTrigger::CueTrigger::cueName>("cueName")
        // Whether playing first stops `stopCueName`, or without one `cueName`.
        .Field<&SoundTrigger::CueTrigger::stopFirst>("stopFirst")
        // The cue that `stopFirst` stops; empty stops `cueName`.
        .Field<&SoundTrigger::CueTrigger::stopCueName>("stopCueName")
        // Not read.
        .Field<&SoundTrigger::CueTrigger::option>("option")
        // The volume, 1 by default.
        .Field<&SoundTrigger::CueTrigger::soundVolume>("soundVolume")
        // Seconds from the moment to the sound.
        .Field<&SoundTrigger::CueTrigger::delayTime>("delayTime")
        // Whether the sound must start with low latency.
        .Field<&SoundTrigger::CueTrigger::lowLatency>("lowLatency");
}

}  // namespace gamehost
