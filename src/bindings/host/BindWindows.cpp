#include "bindings/Bindings.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "host/ui/fit/FitNotch.h"
#include "host/ui/windows/PivotOrderUILayer.h"
#include "host/ui/windows/UILayer.h"
#include "host/ui/windows/UIWindow.h"

namespace gamehost {

void BindWindows(Module& globals) {
    globals
        .Class<UIWindow, Behaviour>("UIWindow")
        // (layer) Lists a part of the window that sorts by its own canvas; while any is listed, the window's
        // sorting group is off.
        .Method<&UIWindow::AddUILayer>("AddUILayer")
        // (layer) Takes the part off the list; once none is left, the window sorts as one group again.
        .Method<&UIWindow::RemoveUILayer>("RemoveUILayer")
        // (newDepth, order) The window's order in drawing, and its depth, given to its canvas, its group and each
        // listed part.
        .Method<&UIWindow::SetSorintOrder>("SetSorintOrder")
        // The window's order in drawing.
        .Method<&UIWindow::GetSortingOrder>("GetSortingOrder")
        // Does nothing.
        .Method<[](UIWindow&) {}>("init")
        // The canvas of the window's object, added at creation when it is missing.
        .Field<&UIWindow::canvas>("canvas")
        // Kept for scripts; the window does not read it.
        .Field<&UIWindow::depth>("depth")
        // The sorting group of the window's object, added at creation when it is missing.
        .Field<&UIWindow::sortingGroup>("sortingGroup")
        // The sorting layer of the window, from creation on that of the canvas above it.
        .Field<&UIWindow::sortingLayerID>("sortingLayerID")
        // The window's order in drawing; writing it takes effect at the next refresh.
        .Field<&UIWindow::sortingOrder>("sortingOrder");

    globals
        .Class<UILayer, Behaviour>("UILayer")
        // Gives the part's canvas and sorting group the window's layer and the window's order plus `layerDiff`;
        // nothing without a window.
        .Method<&UILayer::RefreshOrder>("RefreshOrder")
        // Does nothing.
        .Method<[](UILayer&) {}>("Setup")
        // Always false.
        .Method<[](UILayer&) { return false; }>("IsNotCheckLayerDiff")
        // How far the part sorts from the window's order.
        .Field<&UILayer::layerDiff>("layerDiff")
        // Kept for scripts; not read.
        .Field<&UILayer::_autoSetLayer>("_autoSetLayer")
        // Kept for scripts; not read.
        .Field<&UILayer::_doNotCheckLayerDiff>("_doNotCheckLayerDiff");

    globals
        .Class<PivotOrderUILayer, Behaviour>("PivotOrderUILayer")
        // (transform) Gives each particle system at and below the transform whose name ends in "+n" or "-n" the
        // order of the sorting group of `baseOrderObj` moved by n, as found at the last refresh.
        .Method<&PivotOrderUILayer::RefreshTranform>("RefreshTranform")
        // The object whose sorting group the particles are ordered from; without one, nothing is ordered.
        .Field<&PivotOrderUILayer::baseOrderObj>("baseOrderObj");

    globals
        .Class<FitNotch, Behaviour>("FitNotch")
        // Whether the screen has a notch; false until the phone has answered.
        .Method<&FitNotch::IsNotchScreen>("IsNotchScreen")
        // The height of the notch in pixels; 0 until the phone has answered.
        .Method<&FitNotch::GetNotchHeight>("GetNotchHeight")
        // The phone's Android SDK level; 0 until it has answered.
        .Method<&FitNotch::GetAndroidSDK>("GetAndroidSDK")
        // Whether the screen has a notch; false until the phone has answered.
        .Property<&FitNotch::IsNotchScreen, [](bool has) { FitNotch::isNotchScreen = has; }>("isNotchScreen")
        // The height of the notch in pixels; 0 until the phone has answered.
        .Property<&FitNotch::GetNotchHeight, [](int pixels) { FitNotch::notch_height = pixels; }>("notch_height")
        // The phone's Android SDK level; 0 until it has answered.
        .Property<&FitNotch::GetAndroidSDK, [](int level) { FitNotch::sdk = level; }>("sdk");
}

}  // namespace gamehost
