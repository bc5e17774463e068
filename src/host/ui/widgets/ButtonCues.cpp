#include "host/ui/widgets/ButtonCues.h"

#include "engine/scene/Methods.h"

namespace gamehost {
namespace {

void PlayNow(const CueEffect& cue) {
    const std::string name = cue.cueName.value_or("");
    if (cue.stopFirst) ButtonCues::StopStep(cue.stopCueName.value_or("").empty() ? name : *cue.stopCueName);
    ButtonCues::PlayStep(name, cue.soundVolume, cue.lowLatency);
}

Routine PlayLater(std::shared_ptr<const CueEffect> cue) {
    co_await Seconds{cue->delayTime};
    PlayNow(*cue);
}

}  // namespace

void CueEffect::Describe(Fields& fields) {
    fields("type", type);
    fields("cueName", cueName);
    fields("stopFirst", stopFirst);
    fields("stopCueName", stopCueName);
    fields("option", option);
    fields("soundVolume", soundVolume);
    fields("delayTime", delayTime);
    fields("lowLatency", lowLatency);
}

void ButtonCues::Play(CueEffect& cueEffect, bool isDelay) {
    if (isDelay && cueEffect.delayTime > 0) {
        m_self.StartRoutine(PlayDelay(cueEffect));
        return;
    }
    PlayNow(cueEffect);
}

Routine ButtonCues::PlayDelay(CueEffect& cueEffect) {
    return PlayLater(cueEffect.shared_from_this());
}

std::shared_ptr<CueEffect> ButtonCues::AddCueEffect() {
    return cueEffects.emplace_back(std::make_shared<CueEffect>());
}

void ButtonCues::RemoveCueEffect(int idx) {
    CheckIndex(idx);
    cueEffects.erase(cueEffects.begin() + idx);
}

void ButtonCues::PlayAll(CueType type) {
    for (const auto& cue : std::vector(cueEffects))
        if (cue && cue->type == type && !cue->cueName.value_or("").empty()) Play(*cue, true);
}

void ButtonCues::DescribeCues(Fields& fields) {
    fields("showCueEffect", showCueEffect);
    fields("cueEffects", cueEffects);
}

void ButtonCues::ListCueMethods(Methods& methods) {
    methods("OnButtonDown", [this] { OnButtonDown(); });
    methods("OnButtonUp", [this] { OnButtonUp(); });
}

void ButtonCues::CheckIndex(std::int64_t index) const {
    if (index < 0 || index >= std::ssize(cueEffects)) throw Error("{0} has no cue {1}", m_self, index);
}

void ButtonCues::SwapCues(std::int64_t a, std::int64_t b) {
    CheckIndex(a);
    CheckIndex(b);
    std::swap(cueEffects[a], cueEffects[b]);
}

}  // namespace gamehost
