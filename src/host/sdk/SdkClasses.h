#pragma once

namespace gamehost {

/// Names the components of the outside services for templates.
void RegisterSdkClasses();

}  // namespace gamehost
