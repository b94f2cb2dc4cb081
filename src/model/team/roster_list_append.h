#pragma once
// Appending the players of one roster list to a working list: the day's
// roster steps draw the lists of every team of an organisation many times,
// so the walk over the 200 slots is kept in one tight loop.

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/team/team.h"

class PTRARRAY;

// The same walk by blocks of eight slots, for a build without SSE2. It is
// compiled on every build so that the tests run it where SSE2 is in use.
template <typename VISIT>
void for_each_listed_id_by_blocks(const int32_t (&slots)[TEAM_ROSTER_SLOTS], VISIT visit)
{
    // A block of empty slots is passed over by one test of the whole block.
    constexpr int32_t BLOCK = 8;
    static_assert(TEAM_ROSTER_SLOTS % BLOCK == 0);
    for (int32_t block = 0; block < TEAM_ROSTER_SLOTS; block += BLOCK) {
        // The block is read as four words: the compiler does not merge the
        // eight slot tests into one.
        uint64_t words[4];
        static_assert(sizeof(words) == BLOCK * sizeof(int32_t));
        std::memcpy(words, &slots[block], sizeof(words));
        if ((words[0] | words[1] | words[2] | words[3]) == 0)
            continue;
        for (int32_t k = 0; k < BLOCK; ++k)
            if (slots[block + k] != 0)
                visit(slots[block + k]);
    }
}

// Calls visit(id) for every filled slot of the list, in slot order. A list
// holds some thirty of its 200 slots, and the walk over the slots is most of
// the cost of drawing a list: with SSE2 the filled slots of sixteen at a time
// are found as the bits of one mask, and only those are visited. The slots
// are read ahead of the visits: a visit must not change the list.
template <typename VISIT>
void for_each_listed_id(const int32_t (&slots)[TEAM_ROSTER_SLOTS], VISIT visit)
{
#if defined(__SSE2__)
    constexpr int32_t CHUNK = 16;
    constexpr int32_t HALF = CHUNK / 2;
    static_assert(TEAM_ROSTER_SLOTS % HALF == 0);
    // The ids are narrowed to a byte a slot by the saturating packs, which
    // keep a filled slot's byte nonzero and an empty one's zero, in slot
    // order; a byte compare then marks the empty slots.
    auto four = [&](int32_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&slots[at])); };
    const __m128i zero = _mm_setzero_si128();
    auto empty_marks = [&](__m128i low, __m128i high) {
        return uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_packs_epi16(low, high), zero)));
    };
    // The visits of the filled slots of a mask (bit k: slot at + k filled).
    auto visit_filled = [&](int32_t at, uint32_t filled) {
        for (; filled != 0; filled &= filled - 1)
            visit(slots[at + std::countr_zero(filled)]);
    };
    int32_t at = 0;
    for (; at + CHUNK <= TEAM_ROSTER_SLOTS; at += CHUNK) {
        const uint32_t empty = empty_marks(_mm_packs_epi32(four(at), four(at + 4)),
                                           _mm_packs_epi32(four(at + 8), four(at + 12)));
        visit_filled(at, ~empty & 0xFFFFu);
    }
    if (at < TEAM_ROSTER_SLOTS) {
        const __m128i half = _mm_packs_epi32(four(at), four(at + 4));
        visit_filled(at, ~empty_marks(half, half) & 0xFFu);
    }
#else
    for_each_listed_id_by_blocks(slots, visit);
#endif
}

// As for_each_listed_id, with visit(slot) given the place of each filled
// slot instead of its id. Kept apart from the id walk, whose callers draw
// lists all day: built on one walk, the id walk compiled less tightly.
template <typename VISIT>
void for_each_listed_slot_by_blocks(const int32_t (&slots)[TEAM_ROSTER_SLOTS], VISIT visit)
{
    constexpr int32_t BLOCK = 8;
    static_assert(TEAM_ROSTER_SLOTS % BLOCK == 0);
    for (int32_t block = 0; block < TEAM_ROSTER_SLOTS; block += BLOCK) {
        uint64_t words[4];
        static_assert(sizeof(words) == BLOCK * sizeof(int32_t));
        std::memcpy(words, &slots[block], sizeof(words));
        if ((words[0] | words[1] | words[2] | words[3]) == 0)
            continue;
        for (int32_t k = 0; k < BLOCK; ++k)
            if (slots[block + k] != 0)
                visit(block + k);
    }
}

template <typename VISIT>
void for_each_listed_slot(const int32_t (&slots)[TEAM_ROSTER_SLOTS], VISIT visit)
{
#if defined(__SSE2__)
    constexpr int32_t CHUNK = 16;
    constexpr int32_t HALF = CHUNK / 2;
    static_assert(TEAM_ROSTER_SLOTS % HALF == 0);
    auto four = [&](int32_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&slots[at])); };
    const __m128i zero = _mm_setzero_si128();
    auto empty_marks = [&](__m128i low, __m128i high) {
        return uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_packs_epi16(low, high), zero)));
    };
    auto visit_filled = [&](int32_t at, uint32_t filled) {
        for (; filled != 0; filled &= filled - 1)
            visit(at + std::countr_zero(filled));
    };
    int32_t at = 0;
    for (; at + CHUNK <= TEAM_ROSTER_SLOTS; at += CHUNK) {
        const uint32_t empty = empty_marks(_mm_packs_epi32(four(at), four(at + 4)),
                                           _mm_packs_epi32(four(at + 8), four(at + 12)));
        visit_filled(at, ~empty & 0xFFFFu);
    }
    if (at < TEAM_ROSTER_SLOTS) {
        const __m128i half = _mm_packs_epi32(four(at), four(at + 4));
        visit_filled(at, ~empty_marks(half, half) & 0xFFu);
    }
#else
    for_each_listed_slot_by_blocks(slots, visit);
#endif
}

// Appends the player of every filled slot that names an existing player, in
// slot order; clear_marks also clears each one's lineup mark.
void append_roster_players(PTRARRAY* list, const int32_t (&slots)[TEAM_ROSTER_SLOTS], bool clear_marks);
