#include "engine/base/Random.h"

#include <random>

#include "engine/base/Single.h"

namespace Engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are not used.
struct Source {
    std::mt19937_64 generator;
};

}  // namespace

void Seed(uint64_t seed) {
    Single<Source>().generator.seed(seed);
}

uint64_t Bits() {
    return Single<Source>().generator();
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float Value() {
    return static_cast<float>(Bits() >> 40) / (1 << 24);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace Engine::Random
