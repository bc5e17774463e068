#pragma once

namespace gamehost {

/// The asset kinds ".clip" and ".controller", and the components that play them: the state machine and the one of
/// clips by name.
void RegisterAnimationClasses();

}  // namespace gamehost
