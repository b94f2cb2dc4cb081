#pragma once
// One run of the computer's roster choice for a top team: its candidates and
// the organisation as it stood when the run began. Both belong to the run,
// not to the module, so a nested run (a move inside the run that manages
// another team) cannot empty the lists its caller still walks.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/team/team.h"
#include "platform/number_texts.h"

class LEAGUE;
class PLAYER;
struct PLAYER_VALUES;
class TEAM;

struct ROSTER_CANDIDATE {
    PLAYER* player = nullptr;
    int32_t best_position = 0;
    bool taken = false;  // placed on the list the passes fill
    // What the sort in hand orders by, read from the player when it begins:
    // the comparisons then stay within the list instead of reaching into a
    // scattered player record each time.
    int64_t sort_key = 0;  // roster_sort_key of the value and the id
    // His place in the order by overall value, kept for the pass that asks
    // that order again.
    int32_t overall_place = 0;
};

// A value and an id in one number that orders as the value, then the id:
// one comparison instead of two in the sorts of the roster runs.
inline int64_t roster_sort_key(int32_t value, int32_t id)
{
    return int64_t(value) * (int64_t(1) << 32) + (int64_t(id) - int64_t(INT32_MIN));
}

// A working value, an id and a place in the list being sorted in one number
// that orders as the value, then the id: a sort of these moves and compares
// plain numbers, and the list is put in their order once at the end. The
// place (below ROSTER_ORDER_PLACES) only says where the player stands.
constexpr size_t ROSTER_ORDER_PLACES = size_t(1) << 16;
inline uint64_t roster_order_key(int16_t value, int32_t id, size_t place)
{
    return (uint64_t(uint16_t(value) ^ 0x8000u) << 48) | (uint64_t(uint32_t(id) ^ 0x80000000u) << 16) |
           uint64_t(place & (ROSTER_ORDER_PLACES - 1));
}
inline size_t roster_order_place(uint64_t key)
{
    return size_t(key & (ROSTER_ORDER_PLACES - 1));
}

enum ROSTER_SORT_KEY { BY_OVERALL, BY_PITCHING, BY_PITCHING_VS_LEFT, BY_OFFENSIVE, BY_TALENT };

// v + round(v x m), half away from zero as std::lround rounds, kept within
// the value's range: every roster run scales three values of each of its
// players.
inline int16_t scale_working_value(int16_t v, double m)
{
    return int16_t(std::clamp<long>(long(v) + round_half_away(double(v) * m), INT16_MIN, INT16_MAX));
}
// The member of the scouted values a sort of the roster passes orders by,
// and its value for a player: a walk over many players looks the member up
// once.
int16_t PLAYER_VALUES::*roster_sort_member(ROSTER_SORT_KEY key);
int32_t roster_sort_value(const PLAYER& p, ROSTER_SORT_KEY key);

class ROSTER_RUN {
public:
    static constexpr int32_t POSITIONS = 11;  // position codes 0..10

    ROSTER_RUN(TEAM* team, LEAGUE* league);

    // Highest first; on a tie the higher player id first.
    void sort(ROSTER_SORT_KEY key);
    // The limit (150 for a draft-pool feeder or real historical lineups, 25
    // when the league sets none), the quotas of the league's roster setup and
    // the main league the starter grades of the passes read.
    void set_quotas();
    // The returning and injured players, over every limit (active roster only).
    void add_returning_players();
    // Rotation, bullpen, regulars, designated hitter, bench and fill-up into
    // the target list.
    void fill_by_position();
    // The player's id goes into the target list; n and the foreign counts rise.
    bool add(ROSTER_CANDIDATE& candidate);
    // From an empty target list until end_fill only add writes it: each new
    // id takes the next slot, and the ids put so far say whether he holds
    // one already, without a search of the list's 200 slots. A list that is
    // not empty is filled through that search.
    void begin_fill();
    void end_fill() { fill_next = -1; }
    bool foreign_ok(const PLAYER* player) const;

    TEAM* team;
    LEAGUE* league;
    int32_t target_list;  // ROSTER_ACTIVE or ROSTER_PLAYOFF
    std::vector<ROSTER_CANDIDATE> candidates;
    // Every organisation player as he stood when the run began.
    std::vector<PLAYER*> previous;

    int32_t limit = 0;
    int32_t need[POSITIONS] = {};
    int32_t filled[POSITIONS] = {};
    int32_t sp_quota = 0, rp_quota = 0, ib_quota = 0, ob_quota = 0;
    int32_t sp = 0, rp = 0, ib = 0, ob = 0, n = 0;
    int32_t foreign_pitchers = 0, foreign_hitters = 0;
    bool may_move_positions = false;
    // Looked up once for the run: both passes grade every pitcher they
    // weigh as a starter, and the main league stays the same meanwhile.
    const LEAGUE* main_league = nullptr;

private:
    bool put_in_target_list(int32_t id);
    // The candidates put back in the places noted in overall_place, as they
    // stand now.
    void restore_places();

    int32_t fill_next = -1;         // the next free slot; -1 while each put searches
    std::vector<int32_t> fill_ids;  // the ids put since begin_fill, in order
    // The returning players' order by overall value stands noted in each
    // candidate's overall_place, for the passes of fill_by_position.
    bool overall_places_noted = false;
    // Where restore_places lays the candidates out, kept for the second
    // restore of the run; the run's own, as its other lists are.
    std::vector<ROSTER_CANDIDATE> placed;
    // The candidates the pitchers' passes of fill_by_position walk, in the
    // order of the sort in hand: the pitchers alone, sorted apart, where
    // gather_arms_apart finds that this leaves every answer as it was;
    // otherwise every candidate, sorted in place.
    std::vector<ROSTER_CANDIDATE*> arms;
    bool gather_arms_apart();
    void order_arms(ROSTER_SORT_KEY key, bool apart);
};

// A top team's choice of its active roster from its organisation list as the
// working list holds it, drawn from the lists as they stand, with its
// follow-ups. TEAM::select_active_roster draws the list first.
void select_listed_active_roster(TEAM& team, bool unrestricted);

// The follow-ups of a top team's new active roster: out-of-options players
// fought for, newcomers moved up, dropped players listed, designated or
// released, the 40-man roster rebuilt and the playoff roster chosen.
void run_roster_follow_ups(ROSTER_RUN& run, bool unrestricted);

// The team's disabled-list pass (TEAM::ai_manage_disabled_list), with
// before_first_move run once just before the pass moves anyone or draws its
// working list anew, as the team stood when the pass began; true when it ran.
// A pass that moves nobody never runs it.
bool manage_disabled_list_after(TEAM& team, void (*before_first_move)(TEAM&));

// An affiliate's disabled-list pass (TEAM::ai_manage_disabled_list) that
// reads the team's working list, which holds its roster list as drawn from
// the lists as they stand, instead of the roster list's places.
void manage_listed_disabled_list(TEAM& team);

// An affiliate's active roster chosen from its roster list as the working
// list holds it, drawn from the lists as they stand. TEAM::select_active_roster
// draws the list first.
void select_listed_affiliate_roster(TEAM& team);

// Whether two lists hold the same ids, in any slots and order, each counted
// once: as same_listed_ids answers, with the ids of lists laid out anew
// marked instead of sorted. The roster run asks it of each affiliate's
// active roster against the one it had before the run.
bool same_ids_in_any_order(const int32_t (&a)[TEAM_ROSTER_SLOTS], const int32_t (&b)[TEAM_ROSTER_SLOTS]);
