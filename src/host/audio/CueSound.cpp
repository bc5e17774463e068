/*
 * Plays a configured sound through the one `AudioManager`, first stopping another cue if asked.
 * Delays are left to the components that own the entry.
 */
#include "host/audio/CueSound.h"

#include "base/Error.h"
#include "host/audio/AudioManager.h"

namespace gamehost {
namespace {

AudioManager& Manager() {
    const auto manager = AudioManager::Instance();
    if (!manager) throw Error("there is no AudioManager");
    return *manager;
}

}  // namespace

void CueSound::PlayNow() const {
    AudioManager& manager = Manager();
    // With `cueName` "b" and `stopCueName` "a", "a" stops and "b" starts; with `stopCueName`
    // empty, "b" itself is restarted.
    if (stopFirst) manager.Stop(stopCueName.empty() ? cueName : stopCueName);
    manager.Play(cueName, soundVolume, false, lowLatency);
}

void CueSound::DescribeSound(Fields& fields) {
    fields("cueName", cueName);
    fields("stopFirst", stopFirst);
    fields("stopCueName", stopCueName);
    fields("option", option);
    fields("soundVolume", soundVolume);
    fields("delayTime", delayTime);
    fields("lowLatency", lowLatency);
}

void StopCue(const std::string& cue) {
    Manager().Stop(cue);
}

}  // namespace gamehost
