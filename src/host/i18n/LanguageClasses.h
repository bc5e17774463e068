#pragma once

namespace gamehost {

/// Lets files name the localising components and the font settings.
void RegisterLanguageClasses();

}  // namespace gamehost
