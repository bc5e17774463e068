/*
 * Turns two viewport corners into a world rectangle: the camera is looked up once at creation, and
 * ScreenBound projects both corners anew at each call.
 */
#include "host/effects/screen/CameraController.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void CameraController::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("bottomLeftVP", bottomLeftVP);
    fields("upperRightVP", upperRightVP);
}

void CameraController::OnCreate() {
    camera = GetComponent<Camera>();
    screenRect = {0, 0, 1, 1};
}

Rect CameraController::ScreenBound() {
    if (!camera) return screenRect;
    upperRightW = camera->ViewportToWorldPoint(upperRightVP);
    bottomLeftW = camera->ViewportToWorldPoint(bottomLeftVP);
    // Depth is dropped: corners at (-2, -1) and (2, 1) give {-2, -1, 4, 2}.
    screenRect = {bottomLeftW.x, bottomLeftW.y, upperRightW.x - bottomLeftW.x, upperRightW.y - bottomLeftW.y};
    return screenRect;
}

}  // namespace gamehost
