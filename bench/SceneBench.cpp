/*
 * Steps scenes full of components that do nothing, to time the engine's own work a component and
 * to count its allocations. `Populate` clears the scene before it fills it, so the benchmarks
 * don't add to each other's objects.
 */
#include "Bench.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

struct Idle : Behaviour {
    void OnFrame() override { benchmark::DoNotOptimize(this); }
};

void Populate(int count) {
    Scenes::DestroyAll();
    for (int i = 0; i < count; ++i) SceneObject::New("idle")->AddComponent<Idle>();
    // Steps the first frames here, before the callers start to time or count.
    test::StepFrames(2);
}

/// The same number of component steps, whatever the size of the scene.
template <int Objects>
void Frames(benchmark::State& state) {
    Populate(Objects);
    // One frame of 100,000 objects or ten of 10,000.
    for (auto _ : state) test::StepFrames(100'000 / Objects);
}

double IdleAllocations() {
    Populate(10'000);
    const std::size_t before = Allocations();
    test::StepFrames(100);
    return static_cast<double>(Allocations() - before);
}

const Count idle("Scene: allocations in 100 frames of 10,000 idle components", 0, IdleAllocations);
const Ratio growth("Scene: frame cost a component, 100,000 objects / 10,000", 2, Frames<100'000>, Frames<10'000>);

}  // namespace
}  // namespace gamehost::bench
