#pragma once

namespace gamehost {

/// Names the masks for templates.
void RegisterMaskClasses();

}  // namespace gamehost
