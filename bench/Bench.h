#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

// Speed is shown as a ratio against a peer or a floor measured in the same run. Each target is a static object:
//
//     const Ratio parsing("Manifest read / bare JSON parse", 5, ReadManifest, ParseBareJson);
//
// Every target runs in a process of its own, so statics need no reset.

namespace gamehost::bench {

using Benchmark = void (*)(benchmark::State&);

/// The real time of an iteration of `ours` over that of `floor`: the median of the ratios of rounds that time both
/// in turn.
struct Ratio {
    Ratio(std::string label, double atMost, Benchmark ours, Benchmark floor);
};

/// A figure that is counted rather than timed.
struct Count {
    Count(std::string label, double atMost, double (*measure)());
};

/// A ratio of other programs' figures, and what it comes from.
struct Measured {
    double figure;
    std::string detail;
};

/// A figure measured against a program that may not be installed: without it, `measure` gives nothing and the row
/// says why it was skipped, which is no failure.
struct Peered {
    Peered(std::string label, double atMost, std::string peer, std::function<std::optional<Measured>()> measure);
};

/// How often `operator new` has been called, and a block taken from the slabs of small objects.
std::size_t Allocations();

}  // namespace gamehost::bench
