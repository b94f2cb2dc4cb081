/*
 * Keeps a batter's season line: the raw counters, the counts and rates worked out from them, the
 * stored form and the comparison with the league. The adding methods share one order: sum the
 * counters, then derive_counts for singles, total bases and extra-base hits, then derive_rates,
 * which reads those results. A rate without a usable divisor keeps its old value instead of
 * becoming zero. Leagues are looked up through the current database, and a missing database, world
 * or league is tolerated. BATTING_RUN_COUNTS is a smaller sum that works out three rates on
 * request and stores none.
 */
#include "model/player/batting_stats.h"

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/rates.h"
#include "model/player/stat_fields.h"
#include "model/player/stat_helpers.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"

using namespace stat_helpers;

namespace {

WORLD* current_world_of_database()
{
    return current_database ? current_database->world : nullptr;
}

// Null when there is no database, no world or no such league; callers test for it.
LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = current_world_of_database();
    return world ? world->get_league(league_id) : nullptr;
}

// A line of an unknown league is counted in the world's first league.
void settle_league(int32_t& league_id)
{
    WORLD* world = current_world_of_database();
    if (!world || world->get_league(league_id) || world->leagues.count < 1)
        return;
    // Changes the caller's id in place. With no world, no leagues or an empty first entry the id
    // stays as it was.
    if (const LEAGUE* first = static_cast<const LEAGUE*>(world->leagues.get(0)))
        league_id = first->league_id;
}

// h already counts each hit once, so a double adds one more base, a triple two and a home run
// three. One hit of each kind gives 4 + 1 + 2 + 3 = 10.
int32_t total_bases(int32_t h, int32_t d, int32_t t, int32_t hr)
{
    // Summed in 64 bits, so the total cannot overflow before wrap() brings it back to the
    // counter's width.
    return wrap(int64_t(h) + d + 2 * int64_t(t) + 3 * int64_t(hr));
}

bool has_on_base_chances(double ab, double bb, double hp, double sf) { return ab + bb + hp + sf > 0; }

// Divides without a check: callers ask has_on_base_chances() first.
double on_base(double ab, double h, double bb, double hp, double sf) { return (h + bb + hp) / (ab + bb + hp + sf); }

// With 10 hits, of which 3 doubles, 1 triple and 2 home runs: 4 singles, 21 total bases, 6
// extra-base hits. Must run after the counters change and before derive_rates, which reads s and
// tb.
void derive_counts(BATTING_STATS& x)
{
    x.s = wrap(int64_t(x.h) - x.hr - x.t - x.d);
    x.tb = total_bases(x.h, x.d, x.t, x.hr);
    x.ebh = wrap(int64_t(x.t) + x.d + x.hr);
}

// The rates from the counters as they stand. A rate whose divisor is 0
// keeps its value.
void derive_rates(BATTING_STATS& x, bool with_sbp)
{
    // Copied to double so that the divisions below are not integer divisions.
    const double ab = x.ab, h = x.h, tb = x.tb, bb = x.bb, ibb = x.ibb, hp = x.hp;
    const double sh = x.sh, sf = x.sf, sb = x.sb, cs = x.cs, gdp = x.gdp;
    if (x.ab > 0) {
        x.avg = h / ab;
        x.slg = tb / ab;
        x.rc = (tb + 0.26 * (bb + hp - ibb) + 0.52 * (sh + sf + sb)) * (h + bb + hp - cs - gdp) /
               (ab + bb + hp + sh + sb);
        // Outs the batter used up, including those made on the bases and by sacrifices; rc27
        // spreads the runs created over the 27 outs of a nine-inning game.
        const double outs = ab - h + cs + gdp + sh + sf;
        if (outs > 0)
            x.rc27 = x.rc / outs * 27;
        if (x.pa > 0)
            x.woba = (0.72 * (bb - ibb) + 0.75 * hp + 0.90 * x.s + 1.24 * x.d + 1.56 * x.t +
                      1.95 * x.hr) /
                     x.pa;
    }
    // Has its own test because it does not need an at-bat: two walks and nothing else give an obp
    // of 1 while avg and slg stay as they were.
    if (has_on_base_chances(ab, bb, hp, sf))
        x.obp = on_base(ab, h, bb, hp, sf);
    // Come last because they combine the rates just set, or the old values of those that were
    // skipped.
    x.iso = x.slg - x.avg;
    x.ops = x.slg + x.obp;
    if (with_sbp && sb + cs > 0)
        x.sbp = sb / (sb + cs) * 100;
}

// Season highs of doubles: taken as they are, or only from a line with
// enough plate appearances.
constexpr double BATTING_STATS::* PLAIN_HIGHS[] = {
    &BATTING_STATS::war, &BATTING_STATS::vorp, &BATTING_STATS::rc, &BATTING_STATS::ws,
    &BATTING_STATS::ops_plus,
};
constexpr double BATTING_STATS::* QUALIFIED_HIGHS[] = {
    &BATTING_STATS::avg, &BATTING_STATS::obp, &BATTING_STATS::slg, &BATTING_STATS::rc27,
    &BATTING_STATS::iso, &BATTING_STATS::woba, &BATTING_STATS::ops, &BATTING_STATS::sbp,
};

}  // namespace

// ---- The stored form

bool BATTING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    // The order and width of the fields are the format and must match put_to_data_device one for
    // one. Reading stops at the first failure, and the fields read up to then have already been
    // overwritten.
    if (!(get16(device, &year) && get32(device, &team_id) && get32(device, &game_id) &&
          get32(device, &league_id) && get8(device, &level_id) && get8(device, &split_id)))
        return false;
    if (!(get32(device, &ab) && get32(device, &h) && get32(device, &k) && get32(device, &pa) &&
          get32(device, &pitches_seen) && get32(device, &g) && get32(device, &gs) &&
          get32(device, &d) && get32(device, &t) && get32(device, &hr) && get32(device, &r) &&
          get32(device, &rbi) && get32(device, &sb) && get32(device, &cs) && get32(device, &bb) &&
          get32(device, &ibb) && get32(device, &gdp) && get32(device, &sh) && get32(device, &sf) &&
          get32(device, &hp) && get32(device, &ci)))
        return false;
    // war and ops_plus are not part of the stored form, so a read leaves them as they were.
    if (!(get_double(device, &avg) && get_double(device, &obp) && get_double(device, &slg) &&
          get_double(device, &rc) && get_double(device, &rc27) && get_double(device, &iso) &&
          get_double(device, &woba) && get_double(device, &ops) && get_double(device, &sbp) &&
          get_double(device, &ws) && get_double(device, &vorp)))
        return false;
    // Not stored either, so it is rebuilt from the counters just read.
    ebh = wrap(int64_t(d) + t + hr);
    // Old lines did not count plate appearances; unlike the compact line,
    // catcher's interference is not counted back in.
    if (pa == 0)
        pa = wrap(int64_t(ab) + bb + hp + sh + sf);
    return true;
}

bool BATTING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    // Any change here needs the same change in get_from_data_device. A failed write stops the
    // chain, with the earlier fields already written.
    return put16(device, year) && put32(device, team_id) && put32(device, game_id) &&
           put32(device, league_id) && put8(device, level_id) && put8(device, split_id) &&
           put32(device, ab) && put32(device, h) && put32(device, k) && put32(device, pa) &&
           put32(device, pitches_seen) && put32(device, g) && put32(device, gs) &&
           put32(device, d) && put32(device, t) && put32(device, hr) && put32(device, r) &&
           put32(device, rbi) && put32(device, sb) && put32(device, cs) && put32(device, bb) &&
           put32(device, ibb) && put32(device, gdp) && put32(device, sh) && put32(device, sf) &&
           put32(device, hp) && put32(device, ci) &&
           put_double(device, avg) && put_double(device, obp) && put_double(device, slg) &&
           put_double(device, rc) && put_double(device, rc27) && put_double(device, iso) &&
           put_double(device, woba) && put_double(device, ops) && put_double(device, sbp) &&
           put_double(device, ws) && put_double(device, vorp);
}

// ---- Filling a line

void BATTING_STATS::clear()
{
    // Every season total starts here: the walk unrolls into one store a field.
    stat_fields::clear(*this);
    // The text owns a buffer of its own, which is released separately from the numeric fields.
    historical_team_id.free_buffer();
}

BATTING_STATS& BATTING_STATS::add_game_stats(const BASIC_BATTING_STATS& line)
{
    add_game_counts(line);
    derive_added_rates();
    return *this;
}

// Kept apart from add_game_counts so that a caller summing many lines can derive the rates once,
// after the last one.
void BATTING_STATS::derive_added_rates()
{
    derive_rates(*this, true);
}

// Leaves the rates stale; derive_added_rates has to follow before they are read.
BATTING_STATS& BATTING_STATS::add_game_counts(const BASIC_BATTING_STATS& line)
{
    stat_fields::take_identity(*this, line);
    stat_fields::add_counters(*this, line);
    derive_counts(*this);
    copy_text(historical_team_id, line.historical_team_id);
    return *this;
}

BATTING_STATS& BATTING_STATS::add_stats(const BATTING_STATS& line)
{
    stat_fields::take_identity(*this, line);
    // ops_plus cannot be rebuilt from the counters, so it is averaged by plate appearances: 100 at
    // 120 joined to 300 at 80 gives (12000 + 24000) / 400 = 90. This must come before
    // add_counters, while pa still holds the old total.
    if (line.pa > 0) {
        const double weight = double(line.pa) + pa;
        if (weight != 0)
            ops_plus = (line.pa * line.ops_plus + pa * ops_plus) / weight;
    }
    stat_fields::add_counters(*this, line);
    derive_counts(*this);
    copy_text(historical_team_id, line.historical_team_id);
    derive_rates(*this, true);
    return *this;
}

BATTING_STATS& BATTING_STATS::add_plate_appearance(const SHORT_BATTING_STATS& record)
{
    add_to(sb, record.sb);
    add_to(cs, record.cs);
    add_to(r, record.r);
    add_to(rbi, record.rbi);
    // Counted whatever the result, even for a code the switch does not know.
    add_to(pa, 1);
    const bool sac = record.sac != 0;
    switch (record.result) {
    case PA_RESULT_STRIKEOUT:
        if (!sac) {
            add_to(ab, 1);
            add_to(k, 1);
        }
        break;
    case PA_RESULT_WALK:
        add_to(bb, 1);
        break;
    case PA_RESULT_OUT:
        if (!sac)
            add_to(ab, 1);
        break;
    case PA_RESULT_OUT_BUNT:
        // A sacrifice bunt goes to sh and costs no at-bat; any other bunt out is an at-bat. Fly
        // outs below choose between sf and ab in the same way.
        add_to(sac ? sh : ab, 1);
        break;
    case PA_RESULT_OUT_FLY:
        add_to(sac ? sf : ab, 1);
        break;
    case PA_RESULT_SINGLE:
    case PA_RESULT_DOUBLE:
    case PA_RESULT_TRIPLE:
    case PA_RESULT_HOME_RUN:
        add_to(ab, 1);
        add_to(h, 1);
        // The hit is already counted above; this adds its kind. A single needs nothing more, since
        // derive_counts gets singles by subtraction.
        if (record.result == PA_RESULT_DOUBLE)
            add_to(d, 1);
        else if (record.result == PA_RESULT_TRIPLE)
            add_to(t, 1);
        else if (record.result == PA_RESULT_HOME_RUN)
            add_to(hr, 1);
        break;
    case PA_RESULT_HIT_BY_PITCH:
        add_to(hp, 1);
        break;
    case PA_RESULT_INTERFERENCE:
        // Neither an at-bat nor a walk, so avg and obp do not move.
        add_to(ci, 1);
        break;
    default:
        break;
    }
    derive_counts(*this);
    // false leaves sbp as it stands on this path.
    derive_rates(*this, false);
    return *this;
}

BATTING_STATS& BATTING_STATS::add_rates(const BATTING_RATES& rates)
{
    // Each figure is rounded by itself, so sums that held between the fractions may be off by one
    // afterwards: 1.4 doubles and 1.4 triples become 1 and 1, though 2.8 would round to 3.
    add_to(pa, round_to_int(rates.plate_appearances));
    add_to(ab, round_to_int(rates.at_bats));
    add_to(h, round_to_int(rates.hits));
    add_to(d, round_to_int(rates.doubles));
    add_to(t, round_to_int(rates.triples));
    add_to(hr, round_to_int(rates.home_runs));
    add_to(bb, round_to_int(rates.walks));
    add_to(k, round_to_int(rates.strikeouts));
    add_to(hp, round_to_int(rates.hit_by_pitch));
    derive_counts(*this);
    derive_rates(*this, false);
    return *this;
}

BATTING_STATS& BATTING_STATS::calc_rates()
{
    // Refreshes total bases, which slg and rc need. The singles read by woba are taken as the
    // caller left them.
    tb = total_bases(h, d, t, hr);
    derive_rates(*this, true);
    return *this;
}

// ---- The counters of the run estimate alone

void BATTING_RUN_COUNTS::add(const BASIC_BATTING_STATS& line)
{
    add_to(pa, line.pa);
    add_to(ab, line.ab);
    add_to(h, line.h);
    add_to(d, line.d);
    add_to(t, line.t);
    add_to(hr, line.hr);
    add_to(sb, line.sb);
    add_to(cs, line.cs);
    add_to(bb, line.bb);
    add_to(hp, line.hp);
    add_to(sf, line.sf);
    // A plain sum in floating point, unlike the integer counters above.
    vorp += line.vorp;
}

// Checks both divisors before writing, so on false the three outputs are untouched. With 4
// at-bats, 2 hits of which 1 double, and 1 walk: avg 0.5, slg 3 / 4 = 0.75, obp 3 / 5 = 0.6.
bool BATTING_RUN_COUNTS::rates(double* avg, double* obp, double* slg) const
{
    if (ab <= 0 || !has_on_base_chances(ab, bb, hp, sf))
        return false;
    *avg = double(h) / ab;
    *slg = double(total_bases(h, d, t, hr)) / ab;
    *obp = on_base(ab, h, bb, hp, sf);
    return true;
}

// ---- Measures against the league

void BATTING_STATS::calc_ops_plus()
{
    // 100 is the league average and stays the answer when the league or its averages cannot be
    // found.
    ops_plus = 100;
    const LEAGUE* league = find_league(league_id);
    if (!league)
        return;
    double league_obp = 0, league_slg = 0;
    // A year with a history entry is measured against that entry; otherwise the league's current
    // season totals serve.
    if (const LEAGUE_HISTORY* history = league->find_history(year)) {
        int32_t index = get_team_sub_league_index(team_id);
        // A team without a valid sub-league is measured against the first one, which also keeps
        // the index inside the array.
        if (index < 0 || index >= LEAGUE_HISTORY_SUB_LEAGUES)
            index = 0;
        league_obp = history->batting[index].obp;
        league_slg = history->batting[index].slg;
    } else if (const BATTING_STATS* totals = league->season_batting[0]) {
        league_obp = totals->obp;
        league_slg = totals->slg;
    }
    // Uses obp and slg as they stand, so they must be derived first. An obp of .360 against .320
    // and a slg of .500 against .400 give 100 * (1.125 + 1.25 - 1) = 137.5.
    if (league_obp != 0 && league_slg != 0)
        ops_plus = 100 * (obp / league_obp + slg / league_slg - 1);
}

void BATTING_STATS::merge_season_highs(BATTING_STATS& highs)
{
    // Changes this line's own league id, not just highs, and must come before the lookup of the
    // league's schedule below.
    settle_league(league_id);
    // Each counter is compared on its own, so highs may combine the best figures of different
    // seasons and need not add up as one line.
    stat_fields::for_each_count<BATTING_STATS>([&](int32_t BATTING_STATS::* counter) {
        if (this->*counter > highs.*counter)
            highs.*counter = this->*counter;
    });
    for (double BATTING_STATS::* value : PLAIN_HIGHS)
        if (this->*value > highs.*value)
            highs.*value = this->*value;

    // A rate high needs a qualifying number of plate appearances.
    const LEAGUE* league = league_id != 0 ? find_league(league_id) : nullptr;
    // For a 162-game schedule 3.1 * 162 = 502.2 rounds to 502, and the line needs more than that,
    // so 503 is the first to qualify. Without a league no rate high is taken.
    if (!league || pa <= round_to_int(3.1 * league->rules_schedule_games_per_team))
        return;
    for (double BATTING_STATS::* rate : QUALIFIED_HIGHS)
        if (this->*rate > highs.*rate)
            highs.*rate = this->*rate;
}

void BATTING_STATS::scale_to_162_games(BATTING_STATS& result) const
{
    // Also keeps the division below from dividing by zero; result is then left as the caller
    // passed it.
    if (g < 1)
        return;
    // 81 games give a factor of 2, so 20 home runs become 40. A season longer than 162 games is
    // scaled down.
    const double factor = 162.0 / g;
    stat_fields::for_each_count<BATTING_STATS>(
        [&](int32_t BATTING_STATS::* counter) { result.*counter = round_to_int(this->*counter * factor); });
    // These are rounded to whole numbers too: 2.3 at a factor of 2 is 4.6 and is stored as 5.
    stat_fields::for_each_summed_double<BATTING_STATS>(
        [&](double BATTING_STATS::* value) { result.*value = round_to_int(this->*value * factor); });
    // Already relative to the league, so it is carried over unscaled.
    result.ops_plus = ops_plus;
    // Worked out from the rounded counters, so the rates can differ slightly from those of the
    // source line.
    derive_rates(result, true);
}

void BATTING_STATS::assign(const BATTING_STATS& from)
{
    // Assigning a line to itself does nothing.
    if (this != &from)
        *this = from;
}
