// Taking players off a team's lists and out of its lineups.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "model/player/player.h"
#include "model/team/team.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

void clear_slot(int32_t& slot, int32_t player_id)
{
    if (slot == player_id)
        slot = 0;
}

#if defined(__SSE2__)
constexpr int32_t LIST_BLOCK = 40;
static_assert(TEAM_ROSTER_SLOTS % LIST_BLOCK == 0);

// Kept out of line: the block is read again here, and the look at every
// block of the list keeps only its compares in registers.
[[gnu::noinline]] void clear_list_block(int32_t* slots, __m128i id)
{
    for (int32_t k = 0; k < LIST_BLOCK; k += 4) {
        auto* four = reinterpret_cast<__m128i*>(slots + k);
        const __m128i block = _mm_loadu_si128(four);
        _mm_storeu_si128(four, _mm_andnot_si128(_mm_cmpeq_epi32(block, id), block));
    }
}
#endif

// Every slot of a list that holds him emptied. A player taken off a team
// stands on few of its six lists, in a slot or two of each, and every level
// move of the daily roster runs clears six lists: each block of forty slots
// is looked at in wide registers, and only a block that holds him is written
// back, his id as 0 and any other as it was. Whether any slot held him.
bool clear_list(int32_t (&slots)[TEAM_ROSTER_SLOTS], int32_t player_id)
{
    bool cleared = false;
#if defined(__SSE2__)
    const __m128i id = _mm_set1_epi32(player_id);
    for (int32_t at = 0; at < TEAM_ROSTER_SLOTS; at += LIST_BLOCK) {
        __m128i hit = _mm_setzero_si128();
#pragma GCC unroll 10
        for (int32_t k = at; k < at + LIST_BLOCK; k += 4)
            hit = _mm_or_si128(hit, _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&slots[k])), id));
        if (_mm_movemask_epi8(hit) != 0) {
            clear_list_block(&slots[at], id);
            cleared = true;
        }
    }
#else
    for (int32_t& slot : slots) {
        cleared = cleared || slot == player_id;
        clear_slot(slot, player_id);
    }
#endif
    return cleared;
}

void clear_spot(LINEUP_SPOT& spot, int32_t player_id)
{
    if (spot.player_id == player_id) {
        spot.player_id = 0;
        spot.position = 0;
    }
}

// A depth chart is words without gaps: ids, and the start counts beside
// each backup's id.
static_assert(std::has_unique_object_representations_v<DEPTH_CHART_ENTRY> &&
              sizeof(DEPTH_CHART_ENTRY) % sizeof(int32_t) == 0);

// Whether any word of the charts from position 2 on holds the id. Most
// players taken off a team stand on few of its four kinds of charts, and a
// kind he is not on is passed over after one look at its words, twelve at a
// time, instead of a test of each starter and backup. A start count equal
// to the id only sends the kind to the slot-by-slot clearing.
bool depth_charts_may_hold(const DEPTH_CHART_ENTRY (&charts)[TEAM_DEPTH_CHART_POSITIONS], int32_t player_id)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&charts[2]);
    constexpr size_t WORDS = (TEAM_DEPTH_CHART_POSITIONS - 2) * sizeof(DEPTH_CHART_ENTRY) / sizeof(int32_t);
    size_t i = 0;
    bool found = false;
#if defined(__SSE2__)
    const __m128i id = _mm_set1_epi32(player_id);
    __m128i any = _mm_setzero_si128();
    const auto equal_at = [&](size_t at) {
        return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at * sizeof(int32_t))), id);
    };
    for (; i + 12 <= WORDS; i += 12)
        any = _mm_or_si128(any, _mm_or_si128(equal_at(i), _mm_or_si128(equal_at(i + 4), equal_at(i + 8))));
    found = _mm_movemask_epi8(any) != 0;
#endif
    for (; i < WORDS; ++i) {
        int32_t word;
        std::memcpy(&word, bytes + i * sizeof(int32_t), sizeof word);
        found |= word == player_id;
    }
    return found;
}

// A lineup spot is the id's word and the position's, so the ids of four
// spots are every other word of two wide loads.
static_assert(sizeof(LINEUP_SPOT) == 2 * sizeof(int32_t) && offsetof(LINEUP_SPOT, player_id) == 0);

// Whether any spot of the lineups given as bytes holds the id. A player
// taken off a team is in few of its 99 lineup spots: the ids of four spots
// are gathered at a time and compared together, the position words left
// out, instead of a test of each spot.
template <size_t BYTES>
bool lineup_spots_may_hold(const unsigned char (&bytes)[BYTES], int32_t player_id)
{
    static_assert(BYTES % sizeof(LINEUP_SPOT) == 0);
    constexpr size_t SPOTS = BYTES / sizeof(LINEUP_SPOT);
    bool found = false;
#if defined(__SSE2__)
    constexpr size_t NARROW_FROM = SPOTS / 4 * 4;
    const __m128i id = _mm_set1_epi32(player_id);
    __m128i any = _mm_setzero_si128();
    const auto two_spots = [&](size_t at) {
        return _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at * sizeof(LINEUP_SPOT))));
    };
#pragma GCC unroll 16
    for (size_t i = 0; i < NARROW_FROM; i += 4) {
        const __m128 ids = _mm_shuffle_ps(two_spots(i), two_spots(i + 2), _MM_SHUFFLE(2, 0, 2, 0));
        any = _mm_or_si128(any, _mm_cmpeq_epi32(_mm_castps_si128(ids), id));
    }
    found = _mm_movemask_epi8(any) != 0;
#else
    constexpr size_t NARROW_FROM = 0;
#endif
    for (size_t i = NARROW_FROM; i < SPOTS; ++i) {
        int32_t word;
        std::memcpy(&word, bytes + i * sizeof(LINEUP_SPOT), sizeof word);
        found |= word == player_id;
    }
    return found;
}

template <typename SPOTS>
const unsigned char (&bytes_of(const SPOTS& spots))[sizeof(SPOTS)]
{
    return reinterpret_cast<const unsigned char (&)[sizeof(SPOTS)]>(spots);
}

// Lineups, depth charts (positions 2 to 12: pitchers are the pitching
// staff's), the pitching staff and the seven-day groups.
void clear_lineup_block(TEAM& team, int32_t player_id)
{
    if (lineup_spots_may_hold(bytes_of(team.lineups), player_id)) {
        for (auto& lineup : team.lineups)
            for (LINEUP_SPOT& spot : lineup)
                clear_spot(spot, player_id);
    }
    for (int kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
        if (!depth_charts_may_hold(team.depth_charts[kind], player_id))
            continue;
        for (int position = 2; position < TEAM_DEPTH_CHART_POSITIONS; ++position) {
            DEPTH_CHART_ENTRY& entry = team.depth_charts[kind][position];
            clear_slot(entry.starter, player_id);
            for (DEPTH_CHART_BACKUP& backup : entry.backups) {
                if (backup.player_id == player_id)
                    backup = DEPTH_CHART_BACKUP();
            }
        }
    }
    for (int32_t& slot : team.pitching_slots)
        clear_slot(slot, player_id);
    for (PAIRED_RELIEF_SLOT& slot : team.paired_relief_slots) {
        if (slot.player_id == player_id)
            slot = PAIRED_RELIEF_SLOT();
    }
    if (lineup_spots_may_hold(bytes_of(team.seven_day_lineups), player_id)) {
        for (auto& lineup : team.seven_day_lineups)
            for (LINEUP_SPOT& spot : lineup)
                clear_spot(spot, player_id);
    }
    for (int32_t& starter : team.seven_day_starters)
        clear_slot(starter, player_id);
}

}  // namespace

void TEAM::remove_player_from_roster_lists(bool from_roster_list, PLAYER* player, bool from_40_man)
{
    if (!player || player->id == 0)
        return;
    const int32_t player_id = player->id;
    clear_roster_slots(ROSTER_ACTIVE, player_id);
    clear_roster_slots(ROSTER_DL60, player_id);
    clear_roster_slots(ROSTER_PLAYOFF, player_id);
    clear_roster_slots(ROSTER_INTERNATIONAL, player_id);
    if (from_40_man)
        clear_roster_slots(ROSTER_40_MAN, player_id);
    if (from_roster_list)
        clear_roster_slots(ROSTER_ALL, player_id);
    clear_lineup_block(*this, player_id);
    if (allstar_team)
        return;
    player->is_active = 0;
    player->is_on_dl = 0;
    player->is_on_dl60 = 0;
    if (from_40_man)
        player->is_on_secondary = 0;
    player->invalidate_picture();
}

void TEAM::remove_from_lineup_block(int32_t player_id)
{
    if (player_id != 0)
        clear_lineup_block(*this, player_id);
}

void TEAM::clear_roster_slots(int32_t list, int32_t player_id)
{
    rosters.change(list, [&](int32_t(&slots)[TEAM_ROSTER_SLOTS]) { return clear_list(slots, player_id); });
}

void TEAM::remove_id_from_roster_lists(int32_t player_id)
{
    if (player_id == 0)
        return;
    for (int32_t list = 0; list < TEAM_ROSTER_LISTS; ++list)
        clear_roster_slots(list, player_id);
    clear_lineup_block(*this, player_id);
}
