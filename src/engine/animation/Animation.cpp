/*
 * Keeps one state per clip name and turns the playing states into numbers on components. Changes
 * to the clips go through Rebuild, which remakes the state list and, once the component is
 * created, has Bind tie each state's tracks to channels. Play, CrossFade, Blend and Stop only
 * alter a state's time, weight and fade settings; Advance later carries these on and calls Sample,
 * which mixes the curves channel by channel. The bindings and channel lists run parallel to the
 * states by index, so all three must be renewed together.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "engine/core/EngineLog.h"

namespace gamehost {

void Animation::SetClip(Handle<AnimationClip> clip) {
    m_clip = std::move(clip);
    Rebuild();
}

void Animation::AddClip(Handle<AnimationClip> clip, std::string name) {
    if (!clip) throw Error("{0} was given no clip to play as {1}", *this, name);
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.name == name; });
    m_entries.push_back({std::move(name), std::move(clip)});
    Rebuild();
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(m_entries, [&](const Entry& entry) {
        // An entry without a name of its own goes by its clip's name, as it does in Rebuild.
        return (entry.name.empty() && entry.clip ? entry.clip->Name() : entry.name) == name;
    });
    if (m_clip && m_clip->Name() == name) m_clip = nullptr;
    Rebuild();
}

std::shared_ptr<ClipState> Animation::State(std::string_view name) const {
    const auto found = std::ranges::find(m_states, name, &ClipState::Name);
    return found == m_states.end() ? nullptr : *found;
}

std::shared_ptr<ClipState> Animation::Found(std::string_view name) const {
    auto state = State(name);
    if (!state) EngineLog::Warning("{0} has no clip {1}", *this, name);
    return state;
}

bool Animation::Play(std::string_view name) {
    const auto state = Found(name);
    if (!state) return false;
    // The chosen state is left out, so if it already plays it keeps its time.
    for (const auto& other : m_states)
        if (other != state) Halt(*other);
    Enter(*state);
    // A fade of 0 seconds sets the weight at once, and passing false cancels a fade-out that would
    // have stopped the state.
    FadeTo(*state, 1, 0, false);
    return true;
}

bool Animation::PlayDefault() {
    return m_clip && Play(m_clip->Name());
}

void Animation::CrossFade(std::string_view name, float seconds) {
    const auto state = Found(name);
    if (!state) return;
    for (const auto& other : m_states)
        if (other != state && other->enabled) FadeTo(*other, 0, seconds, true);
    Enter(*state);
    FadeTo(*state, 1, seconds, false);
}

void Animation::Blend(std::string_view name, float weight, float seconds) {
    const auto state = Found(name);
    if (!state) return;
    Enter(*state);
    FadeTo(*state, weight, seconds, false);
}

void Animation::Stop(std::string_view name) {
    if (const auto state = Found(name)) Halt(*state);
}

void Animation::StopAll() {
    for (const auto& state : m_states) Halt(*state);
}

bool Animation::IsPlaying(std::string_view name) const {
    const auto state = State(name);
    return state && state->enabled;
}

bool Animation::IsPlayingAny() const {
    return std::ranges::any_of(m_states, &ClipState::enabled);
}

void Animation::Enter(ClipState& state) {
    // A playing state keeps its time and weight, so a new fade starts from the weight it has now
    // rather than jumping to 0.
    if (state.enabled) return;
    state.enabled = true;
    state.time = 0;
    state.weight = 0;
}

// The speed is in weight per second: going from 0.25 to 1 over 0.5 seconds gives 1.5. With 0
// seconds or less the weight is set here and the speed stays 0, so Advance has nothing to carry
// on.
void Animation::FadeTo(ClipState& state, float weight, float seconds, bool stops) {
    state.m_targetWeight = weight;
    state.m_stopsFaded = stops;
    state.m_fadeSpeed = seconds > 0 ? std::abs(weight - state.weight) / seconds : 0;
    if (seconds > 0) return;
    state.weight = weight;
    if (stops && weight == 0) Halt(state);
}

void Animation::Halt(ClipState& state) {
    state.enabled = false;
    state.time = 0;
    state.weight = 0;
    state.m_fadeSpeed = 0;
    state.m_stopsFaded = false;
}

// The state's own mode comes first, then the component's, and the clip's loop flag decides only
// when both are Default.
AnimationWrapMode Animation::ModeOf(const ClipState& state) const {
    if (state.wrapMode != AnimationWrapMode::Default) return state.wrapMode;
    if (wrapMode != AnimationWrapMode::Default) return wrapMode;
    return state.m_clip && state.m_clip->loop ? AnimationWrapMode::Loop : AnimationWrapMode::Once;
}

// Maps the state's running time into the clip. With length 2, time 5 gives 1 under Loop, and time
// 3 gives 4 - 3 = 1 on the way back under PingPong. The result of fmod has the sign of the time,
// so a negative one is shifted up by a period: -0.5 under Loop becomes 1.5. Other modes hold at
// the nearer end.
float Animation::LocalTime(const ClipState& state) const {
    const float length = state.m_clip->length;
    switch (ModeOf(state)) {
        case AnimationWrapMode::Loop: {
            const float wrapped = std::fmod(state.time, length);
            return wrapped < 0 ? wrapped + length : wrapped;
        }
        case AnimationWrapMode::PingPong: {
            float wrapped = std::fmod(state.time, 2 * length);
            if (wrapped < 0) wrapped += 2 * length;
            return wrapped <= length ? wrapped : 2 * length - wrapped;
        }
        default: return std::clamp(state.time, 0.0f, length);
    }
}

void Animation::Advance(float seconds) {
    // Events may change the states, or the clips under them.
    const auto states = m_states;
    std::vector<std::shared_ptr<ClipState>> ended;
    for (const auto& state : states) {
        if (!state->enabled) continue;
        const float from = state->time;
        // The time is not wrapped here and keeps growing in a loop; LocalTime wraps it when the
        // curves are read.
        state->time += seconds * state->speed;
        if (state->m_fadeSpeed > 0) {
            const float step = state->m_fadeSpeed * seconds;
            const float gap = state->m_targetWeight - state->weight;
            // The step takes the sign of the gap: weight 0.2 with target 1, speed 2 and 0.1
            // seconds moves to 0.4. A gap no larger than the step lands exactly on the target,
            // which the equality test below relies on to end the fade.
            state->weight =
                std::abs(gap) <= step ? state->m_targetWeight : state->weight + std::copysign(step, gap);
            if (state->weight == state->m_targetWeight) state->m_fadeSpeed = 0;
        }
        const AnimationClip* clip = state->m_clip.Get();
        if (!clip) continue;
        const AnimationWrapMode mode = ModeOf(*state);
        // Events are called only when time moved forward, so a state at rest or running backwards
        // calls none.
        if (state->time > from)
            ClipBinding::CallEvents(Owner(), *clip, from, state->time, from == 0, mode == AnimationWrapMode::Loop);
        // Running backwards, a clip played once ends when it passes below 0.
        if (mode == AnimationWrapMode::Once && (state->time >= clip->length || state->time < 0))
            ended.push_back(state);
    }
    Sample();
    // A clip played once shows its last values, and then stops.
    for (const auto& state : ended) Halt(*state);
    // Both conditions beside the flag matter: a state fading in may also have weight 0, but it
    // does not carry the flag.
    for (const auto& state : states)
        if (state->m_stopsFaded && state->weight == 0 && state->m_fadeSpeed == 0) Halt(*state);
}

void Animation::Sample() {
    for (Channel& channel : m_channels) channel.sum = channel.weight = 0;
    for (std::size_t index = 0; index < m_states.size(); ++index) {
        const ClipState& state = *m_states[index];
        // States can exist before Bind has run, so the index is checked against the bindings. A
        // weight that is not a number fails the comparison and is skipped too.
        if (!state.enabled || !(state.weight > 0) || !state.m_clip || index >= m_bindings.size()) continue;
        const float time = LocalTime(state);
        const auto& tracks = m_bindings[index].Tracks();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            Channel& channel = m_channels[m_channelsOf[index][i]];
            channel.sum += state.weight * tracks[i].curve->Evaluate(time);
            channel.weight += state.weight;
        }
    }
    std::vector<Component*> changed;
    for (const Channel& channel : m_channels) {
        if (!(channel.weight > 0) || !channel.component) continue;
        // A total weight of 1 or more gives the weighted mean: values 10 and 20 at weights 0.5 and
        // 1.5 give 35 / 2 = 17.5. Below 1, the component's present value fills the rest: value 8
        // at weight 0.25 over a present 4 gives 2 + 0.75 * 4 = 5.
        const float rest = channel.weight >= 1 ? 0 : 1 - channel.weight;
        const float value = channel.weight >= 1 ? channel.sum / channel.weight
                                                : channel.sum + rest * channel.slot.Get().value_or(0);
        channel.slot.Set(value);
        if (std::ranges::find(changed, channel.component.Get()) == changed.end())
            changed.push_back(channel.component.Get());
    }
    // Each owner hears once of all the numbers written on it.
    for (Component* component : changed) component->OnFieldsChanged();
}

void Animation::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Clip", m_clip);
    fields("Clips", m_entries);
    fields("PlayAutomatically", playAutomatically);
    fields("WrapMode", wrapMode);
}

void Animation::OnFieldsChanged() {
    Rebuild();
}

void Animation::OnStart() {
    if (playAutomatically) PlayDefault();
}

void Animation::Rebuild() {
    std::vector<std::shared_ptr<ClipState>> states;
    const auto take = [&](std::string name, const Handle<AnimationClip>& clip) {
        if (!clip) return;
        if (name.empty()) name = clip->Name();
        // Of two entries that come to the same name, the later one wins.
        std::erase_if(states, [&](const auto& state) { return state->Name() == name; });
        // A state that keeps its name and clip goes on where it stands.
        const auto kept = State(name);
        states.push_back(kept && kept->Clip() == clip ? kept : std::make_shared<ClipState>(name, clip));
    };
    for (const Entry& entry : m_entries) take(entry.name, entry.clip);
    // The default clip is added only if no entry took its name, since take would otherwise replace
    // that entry's state.
    if (m_clip && std::ranges::find(states, m_clip->Name(), &ClipState::Name) == states.end()) take({}, m_clip);
    m_states = std::move(states);
    // Before creation only the states are made; OnCreate then binds them.
    if (IsCreated()) Bind();
}

void Animation::Bind() {
    m_bindings.clear();
    m_channelsOf.clear();
    m_channels.clear();
    for (const auto& state : m_states) {
        // A state without a clip still gets an empty binding, which keeps the indexes in step with
        // the states.
        ClipBinding& binding =
            m_bindings.emplace_back(state->m_clip ? ClipBinding(Owner(), *state->m_clip) : ClipBinding());
        auto& channels = m_channelsOf.emplace_back();
        for (const ClipBinding::Track& track : binding.Tracks()) channels.push_back(ChannelOf(track));
    }
}

// Tracks of different clips that write the same field of the same component share a channel, which
// is how their values get mixed. It returns an index rather than a pointer because the vector may
// move its items as it grows.
int Animation::ChannelOf(const ClipBinding::Track& track) {
    const auto same = [&](const Channel& channel) {
        // The field names are compared as text, since each track may point to its own string.
        return channel.component == track.component && *channel.field == *track.field;
    };
    const auto found = std::ranges::find_if(m_channels, same);
    if (found != m_channels.end()) return static_cast<int>(found - m_channels.begin());
    m_channels.push_back({track.component, track.field, track.slot});
    return static_cast<int>(m_channels.size()) - 1;
}

}  // namespace gamehost
