#pragma once

namespace gamehost {

/// Lets scenes and templates name what windows are built from: their layers, screen fitters and small widgets.
void RegisterWindowClasses();

}  // namespace gamehost
