#pragma once

namespace gamehost {

/// The console's components and those of the tool scenes, for templates to name.
void RegisterToolClasses();

}  // namespace gamehost
