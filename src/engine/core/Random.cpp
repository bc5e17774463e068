/*
 * Draws from one shared generator, so each draw shifts the later ones.
 */
#include "engine/core/Random.h"

#include <random>

namespace gamehost {
namespace {

std::mt19937 generator{std::random_device()()};

}  // namespace

void Random::Seed(int seed) {
    generator.seed(static_cast<unsigned>(seed));
}

float Random::Value() {
    // A float holds 24 bits exactly, so rounding cannot reach 1.
    return static_cast<float>(generator() >> 8) * 0x1p-24f;
}

int Random::RangeInt(int low, int high) {
    return high <= low ? low : std::uniform_int_distribution(low, high - 1)(generator);
}

}  // namespace gamehost
