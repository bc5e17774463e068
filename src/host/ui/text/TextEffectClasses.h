#pragma once

namespace gamehost {

/// Lets templates name the effects that change how labels are drawn.
void RegisterTextEffectClasses();

}  // namespace gamehost
