#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The running behaviours: those that wait for their start, and one flat list for each frame step.
class BehaviourSchedule {
public:
    static void Add(Behaviour& behaviour);
    static void Remove(Behaviour& behaviour);

    /// Starts those that were enabled before this call, in order of addition.
    static void StartWaiting();
    static void Run(FrameStep step);

private:
    static void Enlist(Behaviour& behaviour);
};

}  // namespace gamehost
