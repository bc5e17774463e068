#include "bindings/Bindings.h"
#include "host/audio/AudioManager.h"
#include "host/audio/SoundTrigger.h"

namespace gamehost {

void BindAudioManager(Module& globals) {
    globals.Class<AudioManager, Behaviour>("AudioManager")
        .HostName("Client.AudioManager")
        .Method<&AudioManager::RegisterSoundSettings>("RegisterSoundSettings")
        .Method<&AudioManager::GetAudioFilePath>("GetAudioFilePath")
        .Method<&AudioManager::AddCueSheet>("AddCueSheet", Defaults(nullptr))
        .Method<&AudioManager::RemoveCueSheet>("RemoveCueSheet")
        .Method<&AudioManager::SetMusicVolume>("SetMusicVolume")
        .Method<&AudioManager::SetSoundVolume>("SetSoundVolume")
        .Method<&AudioManager::SetCategoryVolume>("SetCategoryVolume")
        .Method<&AudioManager::BatchSetParamControl>("BatchSetParamControl")
        .Method<&AudioManager::SetCategoryParamControl>("SetCategoryParamControl")
        .Method<&AudioManager::SetCategoryParamControlById>("SetCategoryParamControl")
        .Method<&AudioManager::Play>("Play", Defaults(1, false, false))
        .Method<&AudioManager::PlayWith>("PlayWith")
        .Method<&AudioManager::Stop>("Stop")
        .Method<&AudioManager::Pause>("Pause")
        .Method<&AudioManager::SourceStop>("SourceStop")
        .Method<&AudioManager::SourcePause>("SourcePause")
        .Method<&AudioManager::FindSourceAndProcess>("FindSourceAndProcess")
        .Method<&AudioManager::TakeSource>("TakeSource")
        .Method<&AudioManager::FindSource>("FindSource")
        .Method<[](AudioManager& self, std::string_view cue) {
            return std::make_shared<std::vector<Handle<SoundSource>>>(self.FindSourceAll(cue));
        }>("FindSourceAll")
        .Method<&AudioManager::MarkPlaying>("MarkPlaying")
        .Method<&AudioManager::ProcessCueMapping>("ProcessCueMapping")
        .Method<&AudioManager::GetCueSheetName>("GetCueSheetName")
        .Method<&AudioManager::GetGlobalParamValue>("GetGlobalParamValue")
        .Field<&AudioManager::LuaLoadSheet>("LuaLoadSheet")
        .Getter<&AudioManager::Instance>("Instance")
        .Getter<&AudioManager::cueTable>("cueTable")
        .NestedCallback<AudioManager::SourceCallback>("SourceCallback");

    globals.Class<SoundTrigger, Behaviour>("SoundTrigger")
        .Method<&SoundTrigger::Play>("Play")
        .Method<&SoundTrigger::PlayDelay>("PlayDelay")
        .Method<&SoundTrigger::Stop>("Stop")
        .Method<&SoundTrigger::AddCueTrigger>("AddCueTrigger")
        .Method<&SoundTrigger::RemoveCueTrigger>("RemoveCueTrigger")
        .Method<&SoundTrigger::MoveForwardCueTrigger>("MoveForwardCueTrigger")
        .Method<&SoundTrigger::MoveBackwardCueTrigger>("MoveBackwardCueTrigger")
        .Field<&SoundTrigger::showSoundTrigger>("showSoundTrigger")
        .Field<&SoundTrigger::cueTriggers>("cueTriggers");
    globals.Enum<SoundTrigger::PlayType>("SoundTrigger.PlayType");
    globals.Class<SoundTrigger::CueTrigger>("SoundTrigger.CueTrigger")
        .Constructor<>()
        .Field<&SoundTrigger::CueTrigger::type>("type")
        .Field<&SoundTrigger::CueTrigger::cueName>("cueName")
        .Field<&SoundTrigger::CueTrigger::stopFirst>("stopFirst")
        .Field<&SoundTrigger::CueTrigger::stopCueName>("stopCueName")
        .Field<&SoundTrigger::CueTrigger::option>("option")
        .Field<&SoundTrigger::CueTrigger::soundVolume>("soundVolume")
        .Field<&SoundTrigger::CueTrigger::delayTime>("delayTime")
        .Field<&SoundTrigger::CueTrigger::lowLatency>("lowLatency");
}

}  // namespace gamehost
