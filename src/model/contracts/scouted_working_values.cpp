// The working copy of the players' values the general managers judge by.

#include "model/contracts/scouted_working_values.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/player/free_agency_day.h"
#include "model/player/kept_views.h"
#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "platform/number_texts.h"
#include "platform/prefetch.h"
#include "platform/ptrarray.h"

namespace {

// The current evaluation step (0: none open) and how deeply it is nested.
uint32_t step_serial = 0;
uint32_t open_step = 0;
int32_t step_depth = 0;

// The starter grades of the open step by player id: the step that
// priced each and the grade (current, potential).
struct STEP_GRADES {
    uint32_t step = 0;
    int8_t grade[2] = {-1, -1};
};
std::vector<STEP_GRADES> step_grades;

// The open steady-ratings step (0: none) and the last one opened.
uint32_t steady_serial = 0;
uint32_t open_steady = 0;

// The serial a pricing is kept for a day under: a fresh one for each pair
// of free-agency day and steady-ratings step seen open together, never 0
// (0: neither is open). The two kinds count apart, so a serial of one is
// never taken for the other's.
uint32_t keep_serial = 0;
uint32_t seen_day = 0;
uint32_t seen_steady = 0;

uint32_t open_keep_serial()
{
    const uint32_t day = open_free_agency_day_serial();
    if (day == 0 && open_steady == 0)
        return 0;
    if (day != seen_day || open_steady != seen_steady) {
        seen_day = day;
        seen_steady = open_steady;
        if (++keep_serial == 0)
            keep_serial = 1;
    }
    return keep_serial;
}

}  // namespace

int32_t team_viewer_id(const TEAM& team)
{
    return team.human_team ? team.manager : team.general_manager;
}

SCOUTED_VALUES_STEP::SCOUTED_VALUES_STEP()
{
    if (step_depth++ == 0) {
        if (++step_serial == 0)
            step_serial = 1;
        open_step = step_serial;
    }
}

SCOUTED_VALUES_STEP::~SCOUTED_VALUES_STEP()
{
    if (--step_depth == 0)
        open_step = 0;
}

uint32_t open_scouted_values_step()
{
    return open_step;
}

STEADY_RATINGS_STEP::STEADY_RATINGS_STEP()
{
    outermost = open_outermost_scope(steady_serial, open_steady);
}

STEADY_RATINGS_STEP::~STEADY_RATINGS_STEP()
{
    if (outermost)
        open_steady = 0;
}

uint32_t open_steady_leagues_serial()
{
    return open_keep_serial();
}

void renew_open_keep_scopes()
{
    renew_open_free_agency_day();
    renew_open_scope(steady_serial, open_steady);
    renew_open_scope(step_serial, open_step);
}

void update_scouted_values_for_player(int32_t staff_id, PLAYER* player)
{
    update_scouted_values_for_player(staff_id, player, DATABASE::get_main_league(current_database));
}

namespace {

// What besides his ratings a pricing kept for the day was priced from.
inline SCOUTED_MEMO_INPUTS memo_inputs_of(const PLAYER& player, const LEAGUE* main)
{
    SCOUTED_MEMO_INPUTS inputs;
    inputs.main = main;
    inputs.league_id = player.league_id;
    inputs.age = player.age;
    inputs.stats_value = player.values.stats_value;
    inputs.pitching_stats_value = player.values.pitching_stats_value;
    inputs.stats_mod = player.values.stats_mod;
    inputs.position = player.position;
    return inputs;
}

// While the clubs shop, or the managers make their daily moves, his ratings
// stand still: the same viewer's last pricing of the day (day: the open
// keep serial) serves while nothing else it read has changed. A stats part
// not yet worked out is worked out afresh from his lines, so only kept ones
// let the pricing be kept: a pitcher's blends read both, a batter's the
// total one. True when a kept pricing served; else keep_for_day tells
// whether a fresh one may be kept for the day. Most asks find a pricing of
// another day or viewer, so the inputs are read only for one of this day's.
inline bool kept_pricing_served(int32_t staff_id, PLAYER* player, const LEAGUE* main, uint32_t day,
                                bool& keep_for_day)
{
    if (open_step != 0 && player->scouted_memo_step == open_step && player->scouted_memo_viewer == staff_id) {
        player->scouted_values = player->scouted_memo;
        return true;
    }
    keep_for_day = day != 0 && player->stats_value_computed &&
                   (player->position != 1 || player->pitching_stats_value_computed);
    if (!keep_for_day)
        return false;
    if (player->scouted_memo_day == day && player->scouted_memo_viewer == staff_id &&
        player->scouted_memo_inputs == memo_inputs_of(*player, main)) {
        player->scouted_values = player->scouted_memo;
        if (open_step != 0)
            player->scouted_memo_step = open_step;
        return true;
    }
    return false;
}

// The pricing by the scout (none: nobody's preferences; judgement: his,
// view_judgement_of) when no pricing of the step or day serves, kept for
// the open step and, keep_for_day, for the day. His view kept from an
// earlier day serves while what it was priced from holds, as calc_values
// would serve it. In line in the list's walk, which asks it of every
// player the kept pricings do not serve.
//
// A view the kept views served is kept only for a player asked alone, and
// only within a step: the kept views serve it again as it is now whenever
// the step's or the day's pricing would. A list's walk finds nearly every
// player's pricing kept for another viewer or day, and keeping each of its
// served views cost more than the few later asks it served saved; a player
// asked alone is asked again within the step often enough that keeping his
// pays. A list's served view leaves his pricing kept before in place, and
// that serves only its own viewer's step or day. walk: as for
// starter_bar_leagues_hold.
[[gnu::always_inline]] inline void price_scouted_afresh(int32_t staff_id, COACH* scout, const VIEW_JUDGEMENT& judgement,
                                                        PLAYER* player, const LEAGUE* main,
                                                        PRICED_STARTER_BARS* bars, uint32_t day, bool keep_for_day,
                                                        bool keep_served, WALK_LEAGUE_FACTS* walk = nullptr)
{
    const bool served = price_view(*player, scout, judgement, player->scouted_values, main, bars, walk);
    if (served && (!keep_served || open_step == 0))
        return;
    // A view priced afresh leaves his league, age, position and own block
    // as they were: taken after it, they are what it read.
    if (keep_for_day)
        player->scouted_memo_inputs = memo_inputs_of(*player, main);
    else if (open_step == 0)
        return;
    player->scouted_memo = player->scouted_values;
    player->scouted_memo_step = open_step;
    player->scouted_memo_viewer = staff_id;
    player->scouted_memo_day = keep_for_day ? day : 0;
}

COACH* scout_of(int32_t staff_id)
{
    return staff_id > 0 && current_database ? current_database->get_coach(staff_id) : nullptr;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// A player's own and scouted blocks, side by side in his record.
constexpr size_t BOTH_BLOCKS_BEGIN = offsetof(PLAYER, values);
constexpr size_t BOTH_BLOCKS_END = offsetof(PLAYER, scouted_values) + sizeof(PLAYER_VALUES);
static_assert(span_holds(BOTH_BLOCKS_BEGIN, BOTH_BLOCKS_END, offsetof(PLAYER, scouted_values), sizeof(PLAYER_VALUES)));
#pragma GCC diagnostic pop

// Each player's own block copied into his scouted one (a null entry is
// passed over). An organisation's records lie spread over the heap: the two
// blocks of a player a few places ahead are asked for while this one is
// copied, as one fixed span (they lie side by side), and without a test of
// the list's end while the place ahead lies inside it.
void copy_own_values(void* const* players, int32_t count)
{
    constexpr int32_t AHEAD = 6;
    auto ask = [](const void* entry) {
        if (entry)
            prefetch_record_lines<BOTH_BLOCKS_BEGIN, BOTH_BLOCKS_END>(static_cast<const char*>(entry));
    };
    auto copy = [](void* entry) {
        if (auto* player = static_cast<PLAYER*>(entry))
            player->scouted_values = player->values;
    };
    for (int32_t k = 0; k < AHEAD && k < count; ++k)
        ask(players[k]);
    int32_t i = 0;
    for (; i + AHEAD < count; ++i) {
        ask(players[i + AHEAD]);
        copy(players[i]);
    }
    for (; i < count; ++i)
        copy(players[i]);
}

}  // namespace

void update_scouted_values_for_player(int32_t staff_id, PLAYER* player, const LEAGUE* main, PRICED_STARTER_BARS* bars)
{
    if (bars)
        bars->known = false;
    if (!player)
        return;
    const uint32_t day = open_keep_serial();
    bool keep_for_day = false;
    if (kept_pricing_served(staff_id, player, main, day, keep_for_day))
        return;
    COACH* const scout = scout_of(staff_id);
    price_scouted_afresh(staff_id, scout, view_judgement_of(scout), player, main, bars, day, keep_for_day, true);
}

namespace {

// How many players ahead of the pricing their records are asked for: the
// kept pricing's stamps and his id first, then what the pricing will read.
// The places of the kept views by id are a small table that stays cached,
// so the view is asked for without its place asked for first.
constexpr int32_t STAMPS_AHEAD = 6;
constexpr int32_t PRICING_AHEAD = 3;

// Where what the pricing reads lies in his record. The compiler lays a
// class with a base out in a fixed way, so the offsets are its constants.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Every pricing: his league, age and id; position, own and scouted blocks;
// the flags of his stats parts and the kept pricing's stamps. The kept
// pricing's block (and the inputs beside the stamps) is read only when it
// serves, which in a walk is seldom: its lines are not asked for.
constexpr size_t LEAGUE_AGE_BEGIN = offsetof(PLAYER, league_id);
constexpr size_t LEAGUE_AGE_END = offsetof(PLAYER, id) + sizeof(int32_t);
constexpr size_t BLOCKS_BEGIN = offsetof(PLAYER, position);
constexpr size_t BLOCKS_END = offsetof(PLAYER, scouted_values) + sizeof(PLAYER_VALUES);
constexpr size_t FLAGS_BEGIN = offsetof(PLAYER, stats_value_computed);
constexpr size_t FLAGS_END = offsetof(PLAYER, pitching_stats_value_computed) + 1;
constexpr size_t STAMPS_BEGIN = offsetof(PLAYER, scouted_memo_viewer);
constexpr size_t STAMPS_END = offsetof(PLAYER, scouted_memo_day) + sizeof(uint32_t);
// The flags lie in the stamps' line: one span asks for both, one line.
static_assert(FLAGS_BEGIN < STAMPS_BEGIN && FLAGS_END <= STAMPS_BEGIN && FLAGS_BEGIN / 64 == (STAMPS_END - 1) / 64);
// The stamps' look-ahead asks for his id and the kept pricing's viewer
// (records begin on a line): the lines of his league, age and id and of
// the flags and stamps are in by then, and the pricing's look-ahead does
// not ask for them again.
static_assert(LEAGUE_AGE_BEGIN / 64 == offsetof(PLAYER, id) / 64 && (LEAGUE_AGE_END - 1) / 64 == offsetof(PLAYER, id) / 64);
static_assert(FLAGS_BEGIN / 64 == STAMPS_BEGIN / 64);
// A pricing afresh besides: his build, his internal groups and his
// triples share.
constexpr size_t BUILD_BEGIN = offsetof(PLAYER, throws);
constexpr size_t BUILD_END = offsetof(PLAYER, height) + sizeof(int16_t);
constexpr size_t RATINGS_BEGIN = offsetof(PLAYER, internal_batting_ratings_overall);
constexpr size_t RATINGS_END = offsetof(PLAYER, internal_running_ratings) + sizeof(RUNNING_RATINGS);
constexpr size_t TRIPLES_BEGIN = offsetof(PLAYER, triples_share);
constexpr size_t TRIPLES_END = TRIPLES_BEGIN + sizeof(double);
// Each range holds all it stands for: a member moved out of it would be
// read without having been asked for.
#define PRICING_READ_IN(member, range) \
    static_assert(span_holds(range##_BEGIN, range##_END, offsetof(PLAYER, member), sizeof(PLAYER::member)))
PRICING_READ_IN(age, LEAGUE_AGE);
PRICING_READ_IN(values, BLOCKS);
PRICING_READ_IN(scouted_memo_step, STAMPS);
PRICING_READ_IN(internal_batting_ratings_vsl, RATINGS);
PRICING_READ_IN(internal_batting_ratings_vsr, RATINGS);
PRICING_READ_IN(internal_batting_ratings_talent, RATINGS);
PRICING_READ_IN(internal_pitching_ratings_overall, RATINGS);
PRICING_READ_IN(internal_pitching_ratings_vsl, RATINGS);
PRICING_READ_IN(internal_pitching_ratings_vsr, RATINGS);
PRICING_READ_IN(internal_pitching_ratings_talent, RATINGS);
PRICING_READ_IN(internal_pitching_ratings_pitches, RATINGS);
PRICING_READ_IN(internal_pitching_ratings_pitches_talent, RATINGS);
PRICING_READ_IN(internal_pitching_ratings_misc, RATINGS);
PRICING_READ_IN(internal_fielding_ratings, RATINGS);
#undef PRICING_READ_IN
#pragma GCC diagnostic pop

// What the pricing of a player reads of his record: a list of an
// organisation is some hundred records spread over the heap, a few dozen
// cache lines of each read, and the walk waits on memory far more than it
// computes. A kept view reads his ratings and the kept view, a pricing
// afresh all of these; the stamps' look-ahead has asked for the lines of
// his id and stamps before. All of them are asked for, without a look at his
// kept pricing first: a walk keeps no view the kept views serve, so nearly
// every player of it is served by them, and the look cost more than the
// few prefetches it saved. The lines are asked as fixed spans, one
// prefetch a line, and in the walk's loop: this runs for every player
// priced, and its call and return were a tenth of it.
[[gnu::always_inline]] inline void prefetch_pricing(const PLAYER* p, bool coached)
{
    const char* record = reinterpret_cast<const char*>(p);
    prefetch_record_lines<BLOCKS_BEGIN, BLOCKS_END>(record);
    prefetch_record_lines<BUILD_BEGIN, BUILD_END>(record);
    prefetch_record_lines<RATINGS_BEGIN, RATINGS_END>(record);
    prefetch_record_lines<TRIPLES_BEGIN, TRIPLES_END>(record);
    prefetch_kept_block(*p, coached);
}

// The pricing of a list laid out from players on; a null entry is passed
// over. keep_days: a pricing afresh is kept for the open day as well.
template <typename ENTRY>
void price_players(int32_t staff_id, ENTRY* const* players, int32_t count, bool keep_days)
{
    const LEAGUE* main = DATABASE::get_main_league(current_database);
    const uint32_t day = open_keep_serial();
    // Each look-ahead is asked of an entry (null: passed over) or of the
    // place k, which may lie past the end.
    auto stamps_of = [&](const ENTRY* entry) {
        if (const auto* p = static_cast<const PLAYER*>(entry)) {
            prefetch_member(p->scouted_memo_viewer);
            prefetch_member(p->id);
        }
    };
    auto stamps = [&](int32_t k) {
        if (k < count)
            stamps_of(players[k]);
    };
    COACH* const scout = scout_of(staff_id);
    const bool coached = scout != nullptr;
    const VIEW_JUDGEMENT judgement = view_judgement_of(scout);
    WALK_LEAGUE_FACTS leagues(main);
    auto pricing_of = [&](const ENTRY* entry) {
        if (entry)
            prefetch_pricing(static_cast<const PLAYER*>(entry), coached);
    };
    auto pricing = [&](int32_t k) {
        if (k < count)
            pricing_of(players[k]);
    };
    // In the loop, with the kept view's test it makes: that test serves
    // nearly every player, and a call for each took an eighth of the walk.
    auto price = [&](ENTRY* entry) __attribute__((always_inline)) {
        auto* player = static_cast<PLAYER*>(entry);
        if (!player)
            return;
        bool keep_for_day = false;
        if (!kept_pricing_served(staff_id, player, main, day, keep_for_day))
            price_scouted_afresh(staff_id, scout, judgement, player, main, nullptr, day, keep_for_day && keep_days,
                                 false, &leagues);
    };
    for (int32_t k = 0; k < STAMPS_AHEAD; ++k)
        stamps(k);
    for (int32_t k = 0; k < PRICING_AHEAD; ++k)
        pricing(k);
    // While the farthest look-ahead lies inside the list, so do the nearer
    // ones: an organisation's hundred players are asked ahead without a
    // test of the end, and only the last few with one.
    static_assert(STAMPS_AHEAD >= PRICING_AHEAD, "the stamps are asked farthest ahead");
    const int32_t unchecked_end = count > STAMPS_AHEAD ? count - STAMPS_AHEAD : 0;
    int32_t i = 0;
    for (; i < unchecked_end; ++i) {
        stamps_of(players[i + STAMPS_AHEAD]);
        pricing_of(players[i + PRICING_AHEAD]);
        price(players[i]);
    }
    for (; i < count; ++i) {
        stamps(i + STAMPS_AHEAD);
        pricing(i + PRICING_AHEAD);
        price(players[i]);
    }
}

}  // namespace

void update_scouted_values_for_players(int32_t staff_id, const PTRARRAY* list, TEAM* team)
{
    if (!list && team)
        list = &team->player_list;
    if (list)
        price_players(staff_id, list->data, list->count, true);
}

void update_scouted_values_for_players(int32_t staff_id, PLAYER* const* players, int32_t count, bool keep_days)
{
    price_players(staff_id, players, count, keep_days);
}

void update_scouted_ratings_for_players(int32_t evaluator_id, const PTRARRAY* list)
{
    if (!list)
        return;
    // Nobody's view is the truth: without an evaluator each player's own
    // block, which the daily player step prices afresh, is his working copy.
    if (!scout_of(evaluator_id)) {
        copy_own_values(list->data, list->count);
        return;
    }
    price_players(evaluator_id, list->data, list->count, true);
}

int32_t stats_position_code(PLAYER* player, int32_t league_id, const LEAGUE* main, const STARTER_BAR* talent_bar)
{
    if (open_step != 0 && player->stats_code_memo_step == open_step)
        return player->stats_code_memo;
    const int32_t code = player->update_current_stats_summary(league_id, main, talent_bar);
    if (open_step != 0) {
        player->stats_code_memo = code;
        player->stats_code_memo_step = open_step;
    }
    return code;
}

int32_t starter_grade_in_step(const PLAYER* player, int32_t league_id, bool potential, const LEAGUE* main,
                              const STARTER_BAR* bar)
{
    const auto grade_afresh = [&] {
        return bar ? player->grade_against_bar(*bar, potential)
                   : player->rate_as_starting_pitcher(league_id, potential, main);
    };
    if (open_step == 0 || player->id <= 0)
        return grade_afresh();
    if (size_t(player->id) >= step_grades.size())
        step_grades.resize(size_t(player->id) + 1);
    STEP_GRADES& memo = step_grades[size_t(player->id)];
    if (memo.step != open_step) {
        memo.step = open_step;
        memo.grade[0] = memo.grade[1] = -1;
    }
    int8_t& grade = memo.grade[potential ? 1 : 0];
    if (grade < 0)
        grade = int8_t(grade_afresh());
    return grade;
}
