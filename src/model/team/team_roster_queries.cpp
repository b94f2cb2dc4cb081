// The roster lists of a team as working lists of players, and the counts
// and membership questions asked of them.

#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/list_redraw.h"
#include "model/team/roster_list_append.h"

namespace {

PLAYER* existing_player(int32_t player_id)
{
    return player_id > 0 && current_database ? current_database->get_player(player_id) : nullptr;
}

const TEAM* existing_team(int32_t team_id)
{
    return team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

// The daily development asks this of every player it develops: the whole
// list is compared without an early way out, which the compiler does several
// slots at a time, faster than stopping at the first match. Each comparison
// is kept as the all-ones mask the vector compare gives (no step cutting it
// down to one bit), and five groups of slots are taken per turn of the loop.
bool holds(const int32_t (&slots)[TEAM_ROSTER_SLOTS], int32_t player_id)
{
    if (player_id == 0)
        return false;
    int32_t found = 0;
#pragma GCC unroll 5
    for (int32_t id : slots)
        found |= -int32_t(id == player_id);
    return found != 0;
}

// Depth of the affiliate tree: a damaged file could make two teams each
// other's affiliate.
constexpr int kMaxAffiliateDepth = 8;

bool on_organisation_dl60(const TEAM& team, int32_t player_id, int depth)
{
    if (holds(team.rosters[ROSTER_DL60], player_id))
        return true;
    if (depth >= kMaxAffiliateDepth)
        return false;
    for (int32_t affiliate_id : team.affiliates) {
        const TEAM* affiliate = existing_team(affiliate_id);
        if (affiliate && affiliate != &team && on_organisation_dl60(*affiliate, player_id, depth + 1))
            return true;
    }
    return false;
}

}  // namespace

namespace {

// The walk keeps the list's block, its next place and its end and the
// database's player table in locals: stored through the list, they were
// read back for every player drawn. A full block is grown by the list
// itself.
template <bool CLEAR_MARKS>
void append_listed_players(PTRARRAY& list, const int32_t (&slots)[TEAM_ROSTER_SLOTS], const PTRARRAY& players)
{
    void* const* const table = players.data;
    const uint32_t known = uint32_t(players.count > 0 ? players.count : 0);
    void** next = list.data + list.count;
    void** block_end = list.data + list.capacity;
    // As DATABASE::get_player: ids 1..count name a slot of the table.
    auto named = [&](int32_t id) -> PLAYER* {
        const uint32_t index = uint32_t(id) - 1u;
        return index < known ? static_cast<PLAYER*>(table[index]) : nullptr;
    };
    // Onto the block, which has room for him.
    auto take = [&](PLAYER* player) {
        *next++ = player;
        if constexpr (CLEAR_MARKS)
            player->lineup_mark = 0;
    };
    auto append = [&](PLAYER* player) {
        if (next != block_end) {
            take(player);
            return;
        }
        list.count = int32_t(next - list.data);
        list.add(player);
        next = list.data + list.count;
        block_end = list.data + list.capacity;
        if constexpr (CLEAR_MARKS)
            player->lineup_mark = 0;
    };
#if defined(__SSE2__)
    // In line, so that the places stay in registers.
    for_each_filled_mask(slots, [&](int32_t at, uint64_t filled) __attribute__((always_inline)) {
        const int32_t* const from = &slots[at];
        // Where the block has room for a whole word of players, which it
        // mostly has, nobody of the word asks for room.
        constexpr ptrdiff_t WORD = 64;
        if (block_end - next >= WORD) {
            for (; filled != 0; filled &= filled - 1)
                if (PLAYER* player = named(from[unsigned(std::countr_zero(filled))]))
                    take(player);
            return;
        }
        for (; filled != 0; filled &= filled - 1)
            if (PLAYER* player = named(from[unsigned(std::countr_zero(filled))]))
                append(player);
    });
#else
    for_each_listed_id(slots, [&](int32_t id) {
        if (PLAYER* player = named(id))
            append(player);
    });
#endif
    list.count = int32_t(next - list.data);
}

}  // namespace

void append_roster_players(PTRARRAY* list, const int32_t (&slots)[TEAM_ROSTER_SLOTS], bool clear_marks)
{
    if (!current_database || !list)
        return;
    if (clear_marks)
        append_listed_players<true>(*list, slots, current_database->players);
    else
        append_listed_players<false>(*list, slots, current_database->players);
}

namespace {

// The table of players only grows at its end, some days several times, and
// each growth would send every club's list to be drawn afresh. A drawing
// whose ids all named a place of the table names the same places of any
// table at least as long: kept.table_count then holds the complement (~) of
// the length it read, which is negative. A drawing that passed over an id
// naming no place stands only for the length it read, held as it is: a
// longer table may name that id.
[[gnu::always_inline]] inline bool kept_length_stands(int32_t kept_length, int32_t table_length)
{
    return kept_length == table_length || (kept_length < 0 && table_length >= ~kept_length);
}

// Draws the places the slots name into kept, for the list's stamp.
void keep_places(KEPT_ROSTER_PLACES& kept, const int32_t (&slots)[TEAM_ROSTER_SLOTS], uint64_t stamp,
                 const PTRARRAY& table)
{
    // As DATABASE::get_player: ids 1..count name a place of the table.
    const uint32_t known = uint32_t(table.count > 0 ? table.count : 0);
    uint32_t* next = kept.places;
    int32_t listed = 0;
    for_each_listed_id(slots, [&](int32_t id) {
        const uint32_t place = uint32_t(id) - 1u;
        *next = place;
        next += place < known;
        ++listed;
    });
    kept.count = int32_t(next - kept.places);
    kept.list_stamp = stamp;
    kept.table_count = listed != kept.count || table.count < 0 ? table.count : ~table.count;
}

}  // namespace

bool kept_roster_places_stand(const TEAM& team)
{
    const KEPT_ROSTER_PLACES& kept = team.kept_roster_places;
    return current_database && kept_length_stands(kept.table_count, current_database->players.count) &&
           kept.list_stamp == team.rosters.list_stamp(ROSTER_ALL);
}

namespace {

// roster_places_of, in line for the drawing of the whole list, which is
// asked several hundred thousand times a season.
[[gnu::always_inline]] inline const KEPT_ROSTER_PLACES* kept_places_of(const TEAM& team)
{
    if (!current_database)
        return nullptr;
    const PTRARRAY& table = current_database->players;
    KEPT_ROSTER_PLACES& kept = team.kept_roster_places;
    if (!kept_roster_places_stand(team))
        keep_places(kept, team.rosters[ROSTER_ALL], team.rosters.list_stamp(ROSTER_ALL), table);
    return &kept;
}

}  // namespace

const KEPT_ROSTER_PLACES* roster_places_of(const TEAM& team)
{
    return kept_places_of(team);
}

namespace {

// Appends the players of the kept places whose entries of the table are
// not null, in order; CLEAR_MARKS also clears each one's lineup mark.
template <bool CLEAR_MARKS>
[[gnu::always_inline]] inline void append_kept_players(PTRARRAY& list, const KEPT_ROSTER_PLACES& kept,
                                                       void* const* entries)
{
    if (list.capacity - list.count < kept.count) {
        for (int32_t i = 0; i < kept.count; ++i)
            if (void* player = entries[kept.places[i]]) {
                list.add(player);
                if constexpr (CLEAR_MARKS)
                    static_cast<PLAYER*>(player)->lineup_mark = 0;
            }
        return;
    }
    // The block has room for every place. An empty entry is rare: every
    // entry is written in its turn, the least of them kept by a compare
    // and a move, and only where one was empty are the places written
    // again passing over the empty ones. Four places a turn spare most of
    // the loop's own steps.
    void** const out = list.data + list.count;
    if constexpr (!CLEAR_MARKS) {
        uintptr_t least = UINTPTR_MAX;
#pragma GCC unroll 4
        for (int32_t i = 0; i < kept.count; ++i) {
            void* const player = entries[kept.places[i]];
            out[i] = player;
            least = std::min(least, reinterpret_cast<uintptr_t>(player));
        }
        if (least != 0) {
            list.count += kept.count;
            return;
        }
    }
    void** next = out;
#pragma GCC unroll 4
    for (int32_t i = 0; i < kept.count; ++i)
        if (void* const player = entries[kept.places[i]]) {
            *next++ = player;
            if constexpr (CLEAR_MARKS)
                static_cast<PLAYER*>(player)->lineup_mark = 0;
        }
    // The entries past the list's end stay null.
    std::fill(next, out + kept.count, nullptr);
    list.count = int32_t(next - list.data);
}

// TEAM::append_all_roster_players, in line for the organisation's list,
// which draws it for the club and each of its affiliates.
[[gnu::always_inline]] inline void append_whole_list(const TEAM& team, PTRARRAY& list)
{
    if (const KEPT_ROSTER_PLACES* const places = kept_places_of(team))
        append_kept_players<false>(list, *places, current_database->players.data);
}

}  // namespace

void TEAM::append_all_roster_players(PTRARRAY& list) const
{
    append_whole_list(*this, list);
}

LEAGUE* TEAM::get_rules_league() const
{
    LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (league && league->parent_league_id > 0) {
        if (LEAGUE* parent = current_database->get_league(league->parent_league_id))
            return parent;
    }
    return league;
}

bool TEAM::uses_playoff_roster() const
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return false;
    return league->postseason_roster_rules && league->parent_league_id == 0 &&
           league->rules_expanded_roster_limit > 0 && league->league_state < LEAGUE_STATE_OFFSEASON &&
           league->rules_active_roster_limit > 0 && league->team_in_playoffs(team_id);
}

void TEAM::build_reserve_list()
{
    player_list.remove_all();
    for (int32_t id : rosters[ROSTER_ALL]) {
        if (id == 0 || holds(rosters[ROSTER_ACTIVE], id) || is_on_60_day_dl(id, false))
            continue;
        if (PLAYER* player = existing_player(id))
            player_list.add(player);
    }
}

namespace {

// Draws the list into the team's working list, clearing the lineup marks;
// true where it was drawn from the whole list's kept places.
[[gnu::always_inline]] inline bool draw_game_list(TEAM& team, const int32_t (&slots)[TEAM_ROSTER_SLOTS])
{
    // Most clubs' whole list is their active list slot for slot: drawn from
    // the same slots, the two give the same players in the same order, and
    // the whole list's kept places spare the walk over the slots.
    PTRARRAY& list = team.player_list;
    if (kept_roster_places_stand(team) && std::equal(slots, slots + TEAM_ROSTER_SLOTS, team.rosters[ROSTER_ALL])) {
        redraw_list(list, [&] { append_kept_players<true>(list, team.kept_roster_places, current_database->players.data); });
        return true;
    }
    redraw_list(list, [&] { append_roster_players(&list, slots, true); });
    return false;
}

}  // namespace

void TEAM::build_active_list(bool active_only)
{
    const bool playoff = !active_only && uses_playoff_roster();
    draw_game_list(*this, rosters[playoff ? ROSTER_PLAYOFF : ROSTER_ACTIVE]);
}

bool build_active_list_alike_whole_list(TEAM& team)
{
    return draw_game_list(team, team.rosters[ROSTER_ACTIVE]);
}

void TEAM::build_playoff_list()
{
    player_list.remove_all();
    append_roster_players(&player_list, rosters[ROSTER_PLAYOFF], true);
}

void TEAM::build_game_roster()
{
    game_roster_list.remove_all();
    append_roster_players(&game_roster_list, rosters[uses_playoff_roster() ? ROSTER_PLAYOFF : ROSTER_ACTIVE], true);
}

void TEAM::build_40_man_list()
{
    player_list.remove_all();
    append_roster_players(&player_list, rosters[ROSTER_40_MAN], false);
}

void TEAM::build_international_complex_list()
{
    player_list.remove_all();
    append_roster_players(&player_list, rosters[ROSTER_INTERNATIONAL], false);
}

void TEAM::build_organization_list(bool with_international)
{
    redraw_list(player_list, [&] {
        append_whole_list(*this, player_list);
        build_affiliates_list_into(player_list);
        if (with_international)
            append_roster_players(&player_list, rosters[ROSTER_INTERNATIONAL], false);
    });
}

void TEAM::build_affiliates_list()
{
    player_list.remove_all();
    build_affiliates_list_into(player_list);
}

void TEAM::build_affiliates_list_into(PTRARRAY& list) const
{
    // An affiliate's own organisation list is drawn many times a day.
    if (affiliate_slots_empty(*this))
        return;
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = existing_team(affiliate_id);
        if (affiliate && affiliate != this)
            append_whole_list(*affiliate, list);
    }
}

int32_t TEAM::count_listed_by_position(int32_t code) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < player_list.count; ++i) {
        const PLAYER* player = static_cast<const PLAYER*>(player_list.get(i));
        if (player && (player->position == 1 ? player->role : player->position) == code)
            ++count;
    }
    return count;
}

int32_t TEAM::count_active_roster() const
{
    return count_roster(ROSTER_ACTIVE);
}

int32_t TEAM::count_40_man_roster() const
{
    return count_roster(ROSTER_40_MAN);
}

int32_t TEAM::count_international_complex() const
{
    return count_roster(ROSTER_INTERNATIONAL);
}

int32_t TEAM::count_60_day_dl(bool only_unflagged) const
{
    if (!only_unflagged)
        return count_roster(ROSTER_DL60);
    int32_t count = 0;
    for (int32_t id : rosters[ROSTER_DL60]) {
        const PLAYER* player = existing_player(id);
        if (player && !player->is_on_dl60)
            ++count;
    }
    return count;
}

int32_t TEAM::count_reserve_roster() const
{
    int32_t count = 0;
    for (int32_t id : rosters[ROSTER_ALL])
        if (id != 0 && !holds(rosters[ROSTER_ACTIVE], id) && !is_on_60_day_dl(id, false))
            ++count;
    return count;
}

int32_t TEAM::count_protected_players()
{
    build_organization_list(false);
    int32_t count = 0;
    for (int32_t i = 0; i < player_list.count; ++i)
        if (static_cast<const PLAYER*>(player_list.get(i))->draft_protected)
            ++count;
    return count;
}

bool TEAM::is_on_active_roster(int32_t player_id) const
{
    return holds(rosters[ROSTER_ACTIVE], player_id);
}

bool TEAM::is_on_playoff_roster(int32_t player_id) const
{
    return holds(rosters[ROSTER_PLAYOFF], player_id);
}

bool TEAM::is_on_40_man_roster(int32_t player_id) const
{
    return holds(rosters[ROSTER_40_MAN], player_id);
}

bool TEAM::is_in_international_complex(int32_t player_id) const
{
    return holds(rosters[ROSTER_INTERNATIONAL], player_id);
}

bool TEAM::is_on_60_day_dl(int32_t player_id, bool own_only) const
{
    if (own_only)
        return holds(rosters[ROSTER_DL60], player_id);
    return on_organisation_dl60(*this, player_id, 0);
}

bool TEAM::is_40_man_roster_full() const
{
    const LEAGUE* league = get_rules_league();
    return league && league->rules_secondary_roster_limit != 0 &&
           count_40_man_roster() >= league->rules_secondary_roster_limit;
}

bool TEAM::is_active_roster_over_limit() const
{
    const LEAGUE* league = get_rules_league();
    if (!league)
        return false;
    int32_t limit = league->rules_active_roster_limit;
    if (league->rosters_expanded &&
        !(league->league_state == LEAGUE_STATE_PLAYOFFS && league->team_in_playoffs(team_id)))
        limit = league->rules_expanded_roster_limit;
    return limit != 0 && count_active_roster() > limit;
}
