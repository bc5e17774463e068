/*
 * Fills a Lua state with everything scripts can see, and registers the callback adapters. Bind
 * times Declare, logs the result and then runs DelegateFactory::Init. Declare works on one state,
 * while Init takes none and registers for the whole process. Scripts should start only after Bind
 * returns, since callbacks cannot be created before their types are registered.
 */
#include "bindings/LuaBinder.h"

#include "base/ScopeExit.h"
#include "bindings/Bindings.h"
#include "bindings/DelegateFactory.h"
#include "engine/animation/Animation.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinWeights.h"

namespace gamehost {
namespace {

/// Engine classes that few scripts use: each is declared in a state when a script first requires it, reads its
/// name or is handed one of its objects. There is no character controller or rigid body to declare, since physics
/// is ray casts only.
void DeclareOnFirstUse(Module& globals) {
    // The ten binders below are only handed over here, not run. The template arguments are the
    // class and its base, with void for no base.
    const Module engine = globals.Open("Engine");
    engine.OnFirstUse<MeshRenderer, Renderer>("MeshRenderer", BindMeshRenderer);
    engine.OnFirstUse<BoxCollider, Collider>("BoxCollider", BindBoxCollider);
    engine.OnFirstUse<MeshCollider, Collider>("MeshCollider", BindMeshCollider);
    engine.OnFirstUse<SphereCollider, Collider>("SphereCollider", BindSphereCollider);
    engine.OnFirstUse<CapsuleCollider, Collider>("CapsuleCollider", BindCapsuleCollider);
    engine.OnFirstUse<Animation, Behaviour>("Animation", BindAnimationComponent);
    engine.OnFirstUse<AnimationClip, Asset>("AnimationClip", BindAnimationClip);
    // The script's name differs from that of the C++ type, ClipState.
    engine.OnFirstUse<ClipState, void>("AnimationState", BindAnimationState);
    engine.OnFirstUse<SkinWeights, void>("SkinWeights", BindSkinWeights);
    engine.OnFirstUse<RenderTexture, Texture>("RenderTexture", BindRenderTexture);
}

}  // namespace

void LuaBinder::Bind(lua::State& state) {
    const double start = Time::RealNow();
    Declare(state);
    // Subtracts as doubles and narrows only the small difference; narrowing the two times first
    // could round it away. Init is not part of the figure.
    EngineLog::Info("Register lua type cost time: {0}", static_cast<float>(Time::RealNow() - start));
    DelegateFactory::Init();
}

void LuaBinder::Declare(lua::State& state) {
    // All that is declared lives as long as the state: the collector would only walk it again and again.
    lua_State* const L = state.Running();
    lua_gc(L, LUA_GCSTOP, 0);
    // Runs on every way out, also when a binder throws. Being declared before `globals`, it is
    // destroyed after it, so the collector restarts last. It restarts even if it was already
    // stopped before the call.
    const ScopeExit restart([L] { lua_gc(L, LUA_GCRESTART, 0); });
    Module globals(state);

    // The calls take effect in this order, so a binder that uses what another declares must stay
    // below it.
    BindBaseClasses(globals);
    BindCallbacks(globals);
    BindWaits(globals);
    BindStdlib(globals);
    BindScriptAccess(globals);

    BindMath(globals);
    BindApplication(globals);
    BindSceneObjects(globals);
    BindScenes(globals);
    BindDevice(globals);
    BindPhoneServices(globals);
    BindWebRequest(globals);
    BindAssets(globals);
    BindInput(globals);
    BindTextures(globals);
    BindCommandBuffers(globals);
    BindBarcodes(globals);
    BindMaterials(globals);
    BindRenderers(globals);
    BindCanvases(globals);
    BindUiEffects(globals);
    BindText(globals);
    BindLayouts(globals);
    BindEventSystem(globals);
    BindWidgets(globals);
    BindSkeletons(globals);
    BindLists(globals);
    BindTouchControls(globals);
    BindDialogs(globals);
    BindPhysics(globals);
    BindParticles(globals);
    BindUiParticles(globals);
    BindAnimation(globals);
    BindTweens(globals);
    BindAudio(globals);
    BindVideo(globals);

    BindScriptHost(globals);
    BindScriptComponents(globals);
    BindServices(globals);
    BindConfiguration(globals);
    BindFiles(globals);
    BindGame(globals);
    BindResources(globals);
    BindConnections(globals);
    BindLanguages(globals);
    BindLocalisers(globals);
    BindAudioManager(globals);
    BindPublisherSdk(globals);
    BindDeviceServices(globals);
    BindCloud(globals);
    BindRegistries(globals);
    BindScreens(globals);
    BindWindows(globals);
    BindSmallWidgets(globals);
    BindScrollLists(globals);
    BindJoystick(globals);
    BindEffects(globals);
    BindSceneEffects(globals);
    BindCombiner(globals);
    BindPaster(globals);
    BindMasks(globals);
    BindMeshEffects(globals);
    BindTextEffects(globals);
    BindMaterialControls(globals);
    BindUpdateManager(globals);
    BindCombatJson(globals);

    // In a first Bind this comes before Init, so declaring a constructor must not depend on its
    // type being registered.
    DelegateFactory::BindConstructors(globals);
    DeclareOnFirstUse(globals);
}

}  // namespace gamehost
