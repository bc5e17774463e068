#pragma once

#include "engine/ui/UIComponent.h"

namespace gamehost {

/// Marks a graphic as part of the touch controls' ground, which a stick that is placed by a touch may appear
/// over.
class TouchArea final : public UIComponent {};

}  // namespace gamehost
