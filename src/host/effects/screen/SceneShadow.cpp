/*
 * Fades a black image with a small state machine: SetFadeState starts a fade, OnFrame moves the
 * alpha along by elapsed time, and the end sets the state back to None. FadeInAndOut strings a
 * fade out, a script routine and a fade in together over the same state, so a fade started
 * meanwhile replaces the one that runs.
 */
#include "host/effects/screen/SceneShadow.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "lua/State.h"

namespace gamehost {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace

void SceneShadow::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("m_shadowSpeed", m_shadowSpeed);
    fields("m_fadeInterval", m_fadeInterval);
}

void SceneShadow::OnCreate() {
    Instance = this;
    m_shadow = GetComponent<Image>();
}

void SceneShadow::SetFadeState(FadeState state, float time) {
    if (m_shadow) m_shadow->SetEnabled(true);
    m_isFade = true;
    // Progress restarts at 0, so a fade that interrupts another starts from its own first alpha,
    // not from the one on screen.
    m_fadeProgress = 0;
    m_fadeInterval = time;
    m_nowFadeState = state;
}

void SceneShadow::OnFrame() {
    m_fadeProgress += Time::Delta();
    const bool fading = m_nowFadeState == FadeState::FadeOut || m_nowFadeState == FadeState::FadeIn;
    if (!fading || !m_shadow) return;
    // A fade of no time is over at its first frame.
    const float p = m_fadeInterval > 0 ? Saturate(m_fadeProgress / m_fadeInterval) : 1;
    if (m_nowFadeState == FadeState::FadeOut) {
        m_shadow->SetColor({0, 0, 0, p});
        // With an interval of 2 seconds the fade ends from about 1.98 seconds on, and the colour
        // then snaps to full black.
        if (p < 0.99f) return;
        m_shadow->SetColor(kBlack);
    } else {
        m_shadow->SetColor({0, 0, 0, 1 - p});
        if (1 - p >= 0.01f) return;
        m_shadow->SetColor(kClear);
        m_shadow->SetEnabled(false);
    }
    m_nowFadeState = FadeState::None;
    m_isFade = false;
}

void SceneShadow::BeginFadeInAndOut(float time, lua::Function routine) {
    StartRoutine(FadeInAndOut(time, std::move(routine)));
}

Routine SceneShadow::FadeInAndOut(float time, lua::Function routine) {
    FadeOut(time);
    co_await Seconds{time};
    if (routine) {
        // Run as every script routine is, and waited for until its coroutine is over.
        lua::State& state = routine.GetState();
        const lua::Value thread = state.FindFunction("Engine.Routine.Start").Call<lua::Value>(routine);
        const lua::Function status = state.FindFunction("coroutine.status");
        // Lua reports "dead" for a coroutine that returned and for one that failed, so an error in
        // the script still lets the scene fade in.
        co_await Until{[status, thread] { return !status || status.Call<std::string>(thread) == "dead"; }};
    }
    FadeIn(time);
}

}  // namespace gamehost
