/*
 * Enters the scene behaviours of the effects in the ClassRegistry, so that templates can name
 * them. It is one function with no state of its own: each call hands a group of classes to
 * ClassRegistry::Add as template arguments. The list is therefore settled at compile time, and a
 * class has to be declared by one of the headers included here before it can be listed.
 */
#include "host/effects/EffectClasses.h"

#include "engine/scene/ClassRegistry.h"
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

namespace gamehost {

void RegisterEffectClasses() {
    // ExTweenEntity is a component that ExTween also adds from code. ExTween itself is not listed,
    // since it is no behaviour but a pair of static functions.
    ClassRegistry::Add<PoolManager, CurveContainer, ExTweenEntity, BloomBuiltIn>();
    // FabaoHolder and FxMatController have no header of their own name here; their declarations
    // arrive through the other includes, so an include may serve more classes than its name tells.
    ClassRegistry::Add<FabaoSword, FabaoHolder, FloatFabao, FabaoTest, BezierCurveScript, FxController,
                       FxMatController, MeshFxController, UIFxController>();
    ClassRegistry::Add<EffectControl, PSEffectCollisonEvent, PSEffectStopActionEvent, DressColorChange>();
    // UVChainLightning likewise comes in through another class's header, while the container is
    // listed as a class in its own right.
    ClassRegistry::Add<ChainEffect, ConnectPartical, UVChainLightning, UVChainLightningContainer, MoveLine>();
    ClassRegistry::Add<GangGuardEffect, SceneShadow, CameraController>();
    ClassRegistry::Add<Delay, PageScrollControl, PointerEventHandler, TemplateGUID, RandomActiveChild, Rotate,
                       SetUnactiveOnLoad, SingleObject, SortingLayerEx, TrailCleaner, WorldMap,
                       ScreenRegionVisualizer>();
    // DMCObj also relies on a header named after another class.
    ClassRegistry::Add<DMCManager, DMCObj>();
    ClassRegistry::Add<AssemblyPaster>();
}

}  // namespace gamehost
