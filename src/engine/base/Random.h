// The one source of chance. The App seeds it, so a run with a given seed repeats exactly.
#pragma once

#include <cstdint>

namespace Engine::Random {

void Seed(uint64_t seed);
/// A whole number from `min` up to but without `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// From 0 up to but without 1.
float Value();
uint64_t Bits();

}  // namespace Engine::Random
