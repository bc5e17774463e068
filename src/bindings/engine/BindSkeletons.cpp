#include "bindings/Bindings.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmaturePlayer.h"
#include "engine/skeleton/ArmatureView.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/skeleton/SkeletonUtility.h"
#include "host/resources/PResourceManager.h"

namespace gamehost {
namespace {

// A skeleton's data is an asset of a kind that has no class of its own among the words, so scripts hold it as an
// `Engine.Asset`; giving a face any other asset is an error.
template <class Face>
Handle<Asset> SkeletonOf(const Face& face) {
    return face.GetSkeleton();
}

template <class Face>
void SetSkeletonOf(Face& face, const Handle<Asset>& asset) {
    auto* data = dynamic_cast<SkeletonData*>(asset.Get());
    if (asset && !data) throw Error("{0} is no skeleton", *asset);
    face.SetSkeleton(data);
}

/// The members that both faces of a skeleton have.
template <class Face>
lua::ClassBuilder<Face> WithSkeleton(lua::ClassBuilder<Face> face) {
    return face
        // The skeleton's data, or nil; setting it starts again from its own pose, playing the animation that the
        // template names, and any other asset is an error.
        .template Property<&SkeletonOf<Face>, &SetSkeletonOf<Face>>("Skeleton")
        // What plays its animations; nil without a skeleton.
        .template Getter<&Face::GetAnimationState>("AnimationState")
        // The factor of the game time by which its animations advance.
        .template Property<&Face::TimeScale, &Face::SetTimeScale>("TimeScale")
        // After each mesh of it is made, with the face.
        .template Event<&Face::OnMeshBuilt>("OnMeshBuilt");
}

}  // namespace

void BindSkeletons(Module& globals) {
    const Module kit = globals.Open("SkeletonKit");

    // Animations play on tracks numbered from 0 to 63; a higher track overrides a lower one where both move the
    // same thing. Listeners are called as the face advances it, in its frame.
    kit.Class<AnimationState>("AnimationState")
        // (track, animation, loop) Plays an animation on a track in place of whatever it plays or has queued; an
        // animation that the skeleton lacks, or a track outside 0 to 63, is an error.
        .Method<&AnimationState::Play>("Play")
        // (track, animation, loop, delay) Plays an animation after what the track plays or has queued, with delay
        // seconds between, or at once on an idle track; an unknown animation or track is an error.
        .Method<&AnimationState::Queue>("Queue", Defaults(0.0f))
        // (track) Ends what the track plays and drops what it has queued; the track goes back to the skeleton's
        // own pose.
        .Method<&AnimationState::Stop>("Stop")
        // Stops every track.
        .Method<&AnimationState::StopAll>("StopAll")
        // (track) What plays on a track; nil when it is idle.
        .Method<&AnimationState::Current>("GetCurrent")
        // The factor of the seconds by which it advances.
        .Field<&AnimationState::TimeScale>("TimeScale")
        // When an entry first advances, with the entry.
        .Event<&AnimationState::Started>("Started")
        // When an entry reaches the end of its animation, each time round for a loop, with the entry.
        .Event<&AnimationState::Completed>("Completed")
        // When an entry is replaced, stopped or followed by the next, with the entry.
        .Event<&AnimationState::Ended>("Ended")
        // When an entry passes an event of its animation, with the entry and the event.
        .Event<&AnimationState::EventFired>("EventFired");

    kit.Class<TrackEntry>("TrackEntry")
        // The name of the animation it plays.
        .Getter<&TrackEntry::Animation>("Animation")
        // The track it plays on, from 0.
        .Getter<&TrackEntry::Track>("Track")
        // Seconds into the animation: from 0 to its duration, and again for a loop.
        .Getter<&TrackEntry::Time>("Time")
        // Whether it starts again at the end.
        .Getter<&TrackEntry::Loop>("Loop")
        // For a queued entry, the seconds between the end of the one before and its start; 0 otherwise.
        .Getter<&TrackEntry::Delay>("Delay");

    kit.Class<SkeletonEvent>("SkeletonEvent")
        // What the animation calls it.
        .Getter<&SkeletonEvent::Name>("Name")
        // Seconds into the animation where it lies.
        .Getter<&SkeletonEvent::Time>("Time");

    const Module engine = kit.Open("Engine");
    WithSkeleton(engine.Class<SkeletonRenderer, Renderer>("SkeletonRenderer"));
    WithSkeleton(engine.Class<SkeletonGraphic, Graphic>("SkeletonGraphic"));
    // Tells where the bones of its object's skeleton are, and keeps objects on them after each frame.
    engine
        .Class<SkeletonUtility, Behaviour>("SkeletonUtility")
        // (bone) Where the bone is in the world; the object's own position for an unknown bone or without a
        // skeleton.
        .Method<&SkeletonUtility::BoneWorldPosition>("GetBoneWorldPosition")
        // (bone, object) Places the object where the bone is after each frame, in place of any bone it followed;
        // an empty name lets it go.
        .Method<&SkeletonUtility::Follow>("Follow");

    const Module armatures = globals.Open("ArmatureKit");
    armatures
        .Class<Armature>("Armature")
        // The name of the skeleton's data.
        .Getter<&Armature::Name>("Name")
        // The names of its bones.
        .Getter<&Armature::BoneNames>("BoneNames")
        // The names of its animations.
        .Getter<&Armature::AnimationNames>("AnimationNames");
    armatures
        .Class<ArmaturePlayer>("ArmaturePlayer")
        // (animation, playTimes) Plays an animation that many times, or for ever with 0 or less; one that the
        // armature lacks is an error, and without a skeleton nothing plays.
        .Method<&ArmaturePlayer::Play>("Play", Defaults(0))
        // Holds the pose where it is.
        .Method<&ArmaturePlayer::Stop>("Stop")
        // Whether the armature advances: from `Play` until its last time ends or `Stop`.
        .Getter<&ArmaturePlayer::IsPlaying>("IsPlaying")
        // The animation that `Play` played last; empty before.
        .Getter<&ArmaturePlayer::LastAnimationName>("LastAnimationName")
        // The factor of the seconds by which its animations advance; 1 without a skeleton, where setting it does
        // nothing.
        .Property<&ArmaturePlayer::TimeScale, &ArmaturePlayer::SetTimeScale>("TimeScale");
    armatures
        .Class<ArmatureEvent>("EventObject")
        // "start", "loopComplete", "complete" or "frameEvent".
        .Getter<&ArmatureEvent::Type>("Type")
        // The animation that it comes from.
        .Getter<&ArmatureEvent::AnimationName>("AnimationName")
        // A frame event's own name; empty for the others.
        .Getter<&ArmatureEvent::Name>("Name");

    // A skeleton on a canvas, played as an armature: by name and number of times, with listeners by event type.
    globals
        .Class<ArmatureView, SkeletonGraphic>("ArmatureView")
        // The bones and animations of its skeleton; nil without one.
        .Getter<&ArmatureView::GetArmature>("Armature")
        // What plays its animations by name.
        .Getter<&ArmatureView::GetPlayer>("Player")
        // (type, listener) Calls the listener with the type and the event whenever an event of that type comes:
        // "start" once a play, "loopComplete" at the end of each time but the last, "complete" at the last, and
        // "frameEvent".
        .Method<&ArmatureView::AddEventListener>("AddEventListener")
        // (type, listener) Stops calling the listener for that type.
        .Method<&ArmatureView::RemoveEventListener>("RemoveEventListener");
    globals
        .Library("ArmatureLoader")
        // (path, holder) Loads the skeleton's data at an asset path, held by the holder or else by itself; nil
        // when it cannot be loaded, which is logged.
        .Method<[](const std::string& path, const Handle<Object>& holder) {
            return Handle<Asset>::Unchecked(
                PResourceManager::LoadObject(path, {}, &ClassOf<SkeletonData>(), holder));
        }>("Load", Defaults(nullptr));
}

}  // namespace gamehost
