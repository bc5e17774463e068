#pragma once

#include <functional>
#include <string>

namespace gamehost {

namespace lua {
class State;
}

/// Connects the layers of the host and asks for the boot scene, which the first frame loads. Once a process,
/// after `RegisterClasses`, with the package, the folders and the phone set up. `bind` declares what scripts can
/// see.
void StartHost(std::function<void(lua::State&)> bind);

/// Loads the scene additively each time the main scene stands, as a tool beside the game. After `StartHost`.
void LoadBesideMainScene(std::string name);

}  // namespace gamehost
