#pragma once

namespace gamehost {

/// Lets scenes and templates name the toolkit's components.
void RegisterUIClasses();

}  // namespace gamehost
