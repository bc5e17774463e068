/*
 * Fills the ClassRegistry in a single pass, engine classes first, then the host's, then those of
 * the boot's own scenes. Larger modules bring a Register function that covers their group, while
 * the remaining classes are added here by type. No component is created here. The pass has to be
 * over before the boot scene is read, since that scene already needs LoadRoot. Even classes with
 * empty bodies, such as Win32Console, are entered, so that content naming them still finds a
 * class.
 */
#include "host/boot/Classes.h"

#include "engine/animation/AnimationClasses.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleClasses.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/skeleton/SkeletonClasses.h"
#include "engine/text/TextAssets.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UIClasses.h"
#include "engine/video/MovieMaterial.h"
#include "engine/video/VideoPlayer.h"
#include "host/audio/AnimationEventHelper.h"
#include "host/audio/SoundTrigger.h"
#include "host/boot/Launcher.h"
#include "host/boot/LoadRoot.h"
#include "host/boot/LoadSceneCanvas.h"
#include "host/boot/Loading.h"
#include "host/boot/LoadingSkinManager.h"
#include "host/boot/Markers.h"
#include "host/boot/SkinChooser.h"
#include "host/core/AndroidFullScreenControl.h"
#include "host/core/ClientAPI.h"
#include "host/core/Config.h"
#include "host/core/Game.h"
#include "host/core/GlobalObjects.h"
#include "host/core/components/EditorBinding.h"
#include "host/core/components/LuaComponent.h"
#include "host/core/components/LuaControl.h"
#include "host/core/components/LuaWindow.h"
#include "host/effects/EffectClasses.h"
#include "host/i18n/LanguageClasses.h"
#include "host/resources/records/RecordClasses.h"
#include "host/sdk/SdkClasses.h"
#include "host/tools/ToolClasses.h"
#include "host/ui/SceneObjectContainer.h"
#include "host/ui/SceneObjectFactory.h"
#include "host/ui/VisualSequenceCollection.h"
#include "host/ui/WindowClasses.h"
#include "host/ui/animation/AniBridgeControl.h"
#include "host/ui/animation/AniCollection.h"
#include "host/ui/masks/MaskClasses.h"
#include "host/ui/materials/MaterialControlClasses.h"
#include "host/ui/meshes/MeshEffectClasses.h"
#include "host/ui/text/TextEffectClasses.h"

namespace gamehost {

void RegisterClasses() {
    // The engine.
    RegisterRenderAssets();
    RegisterTextAssets();
    RegisterUIClasses();
    RegisterSkeletonClasses();
    // These classes are added by type rather than through a group function. A new component that
    // content names needs a place in one of these lists or in its module's own Register function.
    ClassRegistry::Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, SoundSource, VideoPlayer>();
    ClassRegistry::Add<MovieRenderer, MovieGraphic>();
    RegisterParticleClasses();
    RegisterAnimationClasses();
    ClassRegistry::Add<TweenAnimation, TweenPath>();

    // The host.
    ClassRegistry::Add<Config, Game, ClientAPI, GlobalObjects, AndroidFullScreenControl>();
    // LuaManager is not in this list, because AddHostManagers attaches it in code.
    ClassRegistry::Add<LuaComponent, LuaControl, LuaWindow, EditorBindingBase, EditorBindingButton,
                       EditorBindingContainer, EditorBindingSceneObject, EditorBindingImage, EditorBindingText>();
    RegisterRecordClasses();
    RegisterLanguageClasses();
    RegisterSdkClasses();
    RegisterWindowClasses();
    RegisterMaskClasses();
    RegisterMeshEffectClasses();
    RegisterTextEffectClasses();
    RegisterMaterialControlClasses();
    ClassRegistry::Add<SceneObjectContainer, SceneObjectFactory>();
    ClassRegistry::Add<AnimationEventHelper, SoundTrigger>();
    ClassRegistry::Add<AniBridge, AniBridgeControl, AniCollection, AniBridgeConstSettings>();
    ClassRegistry::Add<VisualSequenceCollection>();
    RegisterEffectClasses();
    RegisterToolClasses();

    // The boot's own scenes.
    ClassRegistry::Add<LoadRoot, Launcher, LoadSceneCanvas, CloudServicesInit, Win32Console, controller>();
    // SkinChooser, the base of LoadingBg and LoadingSilderHandle, is left out, as its protected
    // constructor allows only derived classes to be made. Content names these classes, so renaming
    // one, odd spelling included, affects the scenes and templates that use it.
    ClassRegistry::Add<Loading, LoadingSkinManager, LoadingBg, LoadingSilderHandle>();
}

}  // namespace gamehost
