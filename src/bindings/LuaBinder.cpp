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

    BindMath(globals);
    BindApplication(globals);
    BindSceneObjects(globals);
    BindScenes(globals);
    BindAssets(globals);
    BindDevice(globals);
    BindAudio(globals);
    BindInput(globals);
    BindTextures(globals);
    BindMaterials(globals);
    BindRenderers(globals);
    BindPhoneServices(globals);
    BindWebRequest(globals);
    BindCanvases(globals);
    BindLayouts(globals);
    BindEventSystem(globals);
    BindWidgets(globals);
    BindDialogs(globals);
    BindPhysics(globals);
    BindText(globals);

    BindScriptHost(globals);
    BindScriptComponents(globals);
    BindServices(globals);
    BindConfiguration(globals);
    BindFiles(globals);
    BindResources(globals);
    BindGame(globals);
    BindAudioManager(globals);
    BindEffects(globals);
    BindLanguages(globals);
    BindLocalisers(globals);
    BindConnections(globals);
    BindRegistries(globals);
    BindPublisherSdk(globals);
    BindDeviceServices(globals);
    BindCloud(globals);
    BindScreens(globals);
    BindWindows(globals);
    BindSmallWidgets(globals);
    BindUpdateManager(globals);

    DelegateFactory::BindConstructors(globals);
}

}  // namespace gamehost
