#include "host/boot/Classes.h"

#include "engine/animation/AnimationClasses.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ui/CanvasEmitter.h"
#include "engine/particles/ui/ParticleAttractor.h"
#include "engine/particles/ui/ParticleGraphic.h"
#include "engine/particles/ui/ParticleSpriteSheet.h"
#include "engine/particles/ui/ParticleTrail.h"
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
#include "host/effects/BloomBuiltIn.h"
#include "host/effects/CurveContainer.h"
#include "host/effects/ExTweenEntity.h"
#include "host/effects/PoolManager.h"
#include "host/effects/beams/ChainEffect.h"
#include "host/effects/beams/ConnectPartical.h"
#include "host/effects/beams/MoveLine.h"
#include "host/effects/beams/UVChainLightningContainer.h"
#include "host/effects/behaviours/Delay.h"
#include "host/effects/behaviours/PageScrollControl.h"
#include "host/effects/behaviours/PointerEventHandler.h"
#include "host/effects/behaviours/RandomActiveChild.h"
#include "host/effects/behaviours/Rotate.h"
#include "host/effects/behaviours/ScreenRegionVisualizer.h"
#include "host/effects/behaviours/SetUnactiveOnLoad.h"
#include "host/effects/behaviours/SingleObject.h"
#include "host/effects/behaviours/SortingLayerEx.h"
#include "host/effects/behaviours/TemplateGUID.h"
#include "host/effects/behaviours/TrailCleaner.h"
#include "host/effects/behaviours/WorldMap.h"
#include "host/effects/combiner/DMCManager.h"
#include "host/effects/fabao/BezierCurveScript.h"
#include "host/effects/fabao/FabaoSword.h"
#include "host/effects/fabao/FabaoTest.h"
#include "host/effects/fabao/FloatFabao.h"
#include "host/effects/fx/FxController.h"
#include "host/effects/fx/MeshFxController.h"
#include "host/effects/fx/UIFxController.h"
#include "host/effects/paster/AssemblyPaster.h"
#include "host/effects/relays/DressColorChange.h"
#include "host/effects/relays/EffectControl.h"
#include "host/effects/relays/PSEffectCollisonEvent.h"
#include "host/effects/relays/PSEffectStopActionEvent.h"
#include "host/effects/screen/CameraController.h"
#include "host/effects/screen/GangGuardEffect.h"
#include "host/effects/screen/SceneShadow.h"
#include "host/i18n/LanguageClasses.h"
#include "host/resources/records/RecordClasses.h"
#include "host/sdk/cloud/CirrixLauncher.h"
#include "host/sdk/cloud/CloudGameSdk.h"
#include "host/sdk/links/BrowserOpen.h"
#include "host/sdk/links/DeepLinkManager.h"
#include "host/sdk/market/ReviewManager.h"
#include "host/sdk/publisher/YarvelSdkCallBack.h"
#include "host/sdk/push/RemotePushClient.h"
#include "host/sdk/reports/DebugReportManager.h"
#include "host/sdk/state/PLOV_SystemVolume.h"
#include "host/tools/CombatJson.h"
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
    ClassRegistry::Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, SoundSource, VideoPlayer>();
    ClassRegistry::Add<MovieRenderer, MovieGraphic>();
    ClassRegistry::Add<ParticleSystem, ParticleSystemRenderer>();
    ClassRegistry::Add<ParticleGraphic, ParticleAttractor, ParticleTrail, ParticleSpriteSheet, CanvasEmitter>();
    RegisterAnimationClasses();
    ClassRegistry::Add<TweenAnimation, TweenPath>();

    // The host.
    ClassRegistry::Add<Config, Game, ClientAPI, GlobalObjects, AndroidFullScreenControl>();
    ClassRegistry::Add<LuaComponent, LuaControl, LuaWindow, EditorBindingBase, EditorBindingButton,
                       EditorBindingContainer, EditorBindingSceneObject, EditorBindingImage, EditorBindingText>();
    RegisterRecordClasses();
    RegisterLanguageClasses();
    ClassRegistry::Add<YarvelSdkCallBack, RemotePushClient, DeepLinkManager, BrowserOpen, DebugReportManager,
                       ReviewManager, PLOV_SystemVolume, CirrixLauncher, CloudGameSdk>();
    RegisterWindowClasses();
    RegisterMaskClasses();
    RegisterMeshEffectClasses();
    RegisterTextEffectClasses();
    RegisterMaterialControlClasses();
    ClassRegistry::Add<SceneObjectContainer, SceneObjectFactory, PoolManager>();
    ClassRegistry::Add<AnimationEventHelper, SoundTrigger, CurveContainer, ExTweenEntity>();
    ClassRegistry::Add<AniBridge, AniBridgeControl, AniCollection, AniBridgeConstSettings>();
    ClassRegistry::Add<VisualSequenceCollection>();
    ClassRegistry::Add<BloomBuiltIn>();
    ClassRegistry::Add<FabaoSword, FabaoHolder, FloatFabao, FabaoTest, BezierCurveScript, FxController,
                       FxMatController, MeshFxController, UIFxController>();
    ClassRegistry::Add<EffectControl, PSEffectCollisonEvent, PSEffectStopActionEvent, DressColorChange>();
    ClassRegistry::Add<ChainEffect, ConnectPartical, UVChainLightning, UVChainLightningContainer, MoveLine>();
    ClassRegistry::Add<GangGuardEffect, SceneShadow, CameraController>();
    ClassRegistry::Add<Delay, PageScrollControl, PointerEventHandler, TemplateGUID, RandomActiveChild, Rotate,
                       SetUnactiveOnLoad, SingleObject, SortingLayerEx, TrailCleaner, WorldMap,
                       ScreenRegionVisualizer>();
    ClassRegistry::Add<DMCManager, DMCObj>();
    ClassRegistry::Add<AssemblyPaster>();
    RegisterToolClasses();
    ClassRegistry::Add<CombatJson, CombatSequence, CombatSkill, CombatFrame, CombatAction>();

    // The boot's own scenes.
    ClassRegistry::Add<LoadRoot, Launcher, LoadSceneCanvas, CloudServicesInit, Win32Console, controller>();
    ClassRegistry::Add<Loading, LoadingSkinManager, LoadingBg, LoadingSilderHandle>();
}

}  // namespace gamehost
