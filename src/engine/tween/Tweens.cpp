#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {

void Tweens::Start() {
    static const bool started = (MainLoop::On(MainLoop::Phase::Update, AdvanceAll), true);
    (void)started;
}

void Tweens::Hold(std::shared_ptr<Tween> tween) {
    if (std::exchange(tween->m_held, true)) return;
    // Known tweens are swept now and then, so that the list stays as long as the number that live.
    if (s_known.size() >= 64 && s_known.size() == s_known.capacity())
        std::erase_if(s_known, [](const auto& known) { return known.expired(); });
    s_known.push_back(tween);
    s_playing.push_back(std::move(tween));
}

void Tweens::AdvanceAll() {
    const float game = Time::Delta();
    const float real = Time::UnscaledDelta();
    // Tweens that start now begin to move at the next frame.
    const std::size_t count = s_playing.size();
    // The list keeps each tween alive until it is swept below, whatever the tweens do meanwhile.
    for (std::size_t i = 0; i < count; ++i) {
        Tween* const tween = s_playing[i].get();
        // A tween whose setter fails would fail again each frame.
        Guard([&] {
            try {
                tween->Advance(game, real);
            } catch (const std::exception&) {
                tween->Kill();
                throw;
            }
        });
    }
    std::erase_if(s_playing, [](const auto& tween) {
        const bool goes = !tween->IsPlaying() || tween->IsNested();
        if (goes) tween->m_held = false;
        return goes;
    });
}

int Tweens::KillWhere(const auto& chosen, bool complete) {
    std::vector<std::shared_ptr<Tween>> doomed;
    for (const auto& known : s_known) {
        const auto tween = known.lock();
        if (tween && tween->IsActive() && !tween->IsNested() && chosen(*tween)) doomed.push_back(tween);
    }
    std::ranges::sort(doomed);
    const auto [first, last] = std::ranges::unique(doomed);
    doomed.erase(first, last);
    for (const auto& tween : doomed) tween->Kill(complete);
    return static_cast<int>(doomed.size());
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([&](const Tween& tween) { return tween.Target().Get() == target; }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
    return KillWhere([&](const Tween& tween) { return !id.empty() && tween.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) {
    return target && std::ranges::any_of(s_playing, [&](const auto& tween) {
               return tween->IsPlaying() && tween->Target().Get() == target;
           });
}

int Tweens::PlayingCount() {
    return static_cast<int>(
        std::ranges::count_if(s_playing, [](const auto& tween) { return tween->IsPlaying(); }));
}

}  // namespace gamehost
