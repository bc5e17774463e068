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
    return face.template Property<&SkeletonOf<Face>, &SetSkeletonOf<Face>>("Skeleton")
        .template Getter<&Face::GetAnimationState>("AnimationState")
        .template Property<&Face::TimeScale, &Face::SetTimeScale>("TimeScale")
        .template Event<&Face::OnMeshBuilt>("OnMeshBuilt");
}

}  // namespace

void BindSkeletons(Module& globals) {
    const Module kit = globals.Open("SkeletonKit");

    kit.Class<AnimationState>("AnimationState")
        .Method<&AnimationState::Play>("Play")
        .Method<&AnimationState::Queue>("Queue", Defaults(0.0f))
        .Method<&AnimationState::Stop>("Stop")
        .Method<&AnimationState::StopAll>("StopAll")
        .Method<&AnimationState::Current>("GetCurrent")
        .Field<&AnimationState::TimeScale>("TimeScale")
        .Event<&AnimationState::Started>("Started")
        .Event<&AnimationState::Completed>("Completed")
        .Event<&AnimationState::Ended>("Ended")
        .Event<&AnimationState::EventFired>("EventFired");

    kit.Class<TrackEntry>("TrackEntry")
        .Getter<&TrackEntry::Animation>("Animation")
        .Getter<&TrackEntry::Track>("Track")
        .Getter<&TrackEntry::Time>("Time")
        .Getter<&TrackEntry::Loop>("Loop")
        .Getter<&TrackEntry::Delay>("Delay");

    kit.Class<SkeletonEvent>("SkeletonEvent")
        .Getter<&SkeletonEvent::Name>("Name")
        .Getter<&SkeletonEvent::Time>("Time");

    const Module engine = kit.Open("Engine");
    WithSkeleton(engine.Class<SkeletonRenderer, Renderer>("SkeletonRenderer"));
    WithSkeleton(engine.Class<SkeletonGraphic, Graphic>("SkeletonGraphic"));
    engine.Class<SkeletonUtility, Behaviour>("SkeletonUtility")
        .Method<&SkeletonUtility::BoneWorldPosition>("GetBoneWorldPosition")
        .Method<&SkeletonUtility::Follow>("Follow");

    const Module armatures = globals.Open("ArmatureKit");
    armatures.Class<Armature>("Armature")
        .Getter<&Armature::Name>("Name")
        .Getter<&Armature::BoneNames>("BoneNames")
        .Getter<&Armature::AnimationNames>("AnimationNames");
    armatures.Class<ArmaturePlayer>("ArmaturePlayer")
        .Method<&ArmaturePlayer::Play>("Play", Defaults(0))
        .Method<&ArmaturePlayer::Stop>("Stop")
        .Getter<&ArmaturePlayer::IsPlaying>("IsPlaying")
        .Getter<&ArmaturePlayer::LastAnimationName>("LastAnimationName")
        .Property<&ArmaturePlayer::TimeScale, &ArmaturePlayer::SetTimeScale>("TimeScale");
    armatures.Class<ArmatureEvent>("EventObject")
        .Getter<&ArmatureEvent::Type>("Type")
        .Getter<&ArmatureEvent::AnimationName>("AnimationName")
        .Getter<&ArmatureEvent::Name>("Name");

    globals.Class<ArmatureView, SkeletonGraphic>("ArmatureView")
        .Getter<&ArmatureView::GetArmature>("Armature")
        .Getter<&ArmatureView::GetPlayer>("Player")
        .Method<&ArmatureView::AddEventListener>("AddEventListener")
        .Method<&ArmatureView::RemoveEventListener>("RemoveEventListener");
    globals.Library("ArmatureLoader").Method<[](const std::string& path, const Handle<Object>& holder) {
        return Handle<Asset>::Unchecked(PResourceManager::LoadObject(path, {}, &ClassOf<SkeletonData>(), holder));
    }>("Load", Defaults(nullptr));
}

}  // namespace gamehost
