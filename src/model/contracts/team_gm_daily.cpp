// The daily general-manager steps of a team: its players' satisfaction
// with their playing time (complaints, trade demands, extension requests,
// retirement announcements) and the free agency that contract clauses grant.
// The day's waiver claims and trimming have files of their own
// (waiver_decisions.cpp, organization_trimming.cpp).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/player_letters.h"
#include "model/mail/trade_news.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/roster_list_append.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"
#include "platform/address_hash.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/prefetch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The clause frees its holder this many days into the regular season.
constexpr int32_t CLAUSE_FREE_AGENCY_DAY = 30;

// Expectations (PLAYER::expectation) the satisfaction step weighs.
constexpr uint8_t EXPECTS_NOTHING = 1;
constexpr uint8_t EXPECTS_LINEUP = 2;
constexpr uint8_t EXPECTS_ROTATION = 3;
constexpr uint8_t EXPECTS_BULLPEN = 4;
constexpr uint8_t EXPECTS_CLOSER = 5;
constexpr uint8_t EXPECTS_BENCH = 6;
constexpr uint8_t EXPECTS_TOP_OF_ORDER = 7;
constexpr uint8_t EXPECTS_MIDDLE_OF_ORDER = 8;
constexpr uint8_t EXPECTS_MAJORS = 9;

// Morale event kinds.
constexpr int32_t MORALE_UNHAPPY_WITH_ROLE = 1;
constexpr int32_t MORALE_DEMANDS_TRADE = 2;
constexpr int32_t MORALE_ASKS_FOR_EXTENSION = 6;
constexpr int32_t MORALE_ON_TRADING_BLOCK = 27;

constexpr int32_t ROTATION_ROLE = 1;
constexpr int32_t CLOSER_ROLE = 6;
constexpr int32_t MAJORS_MORALE = 200;
constexpr int32_t HAPPY_MORALE = 70;
constexpr int32_t CONTENT_MORALE = 50;
constexpr int32_t DEMAND_MORALE = 60;
constexpr int32_t FURIOUS_MORALE = 20;
constexpr int32_t SETTLED_GAMES = 20;
constexpr int32_t STAR_TIER = 4;
constexpr int32_t RETIREMENT_AGE = 35;
// PLAYER::compute_morale keeps the role component within this.
constexpr int32_t ROLE_MORALE_LIMIT = 5000;

// How a player's playing time measures up: s, and whether it is what he
// wanted.
struct SATISFACTION {
    double s = 0.0;
    bool satisfied = false;
};

int32_t lineup_slot(const TEAM& team, int32_t kind, int32_t player_id)
{
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; ++i)
        if (team.lineups[kind][i].player_id == player_id)
            return i + 1;
    return 0;
}

SATISFACTION pitcher_satisfaction(uint8_t expectation, int32_t role)
{
    switch (expectation) {
    case EXPECTS_ROTATION:
        switch (role) {
        case 1: return {0.2, true};
        case 2: case 5: return {-0.15, false};
        case 6: return {-0.05, false};
        case 0: return {};
        default: return {-0.25, false};
        }
    case EXPECTS_CLOSER:
        switch (role) {
        case 6: return {0.2, true};
        case 1: return {0.1, false};
        case 0: return {};
        case 5: return {-0.15, false};
        default: return {-0.25, false};
        }
    case EXPECTS_BULLPEN:
        switch (role) {
        case 6: case 1: return {0.3, true};
        case 4: case 5: return {0.1, true};
        default: return {};
        }
    default:
        return {};
    }
}

// The base from the slot against right-handers (r) and the adjustment from
// the slot against left-handers (l), 0 meaning out of the lineup.
SATISFACTION hitter_satisfaction(uint8_t expectation, int32_t r, int32_t l)
{
    SATISFACTION x;
    // The adjustment of a low slot against left-handers: the whole of it
    // while he bats 7th or higher against right-handers, else only from 8th.
    const auto low_left = [&](double value) { return r <= 7 || l >= 8 ? value : 0.0; };
    switch (expectation) {
    case EXPECTS_MIDDLE_OF_ORDER:
        if (r == 0) x.s = -0.5;
        else if (r <= 2) x.s = -0.1;
        else if (l <= 5) x = {0.2, true};
        else if (r <= 5) x.s = 0.0;
        else if (r <= 7) x.s = -0.25;
        else x.s = -0.35;
        x.s += l == 0 ? -0.35 : l <= 2 ? -0.05 : l <= 5 ? 0.1 : low_left(-0.15);
        break;
    case EXPECTS_TOP_OF_ORDER:
        if (r == 0) x.s = -0.4;
        else if (r <= 2) x = {0.2, true};
        else if (l <= 5) x.s = 0.2;
        else if (r <= 5) x.s = 0.0;
        else if (r <= 7) x.s = -0.15;
        else x.s = -0.25;
        x.s += l == 0 ? -0.3 : l <= 5 ? 0.1 : low_left(-0.05 + (r > 7 ? -0.1 : 0.0));
        break;
    case EXPECTS_LINEUP:
        if (r == 0) x.s = -0.4;
        else if (r <= 2) x.s = 0.1;
        else x = {0.2, l >= 6};
        x.s += l == 0 ? -0.2 : l <= 2 ? 0.1 : l <= 5 ? 0.15 : 0.05;
        break;
    case EXPECTS_BENCH:
        if (r == 0) x = {0.2, true};
        else if (r <= 2) x.s = 0.3;
        else if (l <= 5) x.s = 0.5;
        else if (r <= 5) x.s = 0.0;
        else x.s = 0.2;
        x.s += l == 0 ? 0.0 : l <= 2 ? 0.2 : l <= 5 ? 0.4 : low_left(0.2);
        break;
    default:
        break;
    }
    return x;
}

// How much a loss of role morale weighs with him: half as much again for
// the least loyal, half for the most. Worked out only for a loss: most
// turns gain or keep their role morale.
double loyalty_weight(const PLAYER& p) { return 0.5 + (200.0 - p.personality_loyalty) / 200.0; }

// A player of a big-league club who expected only to reach the majors
// starts afresh.
void reset_for_majors(PLAYER* p)
{
    p->morale = MAJORS_MORALE;
    p->morale_player_performance = 0;
    p->morale_team_performance = 0;
    p->morale_team_transactions = 0;
    p->morale_player_role = 0;
    p->update_expected_role();
}

// "Put %n on the trading block." with his link for "%n".
std::string with_player_link(const char* text, const PLAYER& player)
{
    std::string line = text;
    line.replace(line.find("%n"), 2, player.get_html_link());
    return line;
}

void fire(int32_t event, LEAGUE* league, PLAYER* p, TEAM* team)
{
    trigger_storyline_event(event, current_database, league, p, DATA_OBJECT_PLAYER, team, DATA_OBJECT_TEAM);
}

// A veteran who no longer plays well enough wants to retire.
bool wants_to_retire(PLAYER* p, LEAGUE* league)
{
    const int32_t code = p->position == 1 ? std::clamp<int32_t>(p->role, 11, 13) : p->position;
    const int32_t reference = code >= 0 && code < LEAGUE_POSITION_CLASSES ? league->position_value_avg[code] : 0;
    const int32_t bar = int32_t(std::lround(0.8 * reference));
    if (p->values.overall_value >= bar)
        return false;
    const bool pitcher = p->position == 1;
    bool wants = league->meets_hall_of_fame_standards(p);
    if (!wants) {
        if (pitcher) {
            p->calc_pitching_stats(league->league_id, 0, 0, 1, -1);
            const double league_era = league->season_pitching ? league->season_pitching->era : 0.0;
            wants = p->pitching_totals.g <= 5 || p->pitching_totals.era - 2.0 > league_era;
        } else {
            p->calc_batting_stats(league->league_id, 0, 0, 1, -1);
            const double league_average = league->season_batting[0] ? league->season_batting[0]->avg : 0.0;
            wants = p->batting_totals.g <= 5 || p->batting_totals.avg + 0.055 < league_average;
        }
    }
    if (!wants && p->calc_season_performance(league->season_year, 0) < -5.0) {
        if (p->age >= 38 && random_1_to_n(6) == 1)
            wants = true;
        else if (p->age >= 42 && rand_coin_flip())
            wants = true;
    }
    if (!wants)
        return false;
    // Close to a milestone he plays on.
    if (pitcher) {
        p->calc_career_pitching_stats(league->league_id, 1, 0, 0);
        return p->pitching_totals.w < 285 || p->pitching_totals.w > 299;
    }
    p->calc_career_batting_stats(league->league_id, 1, 0, 0, 0);
    const int32_t hits = p->batting_totals.h;
    const int32_t home_runs = p->batting_totals.hr;
    return (home_runs < 470 || home_runs > 499) && (hits < 2850 || hits > 2999);
}

// The morale and its four components lie side by side in the record, in
// this order: the limits test reads the four components in one load, and
// the off-season drift all five.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, morale_player_performance) == offsetof(PLAYER, morale) + 2 &&
              offsetof(PLAYER, morale_team_performance) == offsetof(PLAYER, morale) + 4 &&
              offsetof(PLAYER, morale_team_transactions) == offsetof(PLAYER, morale) + 6 &&
              offsetof(PLAYER, morale_player_role) == offsetof(PLAYER, morale) + 8);
#pragma GCC diagnostic pop

// PLAYER::compute_morale leaves the components as they are (it clamps
// only those beyond these limits).
// Asked of every player of the team: one test of all four, as
// PLAYER::compute_morale makes it.
[[gnu::always_inline]] inline bool components_within_limits(const PLAYER& p)
{
#if defined(__SSE2__)
    // Player performance, team performance, transactions and role.
    uint64_t four;
    std::memcpy(&four, &p.morale_player_performance, sizeof four);
    const __m128i v = _mm_cvtsi64_si128(int64_t(four));
    const __m128i limits = _mm_setr_epi16(500, 500, 500, ROLE_MORALE_LIMIT, 0, 0, 0, 0);
    const __m128i beyond = _mm_or_si128(_mm_cmpgt_epi16(v, limits), _mm_cmplt_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), limits)));
    return _mm_movemask_epi8(beyond) == 0;
#else
    const auto within = [](int32_t v, int32_t limit) { return uint32_t(v + limit) <= uint32_t(2 * limit); };
    return within(p.morale_team_transactions, 500) & within(p.morale_team_performance, 500) &
           within(p.morale_player_performance, 500) & within(p.morale_player_role, ROLE_MORALE_LIMIT);
#endif
}

// The off-season drift toward rest: the morale and the role by 2 toward 0
// (toward_zero), the three others down by 2 from 12 and up by 2 from -2
// (drift_component). Gives all five as they would be after it, in the
// record's order (morale, player performance, team performance,
// transactions, role), and whether any moves.
bool drift_toward_rest(const PLAYER& p, int16_t (&now)[8])
{
#if defined(__SSE2__)
    uint64_t four;
    std::memcpy(&four, &p.morale, sizeof four);
    const __m128i v = _mm_insert_epi16(_mm_cvtsi64_si128(int64_t(four)), p.morale_player_role, 4);
    // Down by 2 above these, up by 2 below those; the unused lanes never move.
    const __m128i down = _mm_cmpgt_epi16(v, _mm_setr_epi16(1, 11, 11, 11, 1, INT16_MAX, INT16_MAX, INT16_MAX));
    const __m128i up = _mm_cmplt_epi16(v, _mm_setr_epi16(-1, -1, -1, -1, -1, INT16_MIN, INT16_MIN, INT16_MIN));
    if (_mm_movemask_epi8(_mm_or_si128(down, up)) == 0)
        return false;
    // A lane that moves down holds -1 in down, one that moves up -1 in up.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(now), _mm_add_epi16(v, _mm_slli_epi16(_mm_sub_epi16(down, up), 1)));
    return true;
#else
    const auto toward_zero = [](int16_t value) {
        return value >= 2 ? int16_t(value - 2) : value <= -2 ? int16_t(value + 2) : value;
    };
    const auto drift_component = [](int16_t value) {
        return value >= 12 ? int16_t(value - 2) : value <= -2 ? int16_t(value + 2) : value;
    };
    const int16_t was[5] = {p.morale, p.morale_player_performance, p.morale_team_performance,
                            p.morale_team_transactions, p.morale_player_role};
    now[0] = toward_zero(was[0]);
    now[1] = drift_component(was[1]);
    now[2] = drift_component(was[2]);
    now[3] = drift_component(was[3]);
    now[4] = toward_zero(was[4]);
    return !std::equal(was, was + 5, now);
#endif
}

// What the step knows of an active player's morale once his turn is over:
// his morale as it was before the step (nothing of his moved), the number
// his last reckoning gave (nothing moved since), or nothing.
constexpr int32_t MORALE_AS_BEFORE = -1;
constexpr int32_t MORALE_UNKNOWN = -2;
// Only the off-season's drift moved him: each of his morale, his role and
// three components by at most 2 toward rest, his morale reckoned by less
// than 0.82 in all. A morale above a line is at least a whole point above
// it, so the drift alone takes nobody across one.
constexpr int32_t MORALE_DRIFTED = -3;

// His morale before the step, reckoned by his turn before it first moves
// anything of his, unless others may have moved already (MORALE_UNKNOWN:
// the team's list holds it then, or nothing of his moved).
struct ACTIVE_PLAYER {
    PLAYER* p = nullptr;
    int32_t morale = MORALE_UNKNOWN;
    int32_t before = MORALE_UNKNOWN;
};

// A player of the team with his morale before the step (MORALE_UNKNOWN
// until it is asked: nothing of his has moved until then, or his turn
// holds it) and, once the step has looked, his turn among the active
// players (null: not active).
struct TEAM_PLAYER {
    PLAYER* p = nullptr;
    int32_t morale = MORALE_UNKNOWN;
    const ACTIVE_PLAYER* active = nullptr;
};

// How many players ahead of the morale reckoning their records are asked for.
constexpr size_t SATISFACTION_AHEAD = 4;

// The lines of a player's record the satisfaction step reads of him, by
// the kind of day and team: his morale and its components and the trading
// block always; in season his injuries, rehabilitation and loyalty too, his
// events (which a reckoning of his morale sums) and at a big-league club
// his position. Out of season a turn reads nothing more (nobody's morale is
// reckoned then unless his components are beyond their limits), and a
// farmhand's position is never read. The 60-day list is read only of a
// player off the active list, a few a season: not asked for. Each record
// is some eighty lines spread over the heap, and the step waits on these
// far more than it computes; a line asked for and never read only takes
// room from those that are. Most of these members share a line with
// another (the morale block, the trading block and the rehabilitation
// days lie in one): each line is asked once, not once a member. Inline: a
// call per player costs a third of the requests.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define PLAYER_SPAN(member) RECORD_SPAN_OF(PLAYER, member)
constexpr RECORD_SPAN SATISFACTION_OFF_SEASON_READS[] = {PLAYER_SPAN(morale), PLAYER_SPAN(morale_team_transactions),
                                                         PLAYER_SPAN(trade_status)};
constexpr RECORD_SPAN SATISFACTION_FARM_READS[] = {
    PLAYER_SPAN(morale),          PLAYER_SPAN(morale_team_transactions), PLAYER_SPAN(trade_status),
    PLAYER_SPAN(events),          PLAYER_SPAN(personality_loyalty),      PLAYER_SPAN(injury_is_injured),
    PLAYER_SPAN(rehab_days_left)};
constexpr RECORD_SPAN SATISFACTION_MAJOR_READS[] = {
    PLAYER_SPAN(morale),          PLAYER_SPAN(morale_team_transactions), PLAYER_SPAN(trade_status),
    PLAYER_SPAN(events),          PLAYER_SPAN(personality_loyalty),      PLAYER_SPAN(injury_is_injured),
    PLAYER_SPAN(rehab_days_left), PLAYER_SPAN(position)};
#undef PLAYER_SPAN
#pragma GCC diagnostic pop

template <bool IN_SEASON, bool MAJOR_TEAM>
[[gnu::always_inline]] inline void prefetch_satisfaction_reads(const PLAYER& p)
{
    if constexpr (!IN_SEASON)
        prefetch_record_spans<SATISFACTION_OFF_SEASON_READS>(&p);
    else if constexpr (!MAJOR_TEAM)
        prefetch_record_spans<SATISFACTION_FARM_READS>(&p);
    else
        prefetch_record_spans<SATISFACTION_MAJOR_READS>(&p);
}

// The active players by address, asked once for every player of the team:
// an open-addressed table of their turns, with room for twice an active
// roster. A player listed twice had two turns, so what the step knows of
// him may be out of date: his first turn answers, knowing nothing. A list
// too long for the table is looked over instead, and nothing is known of
// its players.
class ACTIVE_INDEX {
public:
    explicit ACTIVE_INDEX(std::vector<ACTIVE_PLAYER>& turns) : active(turns)
    {
        if (active.size() > SLOTS / 2) {
            for (ACTIVE_PLAYER& a : active)
                a.morale = MORALE_UNKNOWN;
            return;
        }
        bits = 4;
        while ((size_t(1) << bits) < 2 * active.size())
            ++bits;
        std::fill_n(table.begin(), size_t(1) << bits, int16_t(-1));
        for (size_t i = 0; i < active.size(); ++i) {
            size_t at = slot_of(active[i].p);
            while (table[at] >= 0 && active[size_t(table[at])].p != active[i].p)
                at = (at + 1) & mask();
            if (table[at] >= 0)
                active[size_t(table[at])].morale = active[i].morale = MORALE_UNKNOWN;
            else
                table[at] = int16_t(i);
        }
    }

    const ACTIVE_PLAYER* find(const PLAYER* p) const
    {
        if (bits == 0) {
            for (const ACTIVE_PLAYER& a : active)
                if (a.p == p)
                    return &a;
            return nullptr;
        }
        for (size_t at = slot_of(p);; at = (at + 1) & mask()) {
            if (table[at] < 0)
                return nullptr;
            if (active[size_t(table[at])].p == p)
                return &active[size_t(table[at])];
        }
    }

private:
    static constexpr size_t SLOTS = 2 * TEAM_ROSTER_SLOTS + 112;  // 512
    size_t mask() const { return (size_t(1) << bits) - 1; }
    size_t slot_of(const PLAYER* p) const
    {
        return address_hash(p, bits);
    }

    std::vector<ACTIVE_PLAYER>& active;
    std::array<int16_t, SLOTS> table;
    int32_t bits = 0;  // 0: no table
};

}  // namespace

void TEAM::process_player_satisfaction()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!world || !league || !world->settings.morale_system)
        return;
    const bool major_team = parent_team_id == 0;
    // The morale before the step serves only the close's storyline of a
    // falling morale. With the storylines off a trigger starts nothing
    // (trigger_storyline_event returns before anything else), and nothing
    // the step does turns them on, so it is never reckoned.
    const bool tells_falls = database->storylines_enabled && database->storyline_engine != nullptr;
    HUMAN_MANAGER* human = human_team && human_id ? database->get_human_manager(human_id) : nullptr;

    // Room kept from team to team: nothing the step calls comes back to it.
    // The team's list has at most one player a slot, so his place is
    // written straight into room for all of them. The list's players are
    // read from the places of the table it names, kept from its last
    // drawing.
    static std::array<TEAM_PLAYER, TEAM_ROSTER_SLOTS> before_room;
    size_t players = 0;
    const KEPT_ROSTER_PLACES& places = *roster_places_of(*this);
    void* const* const entries = database->players.data;
    const auto player_at = [&](size_t i) { return static_cast<PLAYER*>(entries[places.places[i]]); };
    // The step is the first of the day to read these records: the lines it
    // reads of a player a few places ahead are asked for while this one's
    // components are limited, in the same order as a reckoning of everyone's
    // morale would limit them, in the one walk that writes each into the
    // room. His morale before the step is reckoned only when it is asked:
    // most farmhands' and injured players' turns leave them as they were,
    // and theirs is then never asked.
    const bool in_season =
        league->league_state == LEAGUE_STATE_REGULAR_SEASON || league->league_state == LEAGUE_STATE_PLAYOFFS;
    const auto take_limited = [&](size_t i) {
        PLAYER* p = player_at(i);
        if (!p)
            return;
        before_room[players++] = {p, MORALE_UNKNOWN, nullptr};
        if (!components_within_limits(*p))
            p->compute_morale();
    };
    const auto limit_asking = [&]<bool IN_SEASON, bool MAJOR_TEAM>() {
        walk_asking_ahead<SATISFACTION_AHEAD>(
            size_t(std::max(places.count, 0)),
            [&](size_t i) {
                if (const PLAYER* p = player_at(i))
                    prefetch_satisfaction_reads<IN_SEASON, MAJOR_TEAM>(*p);
            },
            take_limited);
    };
    if (!in_season)
        limit_asking.template operator()<false, false>();
    else if (major_team)
        limit_asking.template operator()<true, true>();
    else
        limit_asking.template operator()<true, false>();
    const std::span<TEAM_PLAYER> before(before_room.data(), players);
    // The limits stand from here on. A morale before the step is asked only
    // of a player nothing has moved since, or as an answer left unused (his
    // turn holds his): the reckoning that writes nothing gives it, and
    // limits nobody earlier than the step would.
    const auto morale_before = [](const PLAYER* p) { return static_cast<const PLAYER*>(p)->compute_morale(); };

    // Drawn from the same kept places as the team's list, the active list
    // is that list player by player.
    const bool drawn_alike = build_active_list_alike_whole_list(*this);
    static std::vector<ACTIVE_PLAYER> active;
    active.resize(size_t(std::max(player_list.count, 0)));
    void* const* const active_listed = player_list.data;
#pragma GCC unroll 4
    for (size_t i = 0; i < active.size(); ++i)
        active[i] = {static_cast<PLAYER*>(active_listed[i]), MORALE_UNKNOWN, MORALE_UNKNOWN};
    // The morale of the players after the step is the morale the step knows
    // of them while nothing has acted beyond a player's own numbers: a
    // letter, a news line or a storyline may move anyone's.
    bool others_may_have_moved = false;
    // Before anything may move anyone, every morale before the step not yet
    // asked is asked: those players are still as they were. A turn that
    // moved its player already holds his.
    const auto others_may_move = [&]() {
        if (others_may_have_moved)
            return;
        if (tells_falls)
            for (TEAM_PLAYER& t : before)
                if (t.morale == MORALE_UNKNOWN)
                    t.morale = morale_before(t.p);
        others_may_have_moved = true;
    };
    int32_t dh = -1;  // whether the team's lineups are the DH ones, once asked
    // Whether a turn moved its player and ended without reckoning his
    // morale, which would have limited what it moved.
    bool moved_unreckoned = false;

    // His morale before the step, held by his turn just before the turn
    // first moves anything of his; a turn that leaves him as he was holds
    // none.
    const auto hold_before = [&](ACTIVE_PLAYER& a) {
        if (tells_falls && a.before == MORALE_UNKNOWN && !others_may_have_moved)
            a.before = morale_before(a.p);
    };

    for (ACTIVE_PLAYER& a : active) {
        PLAYER* p = a.p;
        bool moved = false;
        if (p->trade_status == ON_TRADING_BLOCK) {
            hold_before(a);
            p->add_morale_event(MORALE_ON_TRADING_BLOCK);
            moved = true;
        }
        // Out of season the components drift toward rest; once there, the
        // drift leaves him as he was.
        bool drifted = false;
        if (!in_season) {
            int16_t now[8];
            drifted = drift_toward_rest(*p, now);
            if (drifted) {
                hold_before(a);
                // All five written back in one go: they lie side by side in
                // the record in the drift's order.
                std::memcpy(&p->morale, now, 5 * sizeof now[0]);
            }
        }
        if (major_team && p->expectation == EXPECTS_MAJORS) {
            hold_before(a);
            reset_for_majors(p);
            moved = true;
        }
        if (!in_season || p->injury_is_injured || p->rehab_days_left > 0) {
            if (!moved)
                a.morale = drifted ? MORALE_DRIFTED : MORALE_AS_BEFORE;
            else
                moved_unreckoned = true;
            continue;
        }

        SATISFACTION x;
        if (!major_team)
            x.s = p->expectation == EXPECTS_MAJORS ? -0.25 : 0.0;
        else if (p->position == 1)
            x = pitcher_satisfaction(p->expectation, get_pitching_role(p->id));
        else {
            if (dh < 0 || others_may_have_moved)
                dh = uses_dh() ? 1 : 0;
            x = hitter_satisfaction(p->expectation, lineup_slot(*this, dh ? 2 : 0, p->id),
                                    lineup_slot(*this, dh ? 3 : 1, p->id));
        }
        if (p->is_hot) {
            hold_before(a);
            p->morale_player_performance = int16_t(p->morale_player_performance + 10);
        } else if (p->is_cold) {
            hold_before(a);
            p->morale_player_performance = int16_t(p->morale_player_performance - 10);
        }
        // A farmhand whose role neither pleases nor hurts him and whose form
        // is neither hot nor cold is as he was before the step: his morale
        // moves no line and asks for nothing. Only components within their
        // limits are sure to be left as they are by a reckoning.
        if (!major_team && !moved && x.s == 0.0 && !x.satisfied && !p->is_hot && !p->is_cold &&
            components_within_limits(*p)) {
            a.morale = MORALE_AS_BEFORE;
            continue;
        }

        hold_before(a);
        // His morale before the change is asked only by a gain or a role he
        // is satisfied with. Otherwise the reckoning after the change limits
        // the components just as this one would have: only the role moves
        // in between, and a role within its limits takes the change whole.
        int32_t morale = 0;
        if (x.s > 0.0 || x.satisfied || p->morale_player_role < -ROLE_MORALE_LIMIT ||
            p->morale_player_role > ROLE_MORALE_LIMIT)
            morale = p->compute_morale();
        if (x.s > 0.0) {
            if (morale >= CONTENT_MORALE && x.satisfied)
                x.s -= 0.2;
            if (x.s > 0.0 && morale >= HAPPY_MORALE)
                x.s = 0.0;
        }
        // Rounded in line as std::lround rounds: most turns of the season's
        // active players move their role morale.
        if ((x.satisfied || (x.s > 0.0 && morale < HAPPY_MORALE)) && p->morale_player_role < 0)
            p->morale_player_role = int16_t(round_half_away(0.9 * p->morale_player_role));
        if (x.s != 0.0)
            p->morale_player_role =
                int16_t(p->morale_player_role + round_half_away(100.0 * x.s * (x.s < 0.0 ? loyalty_weight(*p) : 1.0)));

        morale = p->compute_morale();
        a.morale = morale;
        // His service time is asked before his loyalty: the loyalty walks
        // his season lines, reads nothing else and writes nothing, and most
        // players the test reaches have too little service to ask a trade.
        if (morale < DEMAND_MORALE && x.s < -0.1 && standing.g > SETTLED_GAMES && standing.pct < 0.55 &&
            p->mlb_service_years > 5 && p->calc_team_loyalty(team_id) < 80) {
            if (league->use_historical_transactions)
                continue;
            const int32_t d = random_1_to_n(2000);
            if (d >= 200 - std::lround(2.0 * morale) || !league->rules_trading)
                continue;
            if (morale < FURIOUS_MORALE && !p->has_recent_morale_event(MORALE_DEMANDS_TRADE)) {
                if (random_1_to_n(3) == 1) {
                    others_may_move();
                    if (human) {
                        compose_role_complaint(p, human, true);
                        rand_coin_flip();
                    } else if (rand_coin_flip()) {
                        p->trade_status = ON_TRADING_BLOCK;
                        add_news_line(with_player_link("Put %n on the trading block.", *p).c_str(), true);
                    }
                    p->add_morale_event(MORALE_DEMANDS_TRADE);
                    if (p->get_ability_tier() >= STAR_TIER)
                        send_trade_demand_news(p, this);
                }
            } else if (morale >= FURIOUS_MORALE && !p->has_recent_morale_event(MORALE_UNHAPPY_WITH_ROLE)) {
                others_may_move();
                if (human)
                    compose_role_complaint(p, human, false);
                p->add_morale_event(MORALE_UNHAPPY_WITH_ROLE);
                if (p->get_ability_tier() >= STAR_TIER)
                    fire(TRIGGER_PLAYER_UNHAPPY_WITH_ROLE, league, p, this);
            }
            continue;
        }

        if (major_team && !p->retirement_announced && morale > HAPPY_MORALE) {
            if (random_1_to_n(10) == 1 && x.s >= 0.0 && human && standing.g > SETTLED_GAMES &&
                league->league_state == LEAGUE_STATE_REGULAR_SEASON && p->contract.is_major &&
                p->contract.current_year + 1 == p->contract.years && p->contract_extension.years == 0 &&
                league->rules_financials && !p->wants_to_test_free_agency(team_id) &&
                league->is_free_agent_eligible(p) && !p->refuses_team(team_id) &&
                !p->has_recent_morale_event(MORALE_ASKS_FOR_EXTENSION) && !p->find_open_extension_offer(team_id) &&
                p->best_contract_offer_id == 0) {
                others_may_move();
                compose_extension_wish(p, human);
                p->add_morale_event(MORALE_ASKS_FOR_EXTENSION);
                fire(TRIGGER_PLAYER_ASKS_FOR_EXTENSION, league, p, this);
            }
            continue;
        }

        if (major_team && !p->retirement_announced && p->age > RETIREMENT_AGE && p->contract_extension.years == 0 &&
            p->get_contract_years_left() <= 1 && !league->retire_by_history && wants_to_retire(p, league) &&
            random_1_to_n(5000) < 10) {
            others_may_move();
            p->retirement_announced = 1;
            if (human)
                compose_retirement_notice(p, human);
            compose_retirement_news(p, this, league);
            fire(TRIGGER_PLAYER_ANNOUNCES_RETIREMENT, league, p, this);
        }
    }

    // With the storylines off, all the close below leaves is its reckonings
    // of morale after the step, which limit the components. A player it
    // passes over has his within their limits: the first walk limited
    // everyone, and it passes over only those nothing has moved since, or
    // whose turn ended by a reckoning. So limiting every player whose
    // components are beyond them leaves the same. Only a role morale lost, a
    // turn that moved without a reckoning or what may have moved others can
    // take anyone beyond them.
    const auto limit_without_close = [&](bool role_lost) {
        if (role_lost || moved_unreckoned || others_may_have_moved)
            for (const TEAM_PLAYER& t : before)
                if (!components_within_limits(*t.p))
                    t.p->compute_morale();
    };
    // Then the turns found below serve only to tell who loses role morale,
    // and a team whose list is its active list, player by player, has
    // nobody off it.
    if (!tells_falls && before.size() == active.size() &&
        (drawn_alike || std::equal(before.begin(), before.end(), active.begin(),
                                   [](const TEAM_PLAYER& t, const ACTIVE_PLAYER& a) { return t.p == a.p; }))) {
        limit_without_close(false);
        return;
    }
    const ACTIVE_INDEX active_index(active);
    // The disabled list holds both kinds; only the 60-day kind is spared.
    const auto loses_role_morale = [](const PLAYER* p) {
        return !p->is_on_dl60 && p->expectation != EXPECTS_NOTHING;
    };
    // Every morale before the step of a player who loses role morale is
    // asked before anyone loses it: a player listed twice loses it twice.
    bool any_loses = false;
    for (TEAM_PLAYER& t : before) {
        t.active = active_index.find(t.p);
        if (!t.active && loses_role_morale(t.p)) {
            if (tells_falls && t.morale == MORALE_UNKNOWN)
                t.morale = morale_before(t.p);
            any_loses = true;
        }
    }
    if (any_loses)
        for (const TEAM_PLAYER& t : before) {
            PLAYER* p = t.p;
            if (!t.active && loses_role_morale(p)) {
                p->morale_player_role = int16_t(p->morale_player_role - std::lround(50.0 * loyalty_weight(*p)));
            }
        }
    if (!tells_falls) {
        limit_without_close(any_loses);
        return;
    }
    for (TEAM_PLAYER& t : before) {
        PLAYER* p = t.p;
        int32_t after = MORALE_UNKNOWN;
        if (!others_may_have_moved) {
            // As he was before the step, or drifted by less than a point: his
            // morale crosses no line.
            if (t.active ? t.active->morale == MORALE_AS_BEFORE || t.active->morale == MORALE_DRIFTED
                         : !loses_role_morale(p))
                continue;
            if (t.active)
                after = t.active->morale;
        }
        if (t.active && t.active->before != MORALE_UNKNOWN)
            t.morale = t.active->before;
        else if (t.morale == MORALE_UNKNOWN)
            t.morale = morale_before(p);
        const int32_t morale = t.morale;
        if (after == MORALE_UNKNOWN)
            after = p->compute_morale();
        // An unchanged morale crosses no line.
        if (after == morale)
            continue;
        if (const int32_t event = morale_fall_trigger(morale, after)) {
            others_may_move();
            trigger_storyline_event(event, database, league, this, DATA_OBJECT_TEAM, p, DATA_OBJECT_PLAYER);
        }
    }
}

bool TEAM::grant_contract_clause_free_agency()
{
    if (parent_team_id != 0 || current_database == nullptr || current_database->world == nullptr)
        return false;
    DATABASE* database = current_database;
    const LEAGUE* league = database->get_league(league_id);
    if (league == nullptr || !league->rules_financials || league->league_state != LEAGUE_STATE_REGULAR_SEASON)
        return false;
    if (database->world->current_date.days_since(league->start_date) != CLAUSE_FREE_AGENCY_DAY)
        return false;

    build_organization_list();
    std::vector<PLAYER*> freed;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (p && !p->contract.is_major && p->contract.major_league_option)
            freed.push_back(p);
    }
    const std::string organization = get_html_link(false);
    for (PLAYER* p : freed) {
        const std::string label = std::string(player_position_text(*p)) + " " + p->get_html_link();
        if (TEAM* current = database->get_team(p->team_id)) {
            const std::string line = "Lost " + label + ", he was granted free agency because of a contract clause.\n";
            current->daily_texts[0].append(line.c_str());
        }
        p->remove_from_team(this, true, true);
        p->fa_compensation_class = 0;
        p->offered_arbitration = 0;
        add_transaction_line(("Granted " + label + " free agency because of a contract clause.\n").c_str(), false,
                             true);
        p->clear_strategy_overrides();
        p->add_history_line(("Was granted free agency by the " + organization + " organization.").c_str(),
                            HISTORY_GENERAL);
    }
    return !freed.empty();
}
