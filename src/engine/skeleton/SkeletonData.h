#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "engine/scene/Curve.h"

namespace gamehost {

/// A bone's place in its parent's space: units, degrees counter-clockwise, factors.
struct BoneData {
    std::string name;
    /// Empty for a root.
    std::string parent;
    Vector2 position{0};
    float rotation = 0;
    Vector2 scale{1};

    void Describe(Fields& fields);
};

/// A picture that a bone carries. Slots draw in their order.
struct SlotData {
    std::string name;
    std::string bone;
    /// None for a slot that shows nothing until an animation gives it a picture.
    Handle<Sprite> sprite;
    /// In units. The picture's own size, by its pixels a unit, where this is zero.
    Vector2 size{0};
    /// From (0, 0) at the picture's bottom left to (1, 1); the bone's origin lies there.
    Vector2 pivot{0.5f};
    Color color;

    void Describe(Fields& fields);
};

/// How an animation moves one bone. Rotation and the offsets add to the bone's own, scale multiplies it.
struct BoneTimeline {
    std::optional<Curve> rotation;
    std::optional<Curve> x;
    std::optional<Curve> y;
    std::optional<Curve> scale;

    void Describe(Fields& fields);
};

/// From `time` on, in the animation's seconds, the slot shows `sprite`, or nothing without one.
struct SpriteSwitch {
    float time = 0;
    Handle<Sprite> sprite;

    void Describe(Fields& fields);
};

/// What an animation does to one slot: the alpha multiplies the slot's colour.
struct SlotTimeline {
    std::vector<SpriteSwitch> sprite;
    std::optional<Curve> alpha;

    void Describe(Fields& fields);
};

/// [time, name]
struct TimedName {
    float time = 0;
    std::string name;
};

template <>
struct FieldTraits<TimedName> {
    static void Load(TimedName& value, const DataNode& node);
};

/// One animation of a skeleton: what it does to bones and slots over its duration, and the events it passes.
struct AnimationData {
    /// In seconds; a loop starts again after it.
    float duration = 0;
    std::map<std::string, BoneTimeline> bones;
    std::map<std::string, SlotTimeline> slots;
    /// In order of time.
    std::vector<TimedName> events;

    /// The bones and slots of `bones` and `slots`, in their order, once the skeleton has read them.
    std::vector<int> boneIndices;
    std::vector<int> slotIndices;

    void Describe(Fields& fields);
};

/// A skeleton as a file describes it: bones, the slots that they carry, and animations. A file with the ending
/// ".skeleton" is read as one, and is refused when a name it uses is unknown, when its bones form a cycle, or when
/// an event lies outside its animation.
/// Shared by every skeleton shown from it; it does not change once read.
class SkeletonData final : public Asset {
public:
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, AnimationData> animations;

    /// Each bone's parent among `bones`, or -1 for a root.
    const std::vector<int>& Parents() const { return m_parents; }
    /// The bones with every parent before its children.
    const std::vector<int>& PoseOrder() const { return m_poseOrder; }
    /// Each slot's bone among `bones`.
    const std::vector<int>& SlotBones() const { return m_slotBones; }
    int FindBone(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;

    void Describe(Fields& fields) override;
    /// Links again, as a copy must; throws for what `Link` fails.
    void OnFieldsChanged() override;

    /// Reads a ".skeleton" file.
    static Handle<SkeletonData> Read(const DataNode& document);
    /// Joins the names to what they name, for a skeleton made in code; fails for what `Read` refuses.
    Status Link();

private:
    std::vector<int> m_parents;
    std::vector<int> m_poseOrder;
    std::vector<int> m_slotBones;
};

}  // namespace gamehost
