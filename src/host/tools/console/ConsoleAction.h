#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Something that the console's window and its toggler set off, wired at design time.
class ConsoleAction : public Behaviour {
public:
    virtual void Activate() = 0;
};

}  // namespace gamehost
