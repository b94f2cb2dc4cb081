// A team's lineups: the four depth charts and batting orders, the seven
// daily lineups and the game lineup, their editing, the computer's
// depth-chart setup, the batting orders built from the charts, and uniform
// numbers.

#include <algorithm>
#include <cassert>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/team/real_season_lines.h"
#include "model/team/record_marks.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

constexpr int kPinchHitters = 11;
constexpr int kPinchRunners = 12;
constexpr int kDh = 10;

bool has_dh(int32_t kind)
{
    return kind >= 2;
}

bool valid_kind(int32_t kind)
{
    return kind >= 0 && kind < TEAM_LINEUP_KINDS;
}

int32_t last_position(int32_t kind)
{
    return has_dh(kind) ? kDh : 9;
}

PLAYER* find_player(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

// A position row holds two utility players, the defensive substitute and a
// fourth substitute (the depth chart table's last column); "all" takes the
// last two too.
int32_t substitutes_of(int32_t position, bool all)
{
    if (position == kPinchHitters || position == kPinchRunners)
        return TEAM_DEPTH_CHART_BACKUPS;
    return all ? TEAM_DEPTH_CHART_BACKUPS : 2;
}

void clear_spot(LINEUP_SPOT& spot)
{
    spot.player_id = 0;
    spot.position = 0;
}

LINEUP_SPOT* find_spot(LINEUP_SPOT* spots, int32_t player_id)
{
    for (int i = 0; i < TEAM_LINEUP_SPOTS; ++i)
        if (player_id != 0 && spots[i].player_id == player_id)
            return &spots[i];
    return nullptr;
}

bool position_taken(const LINEUP_SPOT* spots, int32_t position)
{
    for (int i = 0; i < TEAM_LINEUP_SPOTS; ++i)
        if (spots[i].position == position)
            return true;
    return false;
}

void swap_spots(LINEUP_SPOT* spots, int32_t player_id, int32_t spot)
{
    LINEUP_SPOT* own = find_spot(spots, player_id);
    if (!own || spot < 0 || spot >= TEAM_LINEUP_SPOTS || own == &spots[spot])
        return;
    std::swap(*own, spots[spot]);
}

// A position box's value comes as it was sent: anything but a position code
// (0 none .. 10 the designated hitter) would be cut to a byte that names
// another position, so it changes nothing.
void set_position(LINEUP_SPOT* spots, int32_t position, int32_t player_id)
{
    LINEUP_SPOT* own = find_spot(spots, player_id);
    if (!own || position < 0 || position > kDh)
        return;
    for (int i = 0; i < TEAM_LINEUP_SPOTS; ++i)
        if (spots[i].position == position)
            spots[i].position = 0;
    own->position = uint8_t(position);
}

// ---- The computer's depth-chart setup --------------------------------------------

// A pool entry holds the few values the setup orders by, as they stood when
// he joined the pool: the entries are copied at every sort of the pool, so
// they are kept small.
struct POOL_ENTRY {
    PLAYER* player = nullptr;
    int32_t id = 0;  // the player's
    int16_t talent = 0;
    int16_t overall_vsl = 0;
    int16_t overall_vsr = 0;
    int16_t offense_vsl = 0;
    int16_t offense_vsr = 0;
    int16_t running = 0;
    int16_t rating[11] = {};  // by position 1..10
    uint16_t playable = 0;    // a bit for each place from 2 to 9 he rates above 25 at
    int32_t target = 0;
    // What the setup reads of his record besides his position, which the
    // setup itself moves: nothing it does writes these, so the four kinds
    // set in one go read them once. The fielding experience at 2 to 9 is
    // read only against 50 (bits 0 to 7) and 5 (bits 8 to 15), and the
    // overall and offensive values only against 0 (bits 0 and 1).
    uint16_t experience_marks = 0;
    uint8_t assigned = 0;  // his assigned position
    uint8_t values_above_0 = 0;
    int32_t starts_at = 0;  // places of the chart he starts at

    int16_t overall(int32_t kind) const { return kind % 2 ? overall_vsl : overall_vsr; }
    int16_t offense(int32_t kind) const { return kind % 2 ? offense_vsl : offense_vsr; }
    // Fielding experience at place p (2 to 9) of at least 50, above 5.
    bool experienced_from_50(int p) const { return experience_marks >> (p - 2) & 1u; }
    bool experienced_above_5(int p) const { return experience_marks >> (p + 6) & 1u; }
    bool overall_above_0() const { return values_above_0 & 1u; }
    bool offense_above_0() const { return values_above_0 & 2u; }
};
// The kept chart's question copies an entry from its id through the marks
// of his record and adds his position; a member the setup reads that is
// added elsewhere must join the question too (the playable places follow
// from the ratings).
static_assert(sizeof(POOL_ENTRY) == 64);

// A work value times a factor, rounded half away from zero and held to its
// width.
int16_t scaled_value(int16_t value, double factor)
{
    return int16_t(std::clamp<int32_t>(round_to_int(value * factor), INT16_MIN, INT16_MAX));
}

// The marks of the fielding experience at places 2 to 9 a pool entry keeps:
// a bit for each place at 50 or more, and above them one for each above 5.
uint16_t experience_marks_of(const uint8_t (&experience)[PLAYER_FIELDING_EXPERIENCE])
{
#if defined(__SSE2__)
    uint64_t eight;
    std::memcpy(&eight, experience + 2, sizeof eight);
    const __m128i x = _mm_cvtsi64_si128(int64_t(eight));
    // x >= m, unsigned, is max(x, m) == x; the high half of x is 0 and
    // takes no mark.
    const __m128i from_50 = _mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(50)), x);
    const __m128i above_5 = _mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(6)), x);
    return uint16_t(_mm_movemask_epi8(_mm_unpacklo_epi64(from_50, above_5)));
#else
    uint16_t marks = 0;
    for (int p = 2; p <= 9; ++p)
        marks |= uint16_t((experience[p] >= 50) << (p - 2) | (experience[p] > 5) << (p + 6));
    return marks;
#endif
}

// A bit for each place from 2 to 9 rated above 25: the eight ratings are
// compared at once where the machine can.
uint16_t places_rated_above_25(const int16_t (&rating)[11])
{
#if defined(__SSE2__)
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rating + 2));
    const __m128i above = _mm_cmpgt_epi16(eight, _mm_set1_epi16(25));
    return uint16_t(_mm_movemask_epi8(_mm_packs_epi16(above, _mm_setzero_si128())) << 2);
#else
    uint16_t places = 0;
    for (int p = 2; p <= 9; ++p)
        places |= uint16_t((rating[p] > 25) << p);
    return places;
#endif
}

// The ratings at positions 1 to 9 where he has fielding experience, 0
// where he has none; the first eight at once where the machine can.
void copy_ratings_where_played(const int16_t (&ratings)[PLAYER_GAME_POSITIONS],
                               const uint8_t (&experience)[PLAYER_FIELDING_EXPERIENCE], int16_t (&rating)[11])
{
#if defined(__SSE2__)
    uint64_t eight_played;
    std::memcpy(&eight_played, experience + 1, sizeof eight_played);
    const __m128i zero = _mm_setzero_si128();
    const __m128i played = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(eight_played)), zero);
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ratings + 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rating + 1), _mm_andnot_si128(_mm_cmpeq_epi16(played, zero), eight));
    rating[9] = experience[9] > 0 ? ratings[9] : 0;
#else
    for (int p = 1; p < kDh; ++p)
        rating[p] = experience[p] > 0 ? ratings[p] : 0;
#endif
}

constexpr double kWeights[11] = {0, 0, 1.4, 0.3, 1.0, 0.9, 1.3, 0.65, 1.3, 0.8, 0.0};

// The pool of the team's own charts while the computer sets all four kinds
// in one go: the first kind reads each player's values and position
// ratings, and the other three copy them, since setting a chart writes
// neither (it moves players' positions, and with them their targets, so
// each kind asks the target again). Its entries stand as the first kind's
// first sort left them, before anything else was asked of them: the ids
// are distinct, so a sort by a key and the id comes to the same order
// from any order of the pool. The pool sorted for the kinds against
// left-handers (the first of them sorts it) is kept beside it, so the
// second kind of each hand starts from its hand's order and need not sort.
struct SHARED_POOL {
    const TEAM* team = nullptr;  // while the four kinds are set; null otherwise
    bool read = false;
    bool left_read = false;
    std::vector<POOL_ENTRY> entries;
    std::vector<POOL_ENTRY> left_entries;  // sorted for the kinds against left-handers
    // The team's league rules as the first kind read them: setting a chart
    // changes neither.
    bool league_dh = false;
    const LEAGUE* rules = nullptr;
};
SHARED_POOL shared_pool;

// A rating at a place times the place's weight, rounded: the search's score
// of a player there. The usual ratings are looked up in a table the
// compiler works out, so a look-up asks no guard whether it is made yet.
constexpr int WEIGHTED_TABLE_RATINGS = 512;
struct WEIGHTED_TABLE {
    int score[11][WEIGHTED_TABLE_RATINGS] = {};
    constexpr WEIGHTED_TABLE()
    {
        for (int p = 0; p < 11; ++p)
            for (int r = 0; r < WEIGHTED_TABLE_RATINGS; ++r)
                score[p][r] = round_to_int(r * kWeights[p]);
    }
};
constexpr WEIGHTED_TABLE weighted_table;

int weighted_rating(int position, int16_t rating)
{
    if (rating >= 0 && rating < WEIGHTED_TABLE_RATINGS)
        return weighted_table.score[position][rating];
    return round_to_int(rating * kWeights[position]);
}

// A row of the search's scores before any is given, by the number of
// places: -1 (not admitted) at each place, 0 past the last.
struct UNSCORED_ROWS {
    int row[10][9] = {};
    constexpr UNSCORED_ROWS()
    {
        for (int n = 0; n < 10; ++n)
            for (int k = 0; k < n && k < 9; ++k)
                row[n][k] = -1;
    }
};
constexpr UNSCORED_ROWS unscored_rows;

// The redistribution search: the starters of the fielding positions (and
// the DH) over those positions for the highest weighted rating sum. The
// bound of the rest (every open position at its best remaining rating)
// prunes a branch that cannot beat the best found; as only a strictly
// higher sum replaces it, the first assignment with the highest sum wins.
struct ASSIGNMENT_SEARCH {
    int n = 0;
    int positions[9] = {};
    // [player][position index]; -1 not admitted, 0 past the last place.
    // The rows of the n players are written whole by score_row and no
    // others are read, so they are not cleared first; nor are the bound
    // and the assignment under way, written before they are read.
    int scores[9][9];
    int best_rest[10];  // bound of positions k.. n-1
    int current[9];
    int best[9] = {};
    uint32_t admitted[9] = {};  // [position index]: a bit for each player admitted there
    uint32_t used = 0;          // a bit for each player placed
    int best_sum = -1;

    // Player i's row, index k for place k + 3, from his ratings at the
    // places: a fielding place admits him where he rates at least 1 there,
    // the designated hitter whatever he rates, and only places from..to - 1
    // are open to him (a player assigned one of them is admitted there
    // alone). The fielding places walk the table's rows in turn.
    void score_row(int i, const int16_t (&rating)[11], int from, int to)
    {
        int* row = scores[i];
        std::memcpy(row, unscored_rows.row[n], sizeof scores[i]);
        const uint32_t bit = 1u << i;
        constexpr int DH_INDEX = kDh - 3;
        const int fielding_to = std::min(to, DH_INDEX);
        const int* table = weighted_table.score[from + 3];
        for (int k = from; k < fielding_to; ++k, table += WEIGHTED_TABLE_RATINGS) {
            const int16_t r = rating[k + 3];
            if (r < 1)
                continue;
            row[k] = r < WEIGHTED_TABLE_RATINGS ? table[r] : weighted_rating(k + 3, r);
            admitted[k] |= bit;
        }
        if (from <= DH_INDEX && to > DH_INDEX) {
            row[DH_INDEX] = weighted_rating(kDh, rating[kDh]);
            admitted[DH_INDEX] |= bit;
        }
    }

    // The sum of an assignment of every place, or -1 when it places a
    // player twice or where he is not admitted.
    int sum_of(const int* assignment) const
    {
        int sum = 0;
        uint32_t placed = 0;
        for (int k = 0; k < n; ++k) {
            const int p = assignment[k];
            if (p < 0 || p >= n || !(admitted[k] >> p & 1u) || (placed >> p & 1u))
                return -1;
            placed |= 1u << p;
            sum += scores[p][k];
        }
        return sum;
    }

    // The search from its first place; best_rest must be worked out. The
    // players admitted and still free at a place are walked in player order,
    // as a walk over all of them would meet them, depth first: each place
    // keeps the players it has still to try and the sum reached before it,
    // so going back up is a step, not a return. A branch is entered only
    // when its bound can beat the best found, and most are cut by that test;
    // an assignment of every place reached so beats the best. Out of line,
    // so that the setup around it keeps its own registers.
    [[gnu::noinline]] void find()
    {
        if (best_rest[0] <= best_sum)
            return;
        if (n == 0) {
            best_sum = 0;
            return;
        }
        uint32_t open[9];
        int sums[9];
        int k = 0;
        sums[0] = 0;
        open[0] = admitted[0] & ~used;
        for (;;) {
            if (open[k] == 0) {
                if (k == 0)
                    return;
                --k;
                used &= ~(1u << current[k]);
                continue;
            }
            const int p = std::countr_zero(open[k]);
            open[k] &= open[k] - 1;
            const int reached = sums[k] + scores[p][k];
            if (reached + best_rest[k + 1] <= best_sum)
                continue;
            current[k] = p;
            if (k + 1 == n) {
                best_sum = reached;
                std::copy(current, current + n, best);
                continue;
            }
            used |= 1u << p;
            sums[++k] = reached;
            open[k] = admitted[k] & ~used;
        }
    }
};

// The search's answer hangs on the number of starters, their scores and who
// is admitted where alone (the bound is worked out from the scores), and a
// team's starters and their ratings seldom change from one setup to the
// next: each team and kind keeps its last question with the answer, and the
// same question again takes the answer instead of the search.
struct KEPT_SEARCH {
    int n = -1;  // no question kept
    int scores[9][9] = {};
    uint32_t admitted[9] = {};
    int best[9] = {};
    int best_sum = -1;

    // A search fills each player's scores at the first n places and leaves
    // the rest of his row 0, and the kept rows are copied whole: the first
    // n rows are compared in one go.
    bool answers(const ASSIGNMENT_SEARCH& search) const
    {
        if (n != search.n)
            return false;
        if (std::memcmp(search.scores, scores, sizeof scores[0] * size_t(n)) != 0)
            return false;
        return std::equal(search.admitted, search.admitted + n, admitted);
    }

    void keep(const ASSIGNMENT_SEARCH& search)
    {
        n = search.n;
        std::memcpy(scores, search.scores, sizeof scores[0] * size_t(n));
        std::copy(search.admitted, search.admitted + n, admitted);
        std::copy(search.best, search.best + n, best);
        best_sum = search.best_sum;
    }
};

// Teams of ids beyond this search every time rather than grow the table.
constexpr int32_t KEPT_SEARCH_TEAMS = 1 << 14;

// What a team keeps of each kind of chart, one KEPT per team and kind, the
// team's four side by side (the first of them given); null for an id out of
// range.
template <class KEPT>
KEPT* kept_of_team_kinds(int32_t team_id)
{
    static std::vector<KEPT> kept;
    if (team_id < 0 || team_id >= KEPT_SEARCH_TEAMS)
        return nullptr;
    const size_t at = size_t(team_id) * TEAM_LINEUP_KINDS;
    if (kept.size() < at + TEAM_LINEUP_KINDS)
        kept.resize(at + TEAM_LINEUP_KINDS);
    return &kept[at];
}

template <class KEPT>
KEPT* kept_of_team(int32_t team_id, int32_t kind)
{
    KEPT* kinds = kept_of_team_kinds<KEPT>(team_id);
    return kinds ? kinds + kind : nullptr;
}

// The setup of a team's own chart hangs on what it reads once its pool is
// sorted: the pool's entries, what it reads of their players (position,
// assigned position, fielding experience, values), the other chart against
// the same hand and the team's settings; and a team's roster, its players'
// ratings and values seldom change from one setup to the next. Each team
// and kind keeps its last question with the chart it led to, and the same
// question again takes that chart (and gives the starters their positions
// again) instead of the setup.
struct KEPT_CHART {
    std::vector<int32_t> question;  // empty: none kept
    DEPTH_CHART_ENTRY chart[TEAM_DEPTH_CHART_POSITIONS];
    bool sets_positions = false;  // the setup went on to give the starters their positions
};

// The players whose values the batting orders of one validation of a
// team's lineups have worked out from stats parts already stored. Then
// PLAYER::calc_values reckons them from what it does not write (his
// ratings, the stored parts, the leagues), and between the orders nothing
// writes to a hitter but the working out of another's values. Asked again
// of such a player in the same validation, it would write what it wrote,
// so it is not asked. A player whose parts it worked out afresh is asked
// again: the parts it stored blend apart from the fresh ones by their
// rounding.
struct VALUES_WORKED_OUT {
    const TEAM* team = nullptr;  // while its lineups are validated; null otherwise
    const PLAYER* players[2 * TEAM_LINEUP_KINDS] = {};
    int count = 0;
};
VALUES_WORKED_OUT values_worked_out;

// PLAYER::calc_values for a hitter a batting order picks, unless the
// validation under way has worked his out from parts stored already.
void work_out_values(const TEAM* team, PLAYER* player)
{
    VALUES_WORKED_OUT& done = values_worked_out;
    const bool validating = done.team == team;
    if (validating && std::find(done.players, done.players + done.count, player) != done.players + done.count)
        return;
    const bool parts_stored =
        player->stats_value_computed && (player->position != 1 || player->pitching_stats_value_computed);
    player->calc_values();
    if (validating && parts_stored && done.count < int(std::size(done.players)))
        done.players[done.count++] = player;
}

// What a batting order reads of a starter it picks from: his record and
// id, the place he starts at, and the values and ratings its picks compare
// (his projected line comes from his contact, gap and power against each
// hand). Laid out without gaps, so that two compare as a block.
struct ORDER_READS {
    PLAYER* player;
    int32_t id;
    int16_t position;
    int16_t talent;
    int16_t offense_vsl;
    int16_t offense_vsr;
    int16_t leadoff_vsl;
    int16_t leadoff_vsr;
    int16_t power_vsl;
    int16_t power_vsr;
    uint8_t contact_vsl;
    uint8_t contact_vsr;
    uint8_t gap_vsl;
    uint8_t gap_vsr;
};
static_assert(sizeof(ORDER_READS) == 32 && std::has_unique_object_representations_v<ORDER_READS>);

ORDER_READS order_reads_of(PLAYER& p, int position)
{
    const PLAYER_VALUES& v = p.values;
    const BATTING_RATINGS& l = p.internal_batting_ratings_vsl;
    const BATTING_RATINGS& r = p.internal_batting_ratings_vsr;
    return {&p,
            p.id,
            int16_t(position),
            v.talent_value,
            v.offensive_value_vsl,
            v.offensive_value_vsr,
            v.leadoff_value_vsl,
            v.leadoff_value_vsr,
            l.power,
            r.power,
            l.contact,
            r.contact,
            l.gap,
            r.gap};
}

// A team's batting order of a kind hangs on its starters, their places,
// the values and ratings above and whether the sides are blended; with
// the ratings settled and the values moving only with the stats, the same
// order is often asked again, and it is then taken with the answer kept
// beside its question. The hitters it picks first and second are named by
// their place in the question, as their values are worked out all the same.
struct KEPT_ORDER {
    int32_t count = -1;  // no question kept
    bool blend = false;
    ORDER_READS reads[9];
    LINEUP_SPOT spots[TEAM_LINEUP_SPOTS];
    int8_t worked_out[2] = {-1, -1};
    bool complete = false;

    bool answers(int32_t n, bool with_blend, const ORDER_READS* asked) const
    {
        return n == count && with_blend == blend && std::memcmp(asked, reads, sizeof reads[0] * size_t(n)) == 0;
    }
};

}  // namespace

// ---- Depth charts ---------------------------------------------------------------------

bool TEAM::is_starter_in_chart(const DEPTH_CHART_ENTRY* chart, int32_t player_id)
{
    if (!chart || player_id == 0)
        return false;
    for (int p = 2; p <= kDh; ++p)
        if (chart[p].starter == player_id)
            return true;
    return false;
}

bool TEAM::is_lineup_starter(int32_t player_id, int32_t kind) const
{
    return valid_kind(kind) && is_starter_in_chart(depth_charts[kind], player_id);
}

void TEAM::clear_depth_chart(int32_t kind)
{
    if (!valid_kind(kind))
        return;
    for (DEPTH_CHART_ENTRY& entry : depth_charts[kind])
        entry = DEPTH_CHART_ENTRY();
}

void TEAM::remove_starter_everywhere(int32_t player_id, int32_t kind)
{
    if (!valid_kind(kind) || player_id == 0)
        return;
    for (DEPTH_CHART_ENTRY& entry : depth_charts[kind])
        if (entry.starter == player_id)
            entry.starter = 0;
}

void TEAM::remove_from_depth_chart(int32_t position, int32_t player_id, int32_t kind, bool all_substitutes)
{
    if (!valid_kind(kind) || position < 0 || position >= TEAM_DEPTH_CHART_POSITIONS || player_id == 0)
        return;
    DEPTH_CHART_ENTRY& entry = depth_charts[kind][position];
    if (entry.starter == player_id)
        entry.starter = 0;
    for (int i = 0; i < substitutes_of(position, all_substitutes); ++i)
        if (entry.backups[i].player_id == player_id)
            entry.backups[i] = DEPTH_CHART_BACKUP();
}

void TEAM::set_depth_chart_place(int32_t kind, int32_t position, int32_t player_id, int32_t slot)
{
    if (!valid_kind(kind) || position < 2 || position >= TEAM_DEPTH_CHART_POSITIONS)
        return;
    DEPTH_CHART_ENTRY& entry = depth_charts[kind][position];
    const bool pinch = position == kPinchHitters || position == kPinchRunners;
    if (slot == 0 && !pinch) {
        remove_from_depth_chart(position, player_id, kind, true);
        remove_starter_everywhere(player_id, kind);
        entry.starter = player_id;
        return;
    }
    if (pinch) {
        if (slot < 0 || slot >= TEAM_DEPTH_CHART_BACKUPS)
            return;
        remove_from_depth_chart(position, player_id, kind, true);
        entry.backups[slot] = DEPTH_CHART_BACKUP();
        entry.backups[slot].player_id = player_id;
        return;
    }
    if (slot < 1 || slot > TEAM_DEPTH_CHART_BACKUPS)
        return;
    if (slot == 3)
        remove_starter_everywhere(player_id, kind);
    else
        remove_from_depth_chart(position, player_id, kind, true);
    DEPTH_CHART_BACKUP& backup = entry.backups[slot - 1];
    backup.player_id = player_id;
    backup.starts = int16_t(slot == 1 ? 1 : 0);
    backup.second_value = 0;
}

void TEAM::move_depth_chart_place(int32_t kind, int32_t target_position, int32_t target_slot,
                                  int32_t source_position, int32_t player_id)
{
    if (!valid_kind(kind) || target_position < 2 || target_position >= TEAM_DEPTH_CHART_POSITIONS ||
        source_position < 2 || source_position >= TEAM_DEPTH_CHART_POSITIONS || player_id == 0)
        return;
    const bool target_pinch = target_position >= kPinchHitters;
    const bool source_pinch = source_position >= kPinchHitters;
    if (target_pinch != source_pinch)
        return;
    DEPTH_CHART_ENTRY* chart = depth_charts[kind];
    // Where the player stands now: -1 starter, else the substitute index.
    DEPTH_CHART_ENTRY& source = chart[source_position];
    int32_t source_slot = -2;
    if (!source_pinch && source.starter == player_id)
        source_slot = -1;
    for (int i = 0; i < substitutes_of(source_position, true) && source_slot == -2; ++i)
        if (source.backups[i].player_id == player_id)
            source_slot = i;
    if (source_slot == -2)
        return;
    int32_t* target_id;
    DEPTH_CHART_BACKUP* target_backup = nullptr;
    DEPTH_CHART_ENTRY& target = chart[target_position];
    if (!target_pinch && target_slot == 0)
        target_id = &target.starter;
    else {
        const int index = target_pinch ? target_slot : target_slot - 1;
        if (index < 0 || index >= substitutes_of(target_position, true))
            return;
        target_backup = &target.backups[index];
        target_id = &target_backup->player_id;
    }
    const int32_t former = *target_id;
    int32_t* source_id = source_slot == -1 ? &source.starter : &source.backups[source_slot].player_id;
    if (source_id == target_id)
        return;
    const bool was_starter = source_slot == -1;
    const bool becomes_starter = target_backup == nullptr;
    *source_id = 0;
    if (!(target_slot == 3 && !target_pinch))
        *source_id = former;
    if (becomes_starter != was_starter || becomes_starter) {
        // A player who becomes or stops being a starter starts nowhere else.
        for (int p = 2; p <= kDh; ++p)
            if (&chart[p] != &target && chart[p].starter == player_id)
                chart[p].starter = 0;
        if (was_starter && former != 0 && !becomes_starter)
            for (int p = 2; p <= kDh; ++p)
                if (&chart[p] != &source && chart[p].starter == former)
                    chart[p].starter = 0;
    }
    *target_id = player_id;
    if (target_backup && former == 0 && !target_pinch && target_slot == 1)
        target_backup->starts = 1;
}

// ---- Batting orders -----------------------------------------------------------------

void TEAM::clear_batting_order(int32_t kind)
{
    if (!valid_kind(kind))
        return;
    for (LINEUP_SPOT& spot : lineups[kind])
        clear_spot(spot);
}

void TEAM::remove_from_batting_order(int32_t kind, int32_t player_id)
{
    if (!valid_kind(kind) || player_id == 0)
        return;
    for (LINEUP_SPOT& spot : lineups[kind])
        if (spot.player_id == player_id)
            clear_spot(spot);
}

void TEAM::set_batting_order_spot(int32_t player_id, int32_t kind, int32_t spot)
{
    if (!valid_kind(kind) || spot < 0 || spot >= TEAM_LINEUP_SPOTS || player_id == 0)
        return;
    LINEUP_SPOT* spots = lineups[kind];
    const LINEUP_SPOT* own = find_spot(spots, player_id);
    const int32_t remembered = own ? own->position : 0;
    remove_from_batting_order(kind, player_id);
    if (!has_dh(kind)) {
        int32_t empty = 0;
        for (int i = 0; i < TEAM_LINEUP_SPOTS; ++i)
            empty += spots[i].player_id == 0;
        // The pitcher's spot stays free.
        if (empty <= 1 && spots[spot].player_id == 0)
            return;
    }
    spots[spot].player_id = player_id;
    if (own) {
        spots[spot].position = uint8_t(remembered);
        return;
    }
    int32_t position = 0;
    for (int p = 2; p <= last_position(kind) && position == 0; ++p)
        if (depth_charts[kind][p].starter == player_id)
            position = p;
    spots[spot].position = 0;
    if (position != 0 && !position_taken(spots, position)) {
        spots[spot].position = uint8_t(position);
        return;
    }
    const PLAYER* player = find_player(player_id);
    if (player && !position_taken(spots, player->position))
        spots[spot].position = player->position;
}

void TEAM::swap_batting_order_spots(int32_t kind, int32_t player_id, int32_t spot)
{
    if (valid_kind(kind))
        swap_spots(lineups[kind], player_id, spot);
}

void TEAM::set_batting_position(int32_t kind, int32_t position, int32_t player_id)
{
    if (valid_kind(kind))
        set_position(lineups[kind], position, player_id);
}

void TEAM::remove_from_seven_day_lineup(int32_t day, int32_t player_id)
{
    if (day < 0 || day >= TEAM_SEVEN_DAYS || player_id == 0)
        return;
    for (LINEUP_SPOT& spot : seven_day_lineups[day])
        if (spot.player_id == player_id)
            clear_spot(spot);
    if (seven_day_starters[day] == player_id)
        seven_day_starters[day] = 0;
}

void TEAM::set_seven_day_lineup_spot(int32_t day, int32_t player_id, int32_t spot)
{
    if (day < 0 || day >= TEAM_SEVEN_DAYS || spot < 0 || spot >= TEAM_LINEUP_SPOTS || player_id == 0)
        return;
    LINEUP_SPOT* spots = seven_day_lineups[day];
    for (int i = 0; i < TEAM_LINEUP_SPOTS; ++i)
        if (spots[i].player_id == player_id)
            clear_spot(spots[i]);
    if (!seven_day_uses_dh[day]) {
        int32_t empty = 0;
        for (int i = 0; i < TEAM_LINEUP_SPOTS; ++i)
            empty += spots[i].player_id == 0;
        if (empty <= 1 && spots[spot].player_id == 0)
            return;
    }
    spots[spot].player_id = player_id;
}

void TEAM::swap_seven_day_lineup_spots(int32_t day, int32_t player_id, int32_t spot)
{
    if (day >= 0 && day < TEAM_SEVEN_DAYS)
        swap_spots(seven_day_lineups[day], player_id, spot);
}

void TEAM::set_seven_day_batting_position(int32_t day, int32_t position, int32_t player_id)
{
    if (day >= 0 && day < TEAM_SEVEN_DAYS)
        set_position(seven_day_lineups[day], position, player_id);
}

void TEAM::remove_from_game_lineup(int32_t player_id)
{
    if (player_id == 0)
        return;
    for (LINEUP_SPOT& spot : game_lineup)
        if (spot.player_id == player_id)
            clear_spot(spot);
}

void TEAM::set_game_lineup_spot(int32_t player_id, int32_t spot, bool keep_position)
{
    if (spot < 0 || spot >= TEAM_LINEUP_SPOTS || player_id == 0)
        return;
    remove_from_game_lineup(player_id);
    if (!keep_position) {
        int32_t open = 0;
        for (const LINEUP_SPOT& s : game_lineup)
            open += s.player_id == 0 || s.position == 1;
        if (open <= 1 && game_lineup[spot].player_id == 0)
            return;
        if (game_lineup[spot].position != 1)
            game_lineup[spot].position = 0;
    }
    game_lineup[spot].player_id = player_id;
}

void TEAM::swap_game_lineup_spots(int32_t player_id, int32_t spot)
{
    swap_spots(game_lineup, player_id, spot);
}

bool TEAM::clear_broken_lineup_spots(bool fielding)
{
    bool broken = false;
    for (LINEUP_SPOT& spot : game_lineup) {
        const bool bad = spot.player_id == 0 || (fielding && (spot.position == 0 || spot.position > POSITION_DH));
        if (bad) {
            if (fielding)
                spot.position = 0;
            broken = true;
        }
    }
    return broken;
}

void TEAM::set_game_lineup_position(int32_t position, int32_t player_id)
{
    set_position(game_lineup, position, player_id);
}

bool TEAM::is_in_game_lineup(int32_t player_id) const
{
    for (const LINEUP_SPOT& spot : game_lineup)
        if (player_id != 0 && spot.player_id == player_id)
            return true;
    return false;
}

bool TEAM::validate_lineups()
{
    const WORLD* world = get_game_world();
    const bool blend = world && world->settings.blend_platoon_splits;
    bool complete = true;
    values_worked_out.team = this;
    values_worked_out.count = 0;
    for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
        complete = build_batting_order(kind, blend) && complete;
    values_worked_out.team = nullptr;
    return complete;
}

bool TEAM::build_batting_order(int32_t kind, bool blend)
{
    if (!valid_kind(kind))
        return false;
    ORDER_READS reads[9];
    int32_t count = 0;
    for (int p = 2; p <= last_position(kind); ++p) {
        PLAYER* player = find_player(depth_charts[kind][p].starter);
        if (!player || count >= 9)
            continue;
        reads[count++] = order_reads_of(*player, p);
    }
    KEPT_ORDER* kept = kept_of_team<KEPT_ORDER>(team_id, kind);
    if (kept && kept->answers(count, blend, reads)) {
        std::copy(std::begin(kept->spots), std::end(kept->spots), lineups[kind]);
        // The hitters it picks first and second are worked out as a fresh
        // order would, in the same turn.
        for (const int8_t i : kept->worked_out)
            if (i >= 0)
                work_out_values(this, reads[i].player);
        return kept->complete;
    }
    clear_batting_order(kind);
    struct HITTER {
        PLAYER* player;
        int32_t position;
        PROJECTED_BATTING_LINE line;
        double offense;
        double leadoff;
    };
    HITTER hitters[9];
    const int32_t hand = kind % 2 ? 2 : 1;
    auto mix = [&](int16_t vsl, int16_t vsr) -> double {
        if (!blend)
            return kind % 2 ? vsl : vsr;
        return kind % 2 ? (vsl + vsr) / 2.0 : (vsl + 3.0 * vsr) / 4.0;
    };
    for (int32_t i = 0; i < count; ++i) {
        const ORDER_READS& r = reads[i];
        hitters[i] = {r.player, r.position, r.player->calc_projected_stats_vs_hand(hand, blend),
                      mix(r.offense_vsl, r.offense_vsr), mix(r.leadoff_vsl, r.leadoff_vsr)};
    }
    // Whether a pick read what the kept answer's question leaves out: a
    // name, or a talent value read live once a hitter's values have been
    // worked out. Such an order is not kept.
    bool read_beyond = false;
    bool values_worked_out = false;
    // The hitters not yet picked, in the order they were met: a pick walks
    // only these and takes the one it picks out, keeping the others' order.
    HITTER* left[9];
    int32_t left_count = count;
    for (int32_t i = 0; i < count; ++i)
        left[i] = &hitters[i];
    auto pick = [&](auto better) -> HITTER* {
        if (left_count == 0)
            return nullptr;
        int32_t best = 0;
        for (int32_t i = 1; i < left_count; ++i)
            if (better(*left[i], *left[best]))
                best = i;
        HITTER* const picked = left[best];
        std::copy(left + best + 1, left + left_count, left + best);
        --left_count;
        return picked;
    };
    auto by_talent = [&](const HITTER& a, const HITTER& b) {
        read_beyond = read_beyond || values_worked_out;
        if (a.player->values.talent_value != b.player->values.talent_value)
            return a.player->values.talent_value > b.player->values.talent_value;
        return a.player->id < b.player->id;
    };
    auto by_offense = [&](const HITTER& a, const HITTER& b) {
        if (a.offense != b.offense)
            return a.offense > b.offense;
        if (a.leadoff != b.leadoff)
            return a.leadoff > b.leadoff;
        return by_talent(a, b);
    };
    auto by_leadoff = [&](const HITTER& a, const HITTER& b) {
        if (a.leadoff != b.leadoff)
            return a.leadoff > b.leadoff;
        return by_talent(a, b);
    };
    // Spots 4 and 2 break ties by name, spot 5 by id; a pair without names
    // falls to the id too, so every pick stays one order.
    auto name_first = [&](const HITTER& a, const HITTER& b) {
        read_beyond = true;
        const int by_name = compare_persons_by_name(a.player, b.player, 0);
        return by_name != 0 ? by_name < 0 : a.player->id < b.player->id;
    };
    auto by_slugging = [](const HITTER& a, const HITTER& b) {
        return a.line.slg != b.line.slg ? a.line.slg > b.line.slg : a.player->id < b.player->id;
    };
    auto by_slugging_then_name = [&](const HITTER& a, const HITTER& b) {
        return a.line.slg != b.line.slg ? a.line.slg > b.line.slg : name_first(a, b);
    };
    auto by_average = [&](const HITTER& a, const HITTER& b) {
        return a.line.avg != b.line.avg ? a.line.avg > b.line.avg : name_first(a, b);
    };
    HITTER* order[9] = {};
    order[2] = pick(by_offense);
    order[3] = pick(by_slugging_then_name);
    if (order[2] && order[3] && order[3]->line.hr < order[2]->line.hr && order[3]->line.avg > order[2]->line.avg)
        std::swap(order[2], order[3]);
    order[0] = pick(by_leadoff);
    if (order[0]) {
        work_out_values(this, order[0]->player);
        values_worked_out = true;
    }
    order[4] = pick(by_slugging);
    order[1] = pick(by_average);
    if (order[1])
        work_out_values(this, order[1]->player);
    const int32_t spots = has_dh(kind) ? 9 : 8;
    for (int32_t s = 5; s < spots; ++s)
        order[s] = pick(by_offense);
    bool complete = true;
    for (int32_t s = 0; s < spots; ++s) {
        if (!order[s]) {
            complete = false;
            continue;
        }
        lineups[kind][s].player_id = order[s]->player->id;
        lineups[kind][s].position = uint8_t(order[s]->position);
    }
    if (kept && !read_beyond) {
        kept->count = count;
        kept->blend = blend;
        std::copy(reads, reads + count, kept->reads);
        std::copy(std::begin(lineups[kind]), std::end(lineups[kind]), kept->spots);
        for (int k = 0; k < 2; ++k)
            kept->worked_out[k] = int8_t(order[k] ? order[k] - hitters : -1);
        kept->complete = complete;
    }
    return complete;
}

// ---- The computer's depth charts --------------------------------------------------

void TEAM::auto_set_every_lineup()
{
    shared_pool.team = this;
    shared_pool.read = false;
    shared_pool.left_read = false;
    for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
        auto_set_lineups(kind, false);
    shared_pool.team = nullptr;
    shared_pool.read = false;
    shared_pool.left_read = false;
}

void TEAM::auto_set_lineups(int32_t kind, bool keep_batting_positions, DEPTH_CHART_ENTRY* target, PLAYER* extra)
{
    if (!valid_kind(kind))
        return;
    DEPTH_CHART_ENTRY* chart = target ? target : depth_charts[kind];
    const bool own_chart = chart == depth_charts[kind];
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    const bool shares_pool = shared_pool.team == this && own_chart && !keep_batting_positions && !extra;
    const bool rules_read = shares_pool && shared_pool.read;
    const bool league_dh = rules_read ? shared_pool.league_dh : league && league->sub_league_uses_dh(sub_league_id);
    const TEAM* parent = parent_team_id > 0 && database ? database->get_team(parent_team_id) : nullptr;
    const bool human_parent = parent && parent->human_team;
    const bool computer_team = !human_team && !prevent_any_moves && !human_parent;
    const bool talent_order = parent || (league && league->feeding_league_id);
    const int32_t last = last_position(kind);
    const LEAGUE* rules = rules_read ? shared_pool.rules : get_rules_league();
    const bool ghosts_allowed = parent && rules && rules->allow_ghost_players;

    static std::vector<POOL_ENTRY> pool;
    pool.clear();
    // A league replaying a real season plays a computer team's hitter where
    // he played most in it, and by how much he played.
    const bool real_lines = !human_team && reads_real_season_lines(league);
    const int32_t real_year = real_lines ? real_season_year(*league) : 0;
    auto target_of = [&](PLAYER* player) -> int32_t {
        if (human_team)
            return player->position;
        if (real_lines)
            if (const int32_t played = real_most_played_position(*player, real_year))
                return played;
        if (assigned_position(player))
            return assigned_position(player);
        return player->find_best_position(false);
    };
    // The marks of the records added so far: only a record whose mark is
    // met already may stand in the pool, so only then is the pool walked.
    // Every entry of a pool it adds to was added by it (a shared pool is
    // taken only without the extra players).
    uint64_t pool_marks = 0;
    auto add_to_pool = [&](PLAYER* player) {
        if (!player || player->position == 1)
            return;
        const uint64_t mark = address_mark(player);
        if (pool_marks & mark)
            for (const POOL_ENTRY& e : pool)
                if (e.player == player)
                    return;
        pool_marks |= mark;
        POOL_ENTRY e;
        e.player = player;
        e.id = player->id;
        const PLAYER_VALUES& v = player->values;
        e.talent = v.talent_value;
        e.overall_vsl = v.overall_value_vsl;
        e.overall_vsr = v.overall_value_vsr;
        e.offense_vsl = v.offensive_value_vsl;
        e.offense_vsr = v.offensive_value_vsr;
        e.running = v.running_value;
        if (real_lines) {
            const double factor = std::min(1.2, 0.5 + 0.00125 * real_plate_appearances(*player, real_year));
            for (int16_t* value : {&e.talent, &e.overall_vsl, &e.overall_vsr, &e.offense_vsl, &e.offense_vsr})
                *value = scaled_value(*value, factor);
        }
        // The nine fielding positions at once (the designated hitter rates
        // 0); an affiliate rates a position only where he has played it.
        int16_t ratings[PLAYER_GAME_POSITIONS];
        player->calc_position_ratings(false, !parent, ratings);
        if (!parent)
            std::copy(ratings + 1, ratings + kDh, e.rating + 1);
        else
            copy_ratings_where_played(ratings, player->fielding_experience, e.rating);
        e.rating[kDh] = 0;
        e.playable = places_rated_above_25(e.rating);
        e.target = target_of(player);
        e.experience_marks = experience_marks_of(player->fielding_experience);
        e.assigned = assigned_position(player);
        e.values_above_0 = uint8_t(int(v.overall_value > 0) | int(v.offensive_value > 0) << 1);
        pool.push_back(e);
    };
    // The pool taken from the shared one is already in this kind's order:
    // the same hand's kind sorted it, or talent orders every kind alike.
    bool sorted_already = false;
    if (shares_pool && shared_pool.read) {
        // The players as the first kind found them. None of them can have
        // turned pitcher since: a kind moves a player only to a place from
        // 2 to 9 or to his best position, and find_best_position answers 1
        // only for a pitcher, who never enters the pool; a pool read anew
        // would hold the same players.
        const bool left_kind = kind % 2 != 0;
        std::vector<POOL_ENTRY>& shared =
            left_kind && shared_pool.left_read ? shared_pool.left_entries : shared_pool.entries;
        // The kinds with the designated hitter come last of their hand, and
        // no kind after the last of a hand reads its pool: that one takes the
        // pool instead of copying it.
        const bool last_of_hand = kind >= 2 && (left_kind || shared_pool.left_read);
        if (last_of_hand)
            pool.swap(shared);
        else
            pool.assign(shared.begin(), shared.end());
        sorted_already = !left_kind || shared_pool.left_read || talent_order;
        for (POOL_ENTRY& e : pool)
            e.target = target_of(e.player);
    } else {
        // The pitchers, who never enter the pool, are passed over here: the
        // list holds as many of them as of the others.
        for (int32_t i = 0; i < player_list.count; ++i) {
            PLAYER* player = static_cast<PLAYER*>(player_list.get(i));
            if (player && player->position != 1)
                add_to_pool(player);
        }
    }
    if (computer_team && (kind == 0 || kind == 2) && !league_dh) {
        for (POOL_ENTRY& e : pool) {
            if (e.rating[std::min<int>(e.player->position, kDh)] <= 1) {
                e.player->best_position_cache = 0;
                e.player->position = uint8_t(e.player->find_best_position(parent != nullptr));
            }
        }
    }
    if (extra) {
        add_to_pool(extra);
        if (database)
            for (int32_t i = 0; i < database->contract_offers.count; ++i) {
                const CONTRACT_OFFER* offer = static_cast<const CONTRACT_OFFER*>(database->contract_offers.get(i));
                if (offer && offer->contract_team_id == team_id && offer->active && !offer->answered && !offer->withdrawn)
                    add_to_pool(find_player(offer->player_id));
            }
    }

    auto pool_key = [&](const POOL_ENTRY& e) -> int32_t {
        return talent_order ? e.talent : e.overall(kind);
    };
    // Highest key first, on a tie the lower id, then the order the pool
    // had: the one order a stable sort gives. The key and the id are read
    // once into one number per entry that orders as they do, and the order
    // is found among those small records (by straight insertion for a pool
    // of an ordinary roster, which moves a record of sixteen bytes where an
    // entry is four times that); the entries are copied in that order only
    // when it differs from the pool's. No pointer into the pool is held
    // across a sort (the designated hitter's bench finds its starter after
    // its sort), so the buffers may trade places instead of the entries
    // being copied back.
    struct ORDER {
        int64_t rank;  // the key, then the id reversed: higher first
        int32_t index;
    };
    static std::vector<ORDER> order;
    static std::vector<POOL_ENTRY> sorted;
    constexpr size_t INSERTION_POOL = 32;
    // The order of the pool by a key, in `order`; true when it differs from
    // the pool's own.
    auto find_order = [&](auto key) {
        const size_t size = pool.size();
        order.resize(size);
        for (size_t i = 0; i < size; ++i)
            order[i] = {int64_t(key(pool[i])) * (int64_t(1) << 32) + (int64_t(INT32_MAX) - pool[i].id), int32_t(i)};
        bool moved = false;
        if (size <= INSERTION_POOL) {
            for (size_t i = 1; i < size; ++i) {
                if (order[i].rank <= order[i - 1].rank)
                    continue;
                moved = true;
                const ORDER moving = order[i];
                size_t j = i;
                do {
                    order[j] = order[j - 1];
                    --j;
                } while (j > 0 && moving.rank > order[j - 1].rank);
                order[j] = moving;
            }
        } else {
            std::sort(order.begin(), order.end(), [](const ORDER& a, const ORDER& b) {
                return a.rank != b.rank ? a.rank > b.rank : a.index < b.index;
            });
            for (size_t i = 0; i < size && !moved; ++i)
                moved = order[i].index != int32_t(i);
        }
        return moved;
    };
    auto sort_pool = [&](auto key) {
        if (!find_order(key))
            return;
        // Every entry is written: the buffer, last the pool of the same
        // size, is only sized, not cleared.
        const size_t size = order.size();
        sorted.resize(size);
        for (size_t i = 0; i < size; ++i)
            sorted[i] = pool[size_t(order[i].index)];
        pool.swap(sorted);
    };
    // Both questions only read the chart and the pool, so the cheap parts
    // of a condition are asked first: the chart walk is most of the setup.
    // Every place a starter is written goes through set_starter, which
    // keeps each entry's count of the places he starts at (2 to the
    // designated hitter, the places is_starter_in_chart looks at): asking an
    // entry is then one read instead of a walk over the chart. It keeps
    // too where in the pool each place's starter stands (-1: nobody, or a
    // player outside the pool), so neither the former starter nor a later
    // question after a place's starter walks the pool; the places hold
    // while the pool keeps its order, and a sort of it forgets them.
    int32_t starter_at[kDh + 1];
    std::fill(std::begin(starter_at), std::end(starter_at), -1);
    bool starters_placed = true;
    auto entry_of = [&](int32_t id) -> POOL_ENTRY* {
        for (POOL_ENTRY& e : pool)
            if (e.id == id)
                return &e;
        return nullptr;
    };
    auto starter_of = [&](int p) -> POOL_ENTRY* {
        if (!starters_placed)
            return entry_of(chart[p].starter);
        return starter_at[p] >= 0 ? &pool[size_t(starter_at[p])] : nullptr;
    };
    // `e` is the entry of `id`, or null for a player outside the pool.
    auto place_starter = [&](int p, int32_t id, POOL_ENTRY* e) {
        const int32_t former = chart[p].starter;
        chart[p].starter = id;
        if (p < 2 || p > kDh || former == id)
            return;
        if (starter_at[p] >= 0)
            --pool[size_t(starter_at[p])].starts_at;
        starter_at[p] = e ? int32_t(e - pool.data()) : -1;
        if (e)
            ++e->starts_at;
    };
    auto set_starter = [&](int p, const POOL_ENTRY& e) {
        place_starter(p, e.id, &pool[size_t(&e - pool.data())]);
    };
    auto starting = [&](const POOL_ENTRY& e) { return e.starts_at > 0; };
    auto last_catcher = [&](const POOL_ENTRY& e) {
        if (e.rating[2] < 25)
            return false;
        for (const POOL_ENTRY& o : pool)
            if (&o != &e && o.rating[2] > 25 && !starting(o))
                return false;
        return true;
    };
    auto position_open = [&](int p) { return chart[p].starter == 0; };
    // The walks for a place's starter pass over those who start already,
    // and most entries ranked high do: a walk starts at the first entry of
    // the pool who starts nowhere. A walk ends where it places a starter,
    // who stood at or behind that entry, and the place's former starter, who
    // may start nowhere now, stood behind him: the first such entry is then
    // looked for from where the last one stood. Every entry before it
    // starts until the pool is sorted again, so the walks for the designated
    // hitter and the bench start there too.
    size_t first_free = 0;
    auto find_first_free = [&] {
        while (first_free < pool.size() && starting(pool[first_free]))
            ++first_free;
    };
    if (!sorted_already)
        sort_pool(pool_key);
    // The later kinds start from an order found before: the second kind
    // against each hand of pitcher takes its hand's sorted pool (and every
    // kind is sorted already when talent orders the pool), and the first
    // kind against left-handers sorts the first kind's pool, ending in the
    // one order its key and the distinct ids give, from any start.
    if (shares_pool && !shared_pool.read) {
        shared_pool.entries = pool;
        shared_pool.read = true;
        shared_pool.league_dh = league_dh;
        shared_pool.rules = rules;
    } else if (shares_pool && kind % 2 != 0 && !shared_pool.left_read) {
        shared_pool.left_entries = pool;
        shared_pool.left_read = true;
    }

    // Everything the rest reads, in one list of numbers.
    KEPT_CHART* kept =
        own_chart && !keep_batting_positions && !extra ? kept_of_team<KEPT_CHART>(team_id, kind) : nullptr;
    static std::vector<int32_t> question;
    if (kept) {
        // An entry's id, values, ratings, target and the marks of his
        // record lie side by side: they go in as they stand, in whole
        // numbers. The setup reads everything but his position from the
        // entries.
        constexpr size_t ENTRY_FIGURES =
            offsetof(POOL_ENTRY, values_above_0) + sizeof(POOL_ENTRY::values_above_0) - offsetof(POOL_ENTRY, id);
        static_assert(ENTRY_FIGURES % sizeof(int32_t) == 0, "the entry's figures are whole numbers");
        constexpr size_t FIGURE_NUMBERS = ENTRY_FIGURES / sizeof(int32_t);
        constexpr size_t PER_ENTRY = FIGURE_NUMBERS + 1;
        question.resize(2 + PER_ENTRY * pool.size() + (kDh - 1));
        int32_t* q = question.data();
        *q++ = int32_t(parent != nullptr) | int32_t(computer_team) << 1 | int32_t(talent_order) << 2 |
               int32_t(league_dh) << 3 | int32_t(ghosts_allowed) << 4 | int32_t(allstar_team) << 5;
        *q++ = int32_t(pool.size());
        for (const POOL_ENTRY& e : pool) {
            std::memcpy(q, &e.id, ENTRY_FIGURES);
            q += FIGURE_NUMBERS;
            *q++ = e.player->position;
        }
        const DEPTH_CHART_ENTRY* twin = depth_charts[kind ^ 1];
        for (int p = 2; p <= kDh; ++p)
            *q++ = twin[p].starter;
        assert(q == question.data() + question.size());
    }
    // Gives each starter of the fielding positions his place as his
    // position: the computer's chart for the hand his team plays most.
    auto give_starters_positions = [&] {
        if (own_chart && computer_team && !allstar_team && kind == (league_dh ? 2 : 0))
            for (int p = 2; p <= 9; ++p)
                if (PLAYER* player = find_player(chart[p].starter))
                    player->position = uint8_t(p);
    };
    if (kept && kept->question == question) {
        std::copy(std::begin(kept->chart), std::end(kept->chart), chart);
        if (kept->sets_positions)
            give_starters_positions();
        return;
    }
    // Nothing above reads the chart, and a kept chart is copied over all of
    // it, so it is cleared only for the setup. An entry is all zero when
    // cleared: the chart is zeroed as a block.
    static_assert(std::is_trivially_copyable_v<DEPTH_CHART_ENTRY>);
    std::memset(static_cast<void*>(chart), 0, sizeof(DEPTH_CHART_ENTRY) * TEAM_DEPTH_CHART_POSITIONS);
    auto keep = [&](bool sets_positions) {
        if (!kept)
            return;
        kept->question.swap(question);
        std::copy(chart, chart + TEAM_DEPTH_CHART_POSITIONS, kept->chart);
        kept->sets_positions = sets_positions;
    };

    if (keep_batting_positions) {
        for (const LINEUP_SPOT& spot : lineups[kind])
            if (spot.position >= 1 && spot.position <= kDh && spot.player_id != 0 &&
                !is_starter_in_chart(chart, spot.player_id))
                place_starter(spot.position, spot.player_id, entry_of(spot.player_id));
    } else {
        for (POOL_ENTRY& e : pool) {
            const int a = e.assigned;
            if (a >= 2 && a <= last && position_open(a) && !starting(e))
                set_starter(a, e);
        }
        if (position_open(2))
            for (POOL_ENTRY& e : pool)
                if (!starting(e) && e.target == 2) {
                    set_starter(2, e);
                    break;
                }
        // A player who can play only his own position claims it.
        const int first_eight = std::min<int>(8, int(pool.size()));
        auto only_target = [&](const POOL_ENTRY& e) {
            const uint32_t own = e.target >= 2 && e.target <= 9 ? 1u << e.target : 0u;
            return (e.playable & ~own) == 0;
        };
        uint32_t claimed = 0;  // a bit for each place claimed
        for (int i = 0; i < first_eight; ++i)
            if (only_target(pool[i]) && pool[i].target >= 2 && pool[i].target <= 9)
                claimed |= 1u << pool[i].target;
        for (int i = 0; i < std::min<int>(9, int(pool.size())); ++i) {
            POOL_ENTRY& e = pool[i];
            if (starting(e) || e.target < 2 || e.target > last || !position_open(e.target))
                continue;
            bool place = only_target(e);
            if (!place) {
                // Fewer than two unclaimed places he plays: none, or one
                // (its bit alone). Without a counting instruction a count
                // of bits is a call.
                const uint32_t unclaimed = uint32_t(e.playable) & ~claimed;
                place = (unclaimed & (unclaimed - 1)) == 0 || (has_dh(kind) && position_open(kDh) && e.target == kDh);
            }
            if (place)
                set_starter(e.target, e);
        }
        static const int kOpenOrder[8] = {6, 8, 2, 4, 5, 7, 9, 3};
        first_free = 0;
        find_first_free();
        for (int p : kOpenOrder) {
            if (!position_open(p))
                continue;
            // Whether he starts already, as most of those met first do,
            // is asked first, then what else the entry holds; his record
            // is read last, of the few the place would take.
            const bool catchers_barred = p != 6 && p != 8 && p != 2;
            for (size_t i = first_free; i < pool.size(); ++i) {
                POOL_ENTRY& e = pool[i];
                if (starting(e))
                    continue;
                if (!((e.target == p && e.rating[p] > 0) || e.rating[p] > 25 || e.assigned == p))
                    continue;
                if (catchers_barred && e.player->position == 2)
                    continue;
                if (!last_catcher(e)) {
                    set_starter(p, e);
                    find_first_free();
                    break;
                }
            }
        }
    }
    for (int p = 2; p <= 9; ++p) {
        if (!position_open(p))
            continue;
        for (POOL_ENTRY& e : pool)
            if (!starting(e) && (e.player->position == p || e.assigned == p || e.rating[p] >= 1) && !last_catcher(e)) {
                set_starter(p, e);
                break;
            }
        if (position_open(p) && !ghosts_allowed)
            for (POOL_ENTRY& e : pool)
                if (!starting(e)) {
                    set_starter(p, e);
                    break;
                }
    }
    if (!keep_batting_positions) {
        // Those ranked above a place's starter stand before him in the pool,
        // which is in order of value. Since the walk over the open places,
        // places have only been filled: no entry before the first it left
        // starting nowhere has come to start nowhere.
        find_first_free();
        for (int p = 2; p <= 9; ++p) {
            const POOL_ENTRY* starter = starter_of(p);
            if (!starter || starter->assigned == p)
                continue;
            const size_t above = size_t(starter - pool.data());
            for (size_t i = first_free; i < above; ++i) {
                POOL_ENTRY& e = pool[i];
                // What the entry holds first, whether he starts already
                // before all: the player's record lies elsewhere on the heap.
                if (starting(e))
                    continue;
                if (!(e.rating[p] > 25 || (e.rating[p] >= 1 && e.player->position == p) || e.assigned == p))
                    continue;
                if (!last_catcher(e)) {
                    set_starter(p, e);
                    find_first_free();
                    break;
                }
            }
        }
    }
    if (has_dh(kind) && position_open(kDh)) {
        const POOL_ENTRY* best = nullptr;
        auto offense = [&](const POOL_ENTRY& e) -> int32_t {
            return parent ? e.talent : e.offense(kind);
        };
        for (size_t i = first_free; i < pool.size(); ++i) {
            const POOL_ENTRY& e = pool[i];
            if (!starting(e) && e.player->position != 2 &&
                (!best || offense(e) > offense(*best) || (offense(e) == offense(*best) && e.id < best->id)))
                best = &e;
        }
        if (best)
            set_starter(kDh, *best);
    }
    for (int p = 2; p <= last; ++p)
        if (position_open(p)) {
            keep(false);
            return;
        }

    if (own_chart && !keep_batting_positions) {
        ASSIGNMENT_SEARCH search;
        POOL_ENTRY* players[9] = {};
        for (int p = 3; p <= last; ++p) {
            players[search.n] = starter_of(p);
            search.positions[search.n++] = p;
        }
        bool complete = true;
        for (int i = 0; i < search.n; ++i)
            complete = complete && players[i];
        if (complete) {
            // The places are 3 to the last in turn: place k + 3 at index k.
            for (int i = 0; i < search.n; ++i) {
                const POOL_ENTRY& e = *players[i];
                // A player assigned one of the places is admitted there alone.
                const int a = e.assigned;
                const bool assigned = a >= 3 && a <= last;
                const int from = assigned ? a - 3 : 0;
                const int to = assigned ? a - 2 : search.n;
                search.score_row(i, e.rating, from, to);
            }
            // The kinds against either hand often start the same players
            // at the same places, so the question may be one another kind
            // kept: the team's four are asked, its own kind first, and a
            // new answer takes the place of its own kind's.
            KEPT_SEARCH* kinds = kept_of_team_kinds<KEPT_SEARCH>(team_id);
            const KEPT_SEARCH* answer = nullptr;
            for (int32_t k = 0; kinds && k < TEAM_LINEUP_KINDS && !answer; ++k) {
                const KEPT_SEARCH& asked = kinds[(kind + k) % TEAM_LINEUP_KINDS];
                if (asked.answers(search))
                    answer = &asked;
            }
            if (answer) {
                std::copy(answer->best, answer->best + search.n, search.best);
                search.best_sum = answer->best_sum;
            } else {
                search.best_rest[search.n] = 0;
                for (int k = search.n - 1; k >= 0; --k) {
                    int best = 0;
                    for (int i = 0; i < search.n; ++i)
                        best = std::max(best, search.scores[i][k]);
                    search.best_rest[k] = search.best_rest[k + 1] + best;
                }
                // The assignment this kind kept, summed with these scores,
                // is a floor of the best: the search starts just under it,
                // so a branch that cannot reach it is cut at once, and the
                // first assignment with the highest sum, which reaches it,
                // is still the one found.
                if (kinds && kinds[kind].n == search.n)
                    search.best_sum = std::max(search.best_sum, search.sum_of(kinds[kind].best) - 1);
                search.find();
                if (kinds)
                    kinds[kind].keep(search);
            }
            if (search.best_sum >= 0)
                for (int k = 0; k < search.n; ++k)
                    set_starter(search.positions[k], *players[search.best[k]]);
        }

        // The pool stands as the first sort by value left it: nothing since
        // has sorted the pool, added to it or changed a value it is sorted by
        // (a sort of the sorted pool by the same keys leaves every entry in
        // place), so those ranked above a starter stand before him. Nor has
        // an entry before the first who starts nowhere come to start nowhere:
        // the designated hitter's place was filled, and the redistribution
        // gives the same starters other places.
        static const int kOrder[8] = {6, 8, 2, 4, 5, 7, 9, 3};
        find_first_free();
        for (int p : kOrder) {
            POOL_ENTRY* starter = starter_of(p);
            if (!starter || starter->assigned != 0)
                continue;
            const size_t above = size_t(starter - pool.data());
            for (size_t i = first_free; i < above; ++i) {
                POOL_ENTRY& e = pool[i];
                if (!starting(e) && (e.rating[p] > 25 || (e.rating[p] > 0 && e.player->position == p))) {
                    set_starter(p, e);
                    find_first_free();
                    break;
                }
            }
        }
    }
    give_starters_positions();
    if (!own_chart)
        return;

    // Substitutes and how often each starts. Who starts is settled, so the
    // bench is gathered once in pool order (again when a sort moves the
    // entries) and every list below walks it alone.
    static std::vector<const POOL_ENTRY*> bench;
    // Those before `from` all start. The ends are read once: the list grown
    // might otherwise be taken to move the pool.
    auto gather_bench = [&](size_t from) {
        bench.clear();
        const POOL_ENTRY* const end = pool.data() + pool.size();
        for (const POOL_ENTRY* e = pool.data() + from; e != end; ++e)
            if (!starting(*e))
                bench.push_back(e);
    };
    gather_bench(first_free);
    const DEPTH_CHART_ENTRY* twin = depth_charts[kind ^ 1];
    for (int p = 2; p <= last; ++p) {
        DEPTH_CHART_ENTRY& entry = chart[p];
        // The designated hitter's bench goes by value; the pool is put in
        // that order before the starter is found in it, since a sort moves
        // the entries under any pointer taken into the pool. Unless talent
        // orders the pool, it is in that order already. The designated
        // hitter is the last place, and the orders read after it come out
        // the same from any order of the pool, so it is left in this one.
        if (p == kDh && talent_order) {
            sort_pool([&](const POOL_ENTRY& e) -> int32_t {
                return e.overall(kind);
            });
            starters_placed = false;
            gather_bench(0);
        }
        const POOL_ENTRY* starter = starter_of(p);
        const int16_t starter_rating = starter ? starter->rating[p] : 0;
        int found = 0;
        for (const POOL_ENTRY* bench_entry : bench) {
            const POOL_ENTRY& e = *bench_entry;
            const int16_t r = e.rating[p];
            // What the entry holds is asked before what only his record does.
            const bool qualifies = p == kDh || r >= 10 || r > starter_rating || (parent && r > 1) ||
                                   e.player->position == p ||
                                   (r >= 5 && p <= 9 && e.experienced_from_50(p));
            if (!qualifies)
                continue;
            double ratio = 0.0;
            bool has_ratio = false;
            if (starter) {
                // The values against the hand are the entry's copies, as
                // are the marks of whether his values are above 0.
                if (!parent && p == kDh && starter->offense_above_0()) {
                    const int16_t s = starter->offense(kind);
                    has_ratio = s != 0;
                    ratio = has_ratio ? double(e.offense(kind)) / s : 0.0;
                } else if (starter->overall_above_0()) {
                    const int16_t s = parent ? starter->talent : starter->overall(kind);
                    const int16_t o = parent ? e.talent : e.overall(kind);
                    has_ratio = s != 0;
                    ratio = has_ratio ? double(o) / s : 0.0;
                }
            }
            int16_t starts;
            if (has_ratio && ratio > 0) {
                if (!parent && r <= 25)
                    starts = 1;
                else if (twin[p].starter == e.id)
                    starts = 1;
                else if (found == 0 && ratio > 1)
                    starts = 2;
                else if (found == 0 && ratio > 0.99)
                    starts = 3;
                else if (found == 0 && ratio > 0.98)
                    starts = 4;
                else if (ratio > 0.96)
                    starts = 5;
                else if (ratio > 0.93)
                    starts = 6;
                else if (ratio > 0.91)
                    starts = 7;
                else if (ratio > 0.89)
                    starts = 10;
                else if (ratio > 0.88)
                    starts = 15;
                else if (ratio > 0.87)
                    starts = 20;
                else
                    starts = int16_t(found == 0 ? 1 : 0);
            } else {
                starts = int16_t(found == 0 ? 1 : 0);
            }
            entry.backups[found].player_id = e.id;
            entry.backups[found].starts = starts;
            entry.backups[found].second_value = 0;
            if (++found == 2)
                break;
        }
        if (found == 0) {
            const POOL_ENTRY* choice = nullptr;
            for (const POOL_ENTRY* e : bench)
                if (e->rating[p] > 1) {
                    choice = e;
                    break;
                }
            if (!choice && p != kDh)
                for (const POOL_ENTRY* e : bench)
                    if ((e->experienced_above_5(p) || e->rating[p] > 9) &&
                        (!choice || e->rating[p] > choice->rating[p]))
                        choice = e;
            if (choice) {
                entry.backups[0].player_id = choice->id;
                entry.backups[0].starts = 1;
            }
        }
        if (p <= 9 && starter_rating < 100) {
            const int32_t bar = round_to_int(0.7 * starter_rating);
            for (const POOL_ENTRY* e : bench)
                if (e->rating[p] > bar) {
                    entry.backups[2].player_id = e->id;
                    break;
                }
        }
    }

    auto offense = [&](const POOL_ENTRY& e) -> int32_t {
        return e.offense(kind);
    };
    // The pinch lists name the first of the bench in an order by a key,
    // highest first, then the lower id: the ids are distinct, so they are
    // the best few by that order whatever order the pool has, and only
    // those few are kept, best first, in one walk over the pool.
    auto list_best = [&](auto key, auto admits, DEPTH_CHART_BACKUP* backups) {
        int64_t ranks[TEAM_DEPTH_CHART_BACKUPS];
        int32_t ids[TEAM_DEPTH_CHART_BACKUPS];
        int count = 0;
        for (const POOL_ENTRY* bench_entry : bench) {
            const POOL_ENTRY& e = *bench_entry;
            if (!admits(e))
                continue;
            const int64_t rank = int64_t(key(e)) * (int64_t(1) << 32) + (int64_t(INT32_MAX) - e.id);
            if (count == TEAM_DEPTH_CHART_BACKUPS && rank <= ranks[count - 1])
                continue;
            int j = count < TEAM_DEPTH_CHART_BACKUPS ? count++ : count - 1;
            for (; j > 0 && ranks[j - 1] < rank; --j) {
                ranks[j] = ranks[j - 1];
                ids[j] = ids[j - 1];
            }
            ranks[j] = rank;
            ids[j] = e.id;
        }
        for (int i = 0; i < count; ++i)
            backups[i].player_id = ids[i];
    };
    list_best(offense, [](const POOL_ENTRY&) { return true; }, chart[kPinchHitters].backups);
    list_best([](const POOL_ENTRY& e) -> int32_t { return e.running; },
              [](const POOL_ENTRY& e) { return e.running >= 100; }, chart[kPinchRunners].backups);
    keep(true);
}

// ---- Uniform numbers --------------------------------------------------------------------

bool TEAM::is_uniform_number_free(int32_t number, const PLAYER* player) const
{
    for (int32_t id : rosters[ROSTER_ALL]) {
        const PLAYER* other = find_player(id);
        if (other && other != player && other->uniform_number == number)
            return false;
    }
    return true;
}

void TEAM::assign_free_uniform_number(PLAYER* player)
{
    if (!player)
        return;
    const int32_t own = player->uniform_number;
    if (own >= 100)
        return;
    // The numbers the others wear, in one walk over the roster: every
    // number asked below is then a bit, not another walk.
    uint64_t taken[4] = {};
    for (int32_t id : rosters[ROSTER_ALL]) {
        const PLAYER* other = find_player(id);
        if (other && other != player)
            taken[other->uniform_number >> 6] |= uint64_t(1) << (other->uniform_number & 63);
    }
    auto free = [&](int32_t number) { return !(taken[number >> 6] >> (number & 63) & 1u); };
    if (free(own))
        return;
    for (int32_t step = 1; step <= 99; ++step) {
        const int32_t number = (own + step - 1) % 99 + 1;
        if (free(number)) {
            player->uniform_number = uint8_t(number);
            return;
        }
    }
}
