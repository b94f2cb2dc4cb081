#pragma once
// Appending the players of one roster list to a working list: the day's
// roster steps draw the lists of every team of an organisation many times,
// so the walk over the 200 slots is kept in one tight loop.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/team/team.h"

class PTRARRAY;

// Calls visit(slot) for every filled slot of the list, in slot order, by
// blocks of eight slots: the walk for a build without SSE2, compiled on
// every build so that the tests run it where SSE2 is in use.
template <typename VISIT>
void for_each_listed_slot_by_blocks(const int32_t (&slots)[TEAM_ROSTER_SLOTS], VISIT visit)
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
                visit(block + k);
    }
}

// As for_each_listed_slot_by_blocks, with visit(id) given the id of each
// filled slot.
template <typename VISIT>
void for_each_listed_id_by_blocks(const int32_t (&slots)[TEAM_ROSTER_SLOTS], VISIT visit)
{
    for_each_listed_slot_by_blocks(slots, [&](int32_t slot) { visit(slots[slot]); });
}

#if defined(__SSE2__)
// Calls visit_filled(at, filled) for the slots from at by sixty-four (the
// last eight), bit k of filled set when slot at + k is filled, and only
// where one is. A list holds some thirty of its 200 slots, and the walk over
// the slots is most of the cost of drawing a list: the filled slots of
// sixteen at a time are found as the bits of one mask, and four such masks
// make one word. The ids are narrowed to a byte a slot by the saturating
// packs, which keep a filled slot's byte nonzero and an empty one's zero, in
// slot order; a byte compare then marks the empty slots.
template <typename VISIT_FILLED>
[[gnu::always_inline]] inline void for_each_filled_mask(const int32_t (&slots)[TEAM_ROSTER_SLOTS],
                                                        VISIT_FILLED visit_filled)
{
    constexpr int32_t CHUNK = 16;
    constexpr int32_t HALF = CHUNK / 2;
    constexpr int32_t WORD = 64;
    static_assert(TEAM_ROSTER_SLOTS % HALF == 0);
    auto four = [&](int32_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&slots[at])); };
    const __m128i zero = _mm_setzero_si128();
    auto empty_marks = [&](__m128i low, __m128i high) {
        return uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_packs_epi16(low, high), zero))));
    };
    auto empty_of_chunk = [&](int32_t at) {
        return empty_marks(_mm_packs_epi32(four(at), four(at + 4)), _mm_packs_epi32(four(at + 8), four(at + 12)));
    };
    int32_t at = 0;
    for (; at + WORD <= TEAM_ROSTER_SLOTS; at += WORD) {
        const uint64_t empty = empty_of_chunk(at) | empty_of_chunk(at + CHUNK) << CHUNK |
                               empty_of_chunk(at + 2 * CHUNK) << (2 * CHUNK) |
                               empty_of_chunk(at + 3 * CHUNK) << (3 * CHUNK);
        if (const uint64_t filled = ~empty; filled != 0)
            visit_filled(at, filled);
    }
    for (; at + CHUNK <= TEAM_ROSTER_SLOTS; at += CHUNK)
        if (const uint64_t filled = ~empty_of_chunk(at) & 0xFFFFu; filled != 0)
            visit_filled(at, filled);
    if (at < TEAM_ROSTER_SLOTS) {
        const __m128i half = _mm_packs_epi32(four(at), four(at + 4));
        if (const uint64_t filled = ~empty_marks(half, half) & 0xFFu; filled != 0)
            visit_filled(at, filled);
    }
}
#endif

// Calls visit(id) for every filled slot of the list, in slot order. The
// slots are read ahead of the visits: a visit must not change the list.
template <typename VISIT>
void for_each_listed_id(const int32_t (&slots)[TEAM_ROSTER_SLOTS], VISIT visit)
{
#if defined(__SSE2__)
    for_each_filled_mask(slots, [&](int32_t at, uint64_t filled) {
        const int32_t* const from = &slots[at];
        for (; filled != 0; filled &= filled - 1)
            visit(from[std::countr_zero(filled)]);
    });
#else
    for_each_listed_id_by_blocks(slots, visit);
#endif
}

// As for_each_listed_id, with visit(slot) given the place of each filled
// slot instead of its id.
template <typename VISIT>
void for_each_listed_slot(const int32_t (&slots)[TEAM_ROSTER_SLOTS], VISIT visit)
{
#if defined(__SSE2__)
    for_each_filled_mask(slots, [&](int32_t at, uint64_t filled) {
        for (; filled != 0; filled &= filled - 1)
            visit(at + std::countr_zero(filled));
    });
#else
    for_each_listed_slot_by_blocks(slots, visit);
#endif
}

// No slot of the array holds an id. Most days the 60-day lists are empty,
// and so are the affiliate slots of every affiliate no club hangs below:
// one pass that ORs the slots together, unrolled whole (a loop's own count
// and test would cost as much as the loads), answers it for a fraction of
// the walk that finds each filled slot.
template <size_t N>
inline bool no_id_in(const int32_t (&slots)[N])
{
#if defined(__SSE2__)
    static_assert(N % 4 == 0);
    __m128i any = _mm_setzero_si128();
#pragma GCC unroll 64
    for (size_t at = 0; at < N; at += 4)
        any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&slots[at])));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF;
#else
    int32_t any = 0;
    for (int32_t id : slots)
        any |= id;
    return any == 0;
#endif
}

// No affiliate slot of the team holds an id: the walks of a day's roster
// runs that would find nobody below it are not made.
inline bool affiliate_slots_empty(const TEAM& team)
{
    return no_id_in(team.affiliates);
}

// Appends the player of every filled slot that names an existing player, in
// slot order; clear_marks also clears each one's lineup mark.
void append_roster_players(PTRARRAY* list, const int32_t (&slots)[TEAM_ROSTER_SLOTS], bool clear_marks);

// The team's kept drawing of its whole roster list stands: its slots and
// the length of the table of players are as that drawing found them, and a
// drawing now reads the places it kept.
bool kept_roster_places_stand(const TEAM& team);

// As team.build_active_list(true); true where the active list is the whole
// roster list slot for slot and was drawn from the whole list's kept places,
// which stood: it then holds the players those places give, in their order.
bool build_active_list_alike_whole_list(TEAM& team);

// The places of the table of players that the team's whole roster list
// names, in slot order, from its kept drawing, drawn afresh first when that
// no longer stands: the places whose entries are not null are the list's
// existing players, in slot order, as a drawing gives them. Null without a
// database. Good until the list or the table's length changes.
const KEPT_ROSTER_PLACES* roster_places_of(const TEAM& team);

// The two lists hold the same ids, each any number of times, in any order.
inline bool same_listed_ids(const int32_t (&a)[TEAM_ROSTER_SLOTS], const int32_t (&b)[TEAM_ROSTER_SLOTS])
{
    // Most days nothing moved at all.
    if (std::equal(a, a + TEAM_ROSTER_SLOTS, b))
        return true;
    // The filled slots are gathered by the mask walk rather than a test of
    // each of the 200 slots; lists that differ only by their empty slots
    // then hold the same ids in the same order, with no sort.
    int32_t left[TEAM_ROSTER_SLOTS];
    int32_t right[TEAM_ROSTER_SLOTS];
    int32_t* left_end = left;
    int32_t* right_end = right;
    for_each_listed_id(a, [&](int32_t id) { *left_end++ = id; });
    for_each_listed_id(b, [&](int32_t id) { *right_end++ = id; });
    if (std::equal(left, left_end, right, right_end))
        return true;
    std::sort(left, left_end);
    std::sort(right, right_end);
    left_end = std::unique(left, left_end);
    right_end = std::unique(right, right_end);
    return std::equal(left, left_end, right, right_end);
}
