/*
 * Reads a skeleton from its fields and then links it: names of parents, bones and slots become
 * indices, which posing can use without searching. Reading a document and changing fields both end
 * in Link, which checks the names, orders the bones by depth and sorts the events. They differ in
 * how they report a failure: one rejects the document, the other throws. The derived lists hold
 * good only after Link has succeeded, and a change to bones, slots or animations calls for it
 * again.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <unordered_map>

#include "base/Text.h"

namespace gamehost {
namespace {

/// Each name's first place in the list, so that a file of many bones links in linear time.
using Names = std::unordered_map<std::string_view, int>;

// The keys are views into the list's own strings, so the list must stay unchanged while the map is
// in use. A repeated name keeps its first place, because emplace leaves an existing key alone.
template <class T>
Names NamesOf(const std::vector<T>& list) {
    Names names;
    for (std::size_t i = 0; i < list.size(); ++i) names.emplace(list[i].name, static_cast<int>(i));
    return names;
}

int Find(const Names& names, std::string_view name) {
    const auto found = names.find(name);
    return found == names.end() ? -1 : found->second;
}

}  // namespace

void BoneData::Describe(Fields& fields) {
    fields("name", name);
    fields("parent", parent);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
}

void SlotData::Describe(Fields& fields) {
    fields("name", name);
    fields("bone", bone);
    fields("sprite", sprite);
    fields("size", size);
    fields("pivot", pivot);
    fields("color", color);
}

void BoneTimeline::Describe(Fields& fields) {
    fields("rotation", rotation);
    fields("x", x);
    fields("y", y);
    fields("scale", scale);
}

void SpriteSwitch::Describe(Fields& fields) {
    fields("time", time);
    fields("sprite", sprite);
}

void SlotTimeline::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("alpha", alpha);
}

void FieldTraits<TimedName>::Load(TimedName& value, const DataNode& node) {
    const auto items = node.Items();
    if (items.size() != 2) node.Reject("expected [time, name]");
    value.time = static_cast<float>(items[0].AsNumber());
    value.name = items[1].AsText();
}

void AnimationData::Describe(Fields& fields) {
    fields("duration", duration);
    fields("bones", bones);
    fields("slots", slots);
    fields("events", events);
}

void SkeletonData::Describe(Fields& fields) {
    fields("bones", bones);
    fields("slots", slots);
    fields("animations", animations);
}

void SkeletonData::OnFieldsChanged() {
    Link().OrThrow();
}

Handle<SkeletonData> SkeletonData::Read(const DataNode& document) {
    auto data = Asset::New<SkeletonData>();
    // Fields first, then Link, which needs the complete lists: a bone may name a parent that
    // stands later in the file.
    Fields::Of(*data).Load(document);
    if (auto linked = data->Link(); !linked) document.Reject(linked.Reason());
    return data;
}

int SkeletonData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &BoneData::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = animations.find(std::string(name));
    return found == animations.end() ? nullptr : &found->second;
}

// Rebuilds every derived list from scratch, so it can run again on the same data. It stops at the
// first failure with the lists partly filled.
Status SkeletonData::Link() {
    const Names boneNames = NamesOf(bones);
    const Names slotNames = NamesOf(slots);

    m_parents.clear();
    for (const BoneData& bone : bones) {
        // The size of m_parents is the index of the bone at hand. For bones a, b, a the third
        // finds place 0 instead of 2, which shows the repeat.
        if (Find(boneNames, bone.name) != static_cast<int>(m_parents.size()))
            return Fail("the bone {0} is named twice", Quoted(bone.name));
        // Both a root and an unknown parent give -1, so the check below looks at the name as well.
        const int parent = bone.parent.empty() ? -1 : Find(boneNames, bone.parent);
        if (!bone.parent.empty() && parent < 0)
            return Fail("the bone {0} names the unknown parent {1}", Quoted(bone.name), Quoted(bone.parent));
        m_parents.push_back(parent);
    }

    // Each bone comes after its parent: by depth, which a cycle never reaches. A bone on the chain being walked
    // has the depth kWalking until the chain reaches a known depth or the root.
    constexpr int kUnknown = -1;
    constexpr int kWalking = -2;
    std::vector<int> depth(bones.size(), kUnknown);
    std::vector<int> chain;
    for (std::size_t start = 0; start < bones.size(); ++start) {
        chain.clear();
        int bone = static_cast<int>(start);
        // Climbs towards the root until it meets a bone of known depth. Each bone is given its
        // depth once, which keeps the whole pass linear.
        for (; bone >= 0 && depth[bone] < 0; bone = m_parents[bone]) {
            if (depth[bone] == kWalking) return Fail("the bone {0} is its own ancestor", Quoted(bones[bone].name));
            depth[bone] = kWalking;
            chain.push_back(bone);
        }
        // Past a root the count starts at -1, so the root itself gets 0. For hand, arm, root, each
        // the child of the next, the chain is walked back as root 0, arm 1, hand 2, and the pose
        // order becomes 2, 1, 0.
        int reached = bone < 0 ? -1 : depth[bone];
        for (auto link = chain.rbegin(); link != chain.rend(); ++link) depth[*link] = ++reached;
    }
    m_poseOrder.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) m_poseOrder[i] = static_cast<int>(i);
    // Stable, so bones of equal depth keep their order in the file.
    std::ranges::stable_sort(m_poseOrder, {}, [&](int bone) { return depth[bone]; });

    m_slotBones.clear();
    for (const SlotData& slot : slots) {
        const int bone = Find(boneNames, slot.bone);
        if (bone < 0) return Fail("the slot {0} names the unknown bone {1}", Quoted(slot.name), Quoted(slot.bone));
        m_slotBones.push_back(bone);
    }
    for (auto& [name, animation] : animations) {
        // Written as a negation so that a duration that is not a number fails too.
        if (!(animation.duration >= 0)) return Fail("the animation {0} has a negative duration", Quoted(name));
        animation.boneIndices.clear();
        for (const auto& [bone, timeline] : animation.bones) {
            // Pushed in the map's order, so the index at a place belongs to the timeline at the
            // same place in the map.
            animation.boneIndices.push_back(Find(boneNames, bone));
            if (animation.boneIndices.back() < 0)
                return Fail("the animation {0} moves the unknown bone {1}", Quoted(name), Quoted(bone));
        }
        animation.slotIndices.clear();
        for (const auto& [slot, timeline] : animation.slots) {
            animation.slotIndices.push_back(Find(slotNames, slot));
            if (animation.slotIndices.back() < 0)
                return Fail("the animation {0} changes the unknown slot {1}", Quoted(name), Quoted(slot));
        }
        // An event outside the animation would never be passed.
        for (const TimedName& event : animation.events) {
            // Both ends are allowed: an event at 0 or exactly at the duration is still passed.
            if (!(event.time >= 0 && event.time <= animation.duration))
                return Fail("the event \"{0}\" of the animation \"{1}\" is at {2} s, outside its {3} s",
                            event.name, name, event.time, animation.duration);
        }
        // FireEvents stops at the first event later than its range, so an unsorted list would lose
        // events. Events at the same time keep their order in the file.
        std::ranges::stable_sort(animation.events, {}, &TimedName::time);
    }
    return {};
}

}  // namespace gamehost
