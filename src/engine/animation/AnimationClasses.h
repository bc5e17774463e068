#pragma once

namespace gamehost {

/// The asset kinds ".clip" and ".controller", and the state machine component.
void RegisterAnimationClasses();

}  // namespace gamehost
