#include "bindings/LuaBinder.h"

#include "bindings/Bindings.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

namespace gamehost {

void LuaBinder::Bind(lua::State& state) {
    const double start = Time::RealNow();
    Declare(state);
    EngineLog::Info("Register lua type cost time: {0}", static_cast<float>(Time::RealNow() - start));
    DelegateFactory::Init();
}

void LuaBinder::Declare(lua::State& state) {
    Module globals(state);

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

    DelegateFactory::BindConstructors(globals);
}

}  // namespace gamehost
