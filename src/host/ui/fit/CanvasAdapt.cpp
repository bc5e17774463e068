/*
 * Divides the scaler's original reference width by the current rate. That width is read once,
 * before the first fit, so that repeated fits do not build on each other's result.
 */
#include "host/ui/fit/CanvasAdapt.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace gamehost {

void CanvasAdapt::Describe(Fields& fields) {
    AspectFitter::Describe(fields);
    fields("canvas", canvas);
    fields("canvasScaler", canvasScaler);
    fields("camera", camera);
}

void CanvasAdapt::OnCreate() {
    if (!canvas) {
        canvas = GetComponent<Canvas>();
        canvasScaler = GetComponent<CanvasScaler>();
    }
    if (canvasScaler) m_defaultWidth = canvasScaler->ReferenceResolution().x;
    Fit();
}

void CanvasAdapt::OnFrame() {
    if (NeedsRefit()) Fit();
}

void CanvasAdapt::Fit() {
    const float rate = BeginFit();
    // A width of 800 at rate 0.75 becomes about 1067; the height is set to 600 at any rate.
    if (canvasScaler) canvasScaler->SetReferenceResolution({m_defaultWidth / rate, FixWidth});
}

}  // namespace gamehost
