#pragma once
// The game's one random generator (PCG32), seeded by --seed. The C library's
// rand() differs between platforms (glibc, the browser's libc), so the game
// draws from this instead: the same seed picks the same voice lines
// everywhere. Unseeded, it starts as seed 1 does.

#include <cstdint>

namespace engine::random {

// Starts the sequence again from this seed.
void seed(std::uint64_t value);

// The next number of the sequence, uniform over 0 to n - 1 (0 when n < 1).
int below(int n);

// The next raw 32 bits.
std::uint32_t next();

}  // namespace engine::random
