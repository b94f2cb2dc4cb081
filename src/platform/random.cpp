/*
 * Keeps 624 words of generator state, fills them from a seed and turns them into bounded integers.
 * Seeding also runs the mixing step, so the words are ready to draw. Each draw tempers one word
 * and moves the index down; once it falls below 0, the next draw seeds the state again from one of
 * its own words.
 */
#include "platform/random.h"

#include <ctime>

RANDOM_STATE global_random_state;

namespace {

constexpr int STATE_WORDS = 624;
constexpr int MIDDLE_WORD = 397;

// Works in place: near the end the wrapped indices read words already renewed in this pass, so the
// loop must run upwards.
void regenerate(RANDOM_STATE* state)
{
    uint32_t* w = state->words;
    for (int i = 0; i < STATE_WORDS; ++i) {
        uint32_t y = (w[i] & 0x80000000u) | (w[(i + 1) % STATE_WORDS] & 0x7FFFFFFFu);
        w[i] = w[(i + MIDDLE_WORD) % STATE_WORDS] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
    }
}

uint32_t temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

// Must stay below global_random_state: objects in one source file are initialised in order. The
// shifted time has zero low bits, so reading starts at word 0.
struct SEED_AT_START {
    SEED_AT_START()
    {
        seed_random_generator(&global_random_state, static_cast<uint32_t>(std::time(nullptr)) << 10);
    }
} seed_at_start;

}  // namespace

void seed_random_generator(RANDOM_STATE* state, uint32_t seed)
{
    // The low 10 bits pick the first word to read and the rest is the seed: 1000 in those bits is
    // cut to 623, the last word.
    int32_t index = static_cast<int32_t>(seed & 0x3FFu);
    state->read_index = index > STATE_WORDS - 1 ? STATE_WORDS - 1 : index;
    state->seed = seed & ~0x3FFu;
    uint32_t* w = state->words;
    w[0] = state->seed;
    for (int i = 1; i < STATE_WORDS; ++i)
        w[i] = 1812433253u * (w[i - 1] ^ (w[i - 1] >> 30)) + static_cast<uint32_t>(i);
    regenerate(state);
}

int32_t random_in_range(int32_t high, RANDOM_STATE* state, int32_t low)
{
    if (low >= high)
        return low;
    // Setting the low 10 bits makes the new index 623, so a whole block is available again.
    if (state->read_index < 0)
        seed_random_generator(state, state->words[MIDDLE_WORD] | 0x3FFu);
    uint64_t r = temper(state->words[state->read_index--]) & 0x7FFFFFFFu;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
    // Doubling makes up for the 31-bit draw: r = 2^30 with a span of 10 gives 5. The product stays
    // below 2^64 even for the widest span.
    return static_cast<int32_t>(low + static_cast<int64_t>((r * span * 2) >> 32));
}
