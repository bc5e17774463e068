#pragma once

#include <optional>

#include "engine/scene/EngineEvent.h"
#include "engine/tween/Sequence.h"

namespace gamehost {

/// What generating a timeline's tween does.
enum class StartupBehaviour { Nothing, Create, CreateAndInitialise, Complete, CompleteWithCallbacks };
/// Whether a timeline plays at its time scale, or is stretched to a length.
enum class TimelineTimeMode { TimeScale, DurationOverride };
enum class TimelineItemKind { Tween, Global, Event, Action, Interval };

/// One piece of a timeline: a tween of a number of an object by its field path, or of a shader global named by
/// `field`; calls at `start`; or an interval that only takes time. A tween without `from` starts from the value
/// that the number has when the timeline's tween is built.
struct TimelineItem {
    TimelineItemKind kind = TimelineItemKind::Tween;
    bool isActive = true;
    Handle<Object> target;
    std::string field;
    std::optional<float> from;
    float to = 0;
    float start = 0;
    float duration = 1;
    Ease ease = Ease::OutQuad;
    std::vector<WiredCall> calls;

    void Describe(Fields& fields) {
        fields("kind", kind);
        fields("isActive", isActive);
        fields("target", target);
        fields("field", field);
        fields("from", from);
        fields("to", to);
        fields("start", start);
        fields("duration", duration);
        fields("ease", ease);
        fields("calls", calls);
    }
};

/// A lane of a timeline's editor; the items keep their own times.
struct TimelineLayer {
    std::string name = "Layer 1";

    void Describe(Fields& fields) { fields("name", name); }
};

/// A sequence laid out on a visual timeline, and the tween that it generates. Main thread only.
class VisualSequence {
public:
    /// How a sequence that plays again starts over: from the start values that its tween took when it was built,
    /// or from its targets' present state.
    enum class ReStartMode { Restart, RestartFromHere };

    VisualSequence();
    explicit VisualSequence(std::string guid);

    const std::string& guid() const { return _guid; }

    std::string _guid;
    bool isActive = true;
    /// Also the tween's id, when not empty.
    std::string name = "Tween01";
    StartupBehaviour startupBehaviour = StartupBehaviour::Create;
    float startupDelay = 0;
    bool autoplay = false;
    bool autokill = false;
    bool ignoreTimeScale = false;
    TimelineTimeMode timeMode = TimelineTimeMode::TimeScale;
    float timeScale = 1;
    float durationOverload = 1;
    int loops = 1;
    LoopType loopType = LoopType::Yoyo;
    EngineEvent<> onCompletion;
    EngineEvent<> onStepCompletion;
    EngineEvent<> onUpdate;
    /// Shared, so that several sequences can play the same items with their own settings.
    std::shared_ptr<std::vector<TimelineItem>> items = std::make_shared<std::vector<TimelineItem>>();
    std::vector<TimelineLayer> layers = {TimelineLayer()};
    ReStartMode reStartMode = ReStartMode::RestartFromHere;
    std::shared_ptr<Sequence> tween;

    /// Builds the tween unless a live one exists; the startup behaviour and `autoplay` when not given. Empty when
    /// nothing was built, or it completed and killed itself.
    std::shared_ptr<Sequence> GenerateTween(std::optional<StartupBehaviour> behaviour = std::nullopt,
                                            std::optional<bool> andPlay = std::nullopt);
    std::shared_ptr<Sequence> ForceGenerateTween(bool rewindIfExists = false,
                                                 std::optional<StartupBehaviour> behaviour = std::nullopt,
                                                 std::optional<bool> andPlay = std::nullopt);
    /// Whether a live tween exists.
    bool HasTween() const { return tween && tween->IsActive(); }
    void KillTween(bool complete = false);

    void RewindTween(bool includeDelay = true);
    void CompleteTween(bool withCallbacks = false);
    void RestartTween(bool includeDelay = true, float changeDelayTo = -1);
    void PauseTween();
    void PlayTween();
    void PlayTweenBackwards();
    void PlayTweenForward();
    bool IsTweenComplete() const { return HasTween() && tween->IsComplete(); }
    bool IsTweenPlaying() const { return HasTween() && tween->IsPlaying(); }
    /// Builds the tween again from the targets' present state and restarts it.
    void RestartTweenFromHere(bool includeDelay = true, float changeDelayTo = -1);

    void Describe(Fields& fields);

private:
    std::shared_ptr<Sequence> Build() const;
    /// Runs `step` on the live tween; otherwise warns when `warn`.
    void WithTween(const char* warn, const auto& step);
};

}  // namespace gamehost
