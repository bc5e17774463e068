#pragma once

namespace gamehost {

/// Lets templates name the components that drive material values.
void RegisterMaterialControlClasses();

}  // namespace gamehost
