/*
 * Adds the component classes of the window system to the class registry, one call for each family:
 * windows and layers, screen fitting, widgets, the by-path container, scroll lists and the
 * joystick. It keeps no state of its own.
 */
#include "host/ui/WindowClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "host/ui/SceneObjectContainerByPath.h"
#include "host/ui/fit/CameraAdapt.h"
#include "host/ui/fit/CameraAdapter.h"
#include "host/ui/fit/CanvasAdapt.h"
#include "host/ui/fit/FitNotch.h"
#include "host/ui/fit/ObAdapt.h"
#include "host/ui/joystick/SkillJoystick.h"
#include "host/ui/lists/InfiniteListEx.h"
#include "host/ui/lists/LoopHorizontalScrollRectEx.h"
#include "host/ui/lists/LoopScroll.h"
#include "host/ui/lists/LoopVerticalScrollRectEx.h"
#include "host/ui/lists/LuaDynamicScrollObject.h"
#include "host/ui/lists/LuaScrollComponent.h"
#include "host/ui/lists/ScrollviewOptimizer.h"
#include "host/ui/lists/UILuaScrollEx.h"
#include "host/ui/widgets/ButtonEx.h"
#include "host/ui/widgets/ButtonSFX.h"
#include "host/ui/widgets/CustomTag.h"
#include "host/ui/widgets/DropdownEx.h"
#include "host/ui/widgets/IconBehavior.h"
#include "host/ui/widgets/PLOV_RemoteImage.h"
#include "host/ui/widgets/SliderEx.h"
#include "host/ui/windows/PivotOrderUILayer.h"
#include "host/ui/windows/UILayer.h"
#include "host/ui/windows/UIWindow.h"

namespace gamehost {

// A class has to be declared by one of the included headers before it can be listed, so a new
// component needs both its include and a place in one of these calls.
void RegisterWindowClasses() {
    ClassRegistry::Add<UIWindow, UILayer, PivotOrderUILayer, CheckUILayerAndAddComponent>();
    ClassRegistry::Add<FitNotch, CameraAdapt, CanvasAdapt, ObAdapt, CameraAdapter>();
    ClassRegistry::Add<ButtonEx, ButtonSFX, DropdownEx, SliderEx, PLOV_RemoteImage, CustomTag, IconBehavior>();
    // Of the name registries, this call adds just the by-path container. `ObjectRegistry` could
    // not be instantiated in any case, since its `AddEntries` is pure virtual.
    ClassRegistry::Add<SceneObjectContainerByPath>();
    ClassRegistry::Add<LoopScroll, UILuaScrollEx, ScrollviewOptimizer>();
    ClassRegistry::Add<LoopVerticalScrollRectEx, LoopHorizontalScrollRectEx, InfiniteListEx>();
    ClassRegistry::Add<LuaScrollComponent, LuaDynamicScrollObject>();
    ClassRegistry::Add<SkillJoystick>();
}

}  // namespace gamehost
