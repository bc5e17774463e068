#include "bindings/Bindings.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "host/ui/fit/FitNotch.h"
#include "host/ui/windows/PivotOrderUILayer.h"
#include "host/ui/windows/UILayer.h"
#include "host/ui/windows/UIWindow.h"

namespace gamehost {

void BindWindows(Module& globals) {
    globals.Class<UIWindow, Behaviour>("UIWindow")
        .Method<&UIWindow::AddUILayer>("AddUILayer")
        .Method<&UIWindow::RemoveUILayer>("RemoveUILayer")
        .Method<&UIWindow::SetSorintOrder>("SetSorintOrder")
        .Method<&UIWindow::GetSortingOrder>("GetSortingOrder")
        .Method<[](UIWindow&) {}>("init")
        .Field<&UIWindow::canvas>("canvas")
        .Field<&UIWindow::depth>("depth")
        .Field<&UIWindow::sortingGroup>("sortingGroup")
        .Field<&UIWindow::sortingLayerID>("sortingLayerID")
        .Field<&UIWindow::sortingOrder>("sortingOrder");

    globals.Class<UILayer, Behaviour>("UILayer")
        .Method<&UILayer::RefreshOrder>("RefreshOrder")
        .Method<[](UILayer&) {}>("Setup")
        .Method<[](UILayer&) { return false; }>("IsNotCheckLayerDiff")
        .Field<&UILayer::layerDiff>("layerDiff")
        .Field<&UILayer::_autoSetLayer>("_autoSetLayer")
        .Field<&UILayer::_doNotCheckLayerDiff>("_doNotCheckLayerDiff");

    globals.Class<PivotOrderUILayer, Behaviour>("PivotOrderUILayer")
        .Method<&PivotOrderUILayer::RefreshTranform>("RefreshTranform")
        .Field<&PivotOrderUILayer::baseOrderObj>("baseOrderObj");

    globals.Class<FitNotch, Behaviour>("FitNotch")
        .Method<&FitNotch::IsNotchScreen>("IsNotchScreen")
        .Method<&FitNotch::GetNotchHeight>("GetNotchHeight")
        .Method<&FitNotch::GetAndroidSDK>("GetAndroidSDK")
        .Property<&FitNotch::IsNotchScreen, [](bool has) { FitNotch::isNotchScreen = has; }>("isNotchScreen")
        .Property<&FitNotch::GetNotchHeight, [](int pixels) { FitNotch::notch_height = pixels; }>("notch_height")
        .Property<&FitNotch::GetAndroidSDK, [](int level) { FitNotch::sdk = level; }>("sdk");
}

}  // namespace gamehost
