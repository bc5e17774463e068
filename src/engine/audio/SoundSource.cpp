/*
 * Keeps the playbacks that a source has started and answers for them as a group. PlayCue adds to
 * the list and drops the ended ones, Stop empties it, and the queries scan it.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>

#include "engine/scene/Methods.h"

namespace gamehost {
namespace {

bool IsPlaying(const std::shared_ptr<Playback>& playback) {
    return playback->Status() == SoundStatus::Playing;
}

}  // namespace

std::shared_ptr<Playback> SoundSource::PlayCue(const std::string& cueName) {
    auto playback = Playback::Start(*this, CueSheet, cueName);
    // Runs before the new playback is added, so that one which could not start stays in the list
    // and Status can report it.
    std::erase_if(m_playbacks, std::not_fn(IsPlaying));
    return m_playbacks.emplace_back(std::move(playback));
}

void SoundSource::Stop() {
    // The member is already empty when the first playback stops, so the loop walks a list that
    // nothing else changes.
    for (const auto& playback : std::exchange(m_playbacks, {})) playback->Stop();
}

void SoundSource::Pause(bool paused) {
    for (const auto playbacks = m_playbacks; const auto& playback : playbacks) playback->Pause(paused);
}

SoundStatus SoundSource::Status() const {
    if (std::ranges::any_of(m_playbacks, IsPlaying)) return SoundStatus::Playing;
    return m_playbacks.empty() ? SoundStatus::Stopped : m_playbacks.back()->Status();
}

bool SoundSource::IsPaused() const {
    return std::ranges::any_of(m_playbacks, &Playback::IsPaused);
}

void SoundSource::Describe(Fields& fields) {
    fields("CueSheet", CueSheet);
    fields("CueName", CueName);
    fields("Volume", Volume);
    fields("Loop", Loop);
    fields("LowLatency", LowLatency);
}

void SoundSource::ListMethods(Methods& methods) {
    methods("Play", [this] { Play(); });
    methods("Stop", [this] { Stop(); });
}

}  // namespace gamehost
