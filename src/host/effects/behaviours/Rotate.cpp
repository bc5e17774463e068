/*
 * Adds each frame's turn to its own stored angles instead of reading them back, as the conversion
 * from a rotation may return different, equivalent angles.
 */
#include "host/effects/behaviours/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void Rotate::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("angle", angle);
    fields("rotateSpeed", rotateSpeed);
}

void Rotate::OnStart() {
    angle = GetTransform().EulerAngles();
}

void Rotate::OnFrame() {
    angle += rotateSpeed * Time::Delta();
    GetTransform().SetEulerAngles(angle);
}

}  // namespace gamehost
