/*
 * Declares the binder functions that put the host's classes in reach of Lua scripts. Most receive
 * the global table and are called once per state by LuaBinder::Declare, in the order written there
 * and not in the order of this list. The group that takes `engine` is handed to OnFirstUse instead
 * and runs later, if at all. A new binder needs both its declaration here and its entry in
 * LuaBinder.cpp: without the second the program still builds, and the classes are just absent from
 * scripts.
 */
#pragma once

#include "lua/Module.h"

// Everything that scripts can see. Each function gets the global table and declares one file's worth of classes.

namespace gamehost {

using lua::Defaults;
using lua::Module;

// runtime/
void BindBaseClasses(Module& globals);
void BindCallbacks(Module& globals);
void BindWaits(Module& globals);
void BindStdlib(Module& globals);
void BindScriptAccess(Module& globals);

// engine/
void BindMath(Module& globals);
void BindApplication(Module& globals);
void BindSceneObjects(Module& globals);
void BindScenes(Module& globals);
// Runs later than its place here suggests: Declare calls it after BindDevice, BindPhoneServices
// and BindWebRequest.
void BindAssets(Module& globals);
void BindDevice(Module& globals);
// Declare calls this and BindVideo last of the engine group, after BindTweens.
void BindAudio(Module& globals);
void BindVideo(Module& globals);
void BindInput(Module& globals);
void BindTextures(Module& globals);
void BindCommandBuffers(Module& globals);
void BindBarcodes(Module& globals);
void BindMaterials(Module& globals);
void BindUiEffects(Module& globals);
void BindRenderers(Module& globals);
void BindPhoneServices(Module& globals);
void BindWebRequest(Module& globals);
void BindCanvases(Module& globals);
void BindLayouts(Module& globals);
void BindEventSystem(Module& globals);
void BindWidgets(Module& globals);
void BindLists(Module& globals);
void BindTouchControls(Module& globals);
void BindDialogs(Module& globals);
void BindPhysics(Module& globals);
void BindParticles(Module& globals);
void BindUiParticles(Module& globals);
void BindAnimation(Module& globals);
void BindTweens(Module& globals);
void BindText(Module& globals);
void BindSkeletons(Module& globals);

// Engine classes that few scripts use, declared on first use. Each gets the module `Engine`.
void BindMeshRenderer(Module& engine);
// The signature is that of the global binders, so the compiler won't notice if one of this group
// is called with the global table.
void BindBoxCollider(Module& engine);
void BindMeshCollider(Module& engine);
void BindSphereCollider(Module& engine);
void BindCapsuleCollider(Module& engine);
void BindAnimationComponent(Module& engine);
void BindAnimationClip(Module& engine);
// Declares the C++ type ClipState, which scripts know as `AnimationState`.
void BindAnimationState(Module& engine);
void BindSkinWeights(Module& engine);
void BindRenderTexture(Module& engine);

// host/
void BindScriptHost(Module& globals);
void BindScriptComponents(Module& globals);
void BindServices(Module& globals);
void BindConfiguration(Module& globals);
void BindFiles(Module& globals);
// Called after BindGame, although it stands before it here.
void BindResources(Module& globals);
void BindGame(Module& globals);
void BindAudioManager(Module& globals);
void BindEffects(Module& globals);
void BindSceneEffects(Module& globals);
void BindCombiner(Module& globals);
void BindPaster(Module& globals);
void BindMasks(Module& globals);
void BindMeshEffects(Module& globals);
void BindTextEffects(Module& globals);
void BindMaterialControls(Module& globals);
void BindLanguages(Module& globals);
void BindLocalisers(Module& globals);
void BindConnections(Module& globals);
void BindRegistries(Module& globals);
void BindPublisherSdk(Module& globals);
void BindDeviceServices(Module& globals);
void BindCloud(Module& globals);
void BindScreens(Module& globals);
void BindWindows(Module& globals);
void BindSmallWidgets(Module& globals);
void BindScrollLists(Module& globals);
void BindJoystick(Module& globals);
void BindUpdateManager(Module& globals);
void BindCombatJson(Module& globals);

}  // namespace gamehost
