#pragma once

namespace gamehost {

/// Gives the phone's activity the engine's own Java side, the field "player", whose view knows how much of the
/// screen the keyboard leaves visible. For calls from the main thread.
void InstallPlayerStandIn();

}  // namespace gamehost
