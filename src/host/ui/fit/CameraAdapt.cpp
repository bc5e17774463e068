/*
 * Fits the viewport at start, and again in a frame whose rate has moved away from the last fit.
 */
#include "host/ui/fit/CameraAdapt.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void CameraAdapt::Describe(Fields& fields) {
    AspectFitter::Describe(fields);
    fields("camera", camera);
}

void CameraAdapt::OnStart() {
    if (!camera) camera = GetComponent<Camera>();
    Fit();
}

void CameraAdapt::OnFrame() {
    if (NeedsRefit()) Fit();
}

void CameraAdapt::Fit() {
    const float rate = BeginFit();
    // A rate of 0.75 leaves 0.125 of the width free on either side.
    if (camera) camera->Viewport = {(1 - rate) / 2, 0, rate, 1};
}

}  // namespace gamehost
