#pragma once
// The computer managers' market walks ask every free agent of the league a
// few questions, for every club, every day. They wait on memory far more
// than they compute: each free agent is a large record of his own on the
// heap. What they read of him lies together after his person part
// (player.h) and is asked for a few free agents ahead, so the loads overlap.

#include <cstddef>
#include <cstdint>

#include "model/player/player.h"
#include "platform/prefetch.h"
#include "platform/ptrarray.h"

// How far a walk reads: a test of his talks reads up to his offers, a test
// of a need up to his values, a walk that asks his deal all of it, the
// contract last.
enum class MARKET_READS { UP_TO_OFFERS, UP_TO_VALUES, ALL };

// Where those reads lie in the record. The compiler lays a class with a
// base out in a fixed way, so the offsets are its constants.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t MARKET_READS_BEGIN = offsetof(PLAYER, retired);
constexpr size_t MARKET_OFFERS_END = offsetof(PLAYER, contract_offers) + sizeof(PTRARRAY);
constexpr size_t MARKET_VALUES_END = offsetof(PLAYER, values) + sizeof(PLAYER_VALUES);
constexpr size_t MARKET_READS_END = offsetof(PLAYER, contract) + sizeof(PLAYER_CONTRACT);
#pragma GCC diagnostic pop
static_assert(MARKET_READS_BEGIN < MARKET_OFFERS_END && MARKET_OFFERS_END < MARKET_VALUES_END &&
                  MARKET_VALUES_END < MARKET_READS_END,
              "the market walks' reads lie together, in this order");

// How many free agents ahead: a test of his talks is a few instructions for
// most of the market (no offers), the other walks ask him their questions.
constexpr int32_t market_walk_ahead(MARKET_READS reads)
{
    return reads == MARKET_READS::UP_TO_OFFERS ? 12 : 6;
}

// For the walk at position i of the list of players.
inline void prefetch_market_reads(const PTRARRAY& list, int32_t i, MARKET_READS reads)
{
    const int32_t ahead = i + market_walk_ahead(reads);
    if (ahead >= list.count || !list.data[ahead])
        return;
    const char* begin = reinterpret_cast<const char*>(list.data[ahead]) + MARKET_READS_BEGIN;
    switch (reads) {
    case MARKET_READS::UP_TO_OFFERS: prefetch_fixed_span<MARKET_OFFERS_END - MARKET_READS_BEGIN>(begin); break;
    case MARKET_READS::UP_TO_VALUES: prefetch_fixed_span<MARKET_VALUES_END - MARKET_READS_BEGIN>(begin); break;
    case MARKET_READS::ALL: prefetch_fixed_span<MARKET_READS_END - MARKET_READS_BEGIN>(begin); break;
    }
}
