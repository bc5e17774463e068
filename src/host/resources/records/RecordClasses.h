#pragma once

namespace gamehost {

/// Makes the data assets and components of a game's build tools known to the `ClassRegistry`.
void RegisterRecordClasses();

}  // namespace gamehost
