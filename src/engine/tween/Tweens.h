#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace gamehost {

class Material;
class RectTransform;
class Transform;

/// The tween service: it advances every playing tween once a frame, after the frame steps, and holds each only
/// while it plays. Main thread only.
class Tweens {
public:
    template <class T>
    using TweenerOf = std::shared_ptr<Tweener<T>>;

    /// A playing tween of a value from what `get` gives now to `end`. Once `live` gives false, the tween is
    /// killed without a word, as one of a destroyed target is.
    template <class T>
    static TweenerOf<T> To(const std::function<T()>& get, std::function<void(const T&)> set, T end, float seconds,
                           std::function<bool()> live = {}) {
        auto tween = std::make_shared<Tweener<T>>(get, std::move(set), std::move(end), seconds, std::move(live));
        tween->Play();
        return tween;
    }
    /// An empty playing sequence, which starts to move at the next frame.
    static std::shared_ptr<Sequence> NewSequence();

    // Tweens of an object, which is their target.
    static TweenerOf<Vector3> Move(Transform& transform, Vector3 to, float seconds);
    static TweenerOf<Vector3> LocalMove(Transform& transform, Vector3 to, float seconds);
    /// To Euler angles, in degrees.
    static TweenerOf<Quaternion> Rotate(Transform& transform, Vector3 to, float seconds);
    static TweenerOf<Quaternion> LocalRotate(Transform& transform, Vector3 to, float seconds);
    static TweenerOf<Vector3> Scale(Transform& transform, Vector3 to, float seconds);
    static TweenerOf<Vector2> AnchorPos(RectTransform& transform, Vector2 to, float seconds);
    /// Of a number by the path that templates use, such as "AnchoredPosition.y"; throws when it names none.
    static TweenerOf<float> Field(Object& object, std::string_view path, float to, float seconds);
    static TweenerOf<float> MaterialFloat(Material& material, std::string name, float to, float seconds);
    static TweenerOf<Color> MaterialColor(Material& material, std::string name, Color to, float seconds);
    static TweenerOf<Vector4> MaterialVector(Material& material, std::string name, Vector4 to, float seconds);
    /// Of a number that every shader sees.
    static TweenerOf<float> GlobalFloat(std::string name, float to, float seconds);

    /// Kills the tweens of a target, playing or not, and tells how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    /// Whether a tween of the target plays.
    static bool IsTweening(const Object* target);
    static int PlayingCount();

    // For tweens.
    /// Joins the frame, the first time.
    static void Start();
    static void Hold(std::shared_ptr<Tween> tween);

private:
    static void AdvanceAll();
    static void FetchAhead(std::size_t lane, std::size_t count);
    /// A step of the plain kind, through the lane. False, having changed nothing, when the tween must take the
    /// step by itself.
    static bool StepInLane(TweenLane& lane, float gameSeconds, float realSeconds);
    static void StepAlone(std::size_t lane, float gameSeconds, float realSeconds);
    static int KillWhere(const auto& chosen, bool complete);
    /// While the frame's walk closes the lanes up, those it has passed may hold no tween.
    static bool Playing(const TweenLane& lane) { return lane.tween && lane.tween->IsPlaying(); }

    /// How many lanes ahead of its step an object is fetched.
    static constexpr std::size_t kFetchAhead = 8;
    /// Of the playing tweens, in the order they began to play.
    static inline std::vector<TweenLane> s_lanes;
    /// Let go of at the end of the frame.
    static inline std::vector<std::shared_ptr<Tween>> s_stopped;
    /// Every tween that ever played, while it lives, for the kills to find it also while it rests.
    static inline std::vector<std::weak_ptr<Tween>> s_known;
};

}  // namespace gamehost
