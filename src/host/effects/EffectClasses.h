#pragma once

namespace gamehost {

/// Names the scene effects and their behaviours for templates.
void RegisterEffectClasses();

}  // namespace gamehost
