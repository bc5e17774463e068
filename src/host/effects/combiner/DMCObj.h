#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Marks an object that a picture of the mesh combiner follows. Disabled, or on an inactive object, it hides the
/// picture; destroyed, it frees the picture's place in the mesh.
class DMCObj final : public Behaviour {};

}  // namespace gamehost
