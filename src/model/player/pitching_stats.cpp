/*
 * Keeps a pitcher's statistics line: it reads and writes the stored form, sums game or season
 * lines and expected rates into it, and measures the result against the league and against season
 * highs. The add methods share one path: sum the counters, carry thirds of an inning into whole
 * innings, then let derive_rates recompute the ratios from the new totals. Rates are therefore
 * never summed; ERA+ is the exception, blended by innings before the counters change. The league
 * measures read the era and innings already in the line, so those must be up to date first.
 */
#include "model/player/pitching_stats.h"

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

using COUNTER = int32_t PITCHING_STATS::*;
using RATE = double PITCHING_STATS::*;

// Every counter but the innings (ip, ipf), in stored order.
constexpr COUNTER STORED_COUNTERS[] = {
    &PITCHING_STATS::ab,  &PITCHING_STATS::tb,  &PITCHING_STATS::ha,  &PITCHING_STATS::k,
    &PITCHING_STATS::bf,  &PITCHING_STATS::rs,  &PITCHING_STATS::bb,  &PITCHING_STATS::r,
    &PITCHING_STATS::er,  &PITCHING_STATS::gb,  &PITCHING_STATS::fb,  &PITCHING_STATS::pi,
    &PITCHING_STATS::g,   &PITCHING_STATS::gs,  &PITCHING_STATS::w,   &PITCHING_STATS::l,
    &PITCHING_STATS::s,   &PITCHING_STATS::sa,  &PITCHING_STATS::da,  &PITCHING_STATS::sh,
    &PITCHING_STATS::sf,  &PITCHING_STATS::ta,  &PITCHING_STATS::hra, &PITCHING_STATS::bk,
    &PITCHING_STATS::ci,  &PITCHING_STATS::iw,  &PITCHING_STATS::wp,  &PITCHING_STATS::hp,
    &PITCHING_STATS::gf,  &PITCHING_STATS::dp,  &PITCHING_STATS::qs,  &PITCHING_STATS::svo,
    &PITCHING_STATS::bs,  &PITCHING_STATS::ra,  &PITCHING_STATS::cg,  &PITCHING_STATS::sho,
    &PITCHING_STATS::sb,  &PITCHING_STATS::cs,  &PITCHING_STATS::hld,
};

// The doubles of the stored form, in stored order.
constexpr RATE STORED_RATES[] = {
    &PITCHING_STATS::r9,   &PITCHING_STATS::avg,   &PITCHING_STATS::obp,   &PITCHING_STATS::slg,
    &PITCHING_STATS::ops,  &PITCHING_STATS::h9,    &PITCHING_STATS::k9,    &PITCHING_STATS::hr9,
    &PITCHING_STATS::bb9,  &PITCHING_STATS::cgp,   &PITCHING_STATS::fip,   &PITCHING_STATS::qsp,
    &PITCHING_STATS::rsg,  &PITCHING_STATS::svp,   &PITCHING_STATS::bsvp,  &PITCHING_STATS::gfp,
    &PITCHING_STATS::era,  &PITCHING_STATS::pig,   &PITCHING_STATS::kbb,   &PITCHING_STATS::ws,
    &PITCHING_STATS::winp, &PITCHING_STATS::whip,  &PITCHING_STATS::gbfbp, &PITCHING_STATS::babip,
    &PITCHING_STATS::vorp,
};

// Season highs: lower is better, and a 0 in the highs counts as no value.
constexpr RATE LOWER_QUALIFIED[] = {
    &PITCHING_STATS::avg, &PITCHING_STATS::obp, &PITCHING_STATS::slg, &PITCHING_STATS::ops,
    &PITCHING_STATS::babip, &PITCHING_STATS::h9, &PITCHING_STATS::hr9, &PITCHING_STATS::bb9,
    &PITCHING_STATS::fip, &PITCHING_STATS::era, &PITCHING_STATS::whip,
};
// A plain greater-than test is enough for these, since a high of 0 gives way to any positive
// value.
constexpr RATE HIGHER_QUALIFIED[] = {
    &PITCHING_STATS::k9, &PITCHING_STATS::cgp, &PITCHING_STATS::kbb, &PITCHING_STATS::winp,
};
// These move without an innings minimum. era_plus is compared here although it has no place in the
// stored rates.
constexpr RATE HIGHER_UNQUALIFIED[] = {
    &PITCHING_STATS::qsp, &PITCHING_STATS::rsg, &PITCHING_STATS::svp, &PITCHING_STATS::bsvp,
    &PITCHING_STATS::gfp, &PITCHING_STATS::pig, &PITCHING_STATS::ws, &PITCHING_STATS::gbfbp,
    &PITCHING_STATS::era_plus, &PITCHING_STATS::vorp,
};

WORLD* world_of_current_database()
{
    return current_database ? current_database->world : nullptr;
}

// Null when there is no current database or world; both callers treat that as having no league to
// measure against.
LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = world_of_current_database();
    return world ? world->get_league(league_id) : nullptr;
}

// Which of the per-start rates a derivation writes.
enum class PER_START { ALL, WITHOUT_RUN_SUPPORT, NONE };

// Once per add: a line of more than five thirds leaves ipf above 2.
void carry_thirds(int32_t& ip, int32_t& ipf)
{
    // Two thirds plus two thirds make 4: one inning is carried and 1 third stays.
    if (ipf >= 3) {
        add_to(ip, 1);
        ipf -= 3;
    }
}

void carry_thirds(PITCHING_STATS& x) { carry_thirds(x.ip, x.ipf); }

// A third counts as 0.333, so 6 innings and 2 thirds give 6.666. The rates of full lines and of
// PITCHING_FIP_COUNTS both divide by this figure.
double innings_of(int32_t ip, int32_t ipf) { return ip + 0.333 * ipf; }

// Widened to 64 bits so that two large counters cannot overflow in the sum.
bool has_innings(int32_t ip, int32_t ipf) { return int64_t(ip) + ipf > 0; }

// Divides by innings, so callers check has_innings first. One homer, two walks and 8 strikeouts in
// 9 innings give (13 + 6 - 16) / 9 + 3.2 = 3.53; 20 strikeouts and nothing else would fall below
// zero and return 0.
double fip_of(double hra, double bb, double hp, int32_t iw, double k, double innings)
{
    const double fip = (13 * hra + 3 * (bb + hp - iw) - 2 * k) / innings + 3.2;
    return fip < 0 ? 0 : fip;
}

int32_t total_bases_allowed(const PITCHING_STATS& x)
{
    // ha already holds one base for each hit, so a double adds one more, a triple two and a homer
    // three: 10 hits with 2 doubles, a triple and a homer make 10 + 2 + 2 + 3 = 17.
    return wrap(int64_t(x.ha) + x.da + 2 * int64_t(x.ta) + 3 * int64_t(x.hra));
}

// The rates from the counters as they stand; a rate whose divisor is 0
// keeps its value.
void derive_rates(PITCHING_STATS& x, PER_START per_start, bool write_tb)
{
    // Taken as doubles so that the quotients below are not integer divisions and the sums cannot
    // overflow.
    const double ha = x.ha, bb = x.bb, hp = x.hp, k = x.k, hra = x.hra, ab = x.ab, sf = x.sf;
    if (has_innings(x.ip, x.ipf)) {
        const double innings = innings_of(x.ip, x.ipf);
        x.era = x.er * 9.0 / innings;
        x.h9 = ha * 9 / innings;
        x.hr9 = hra * 9 / innings;
        x.bb9 = bb * 9 / innings;
        x.k9 = k * 9 / innings;
        x.r9 = (ha + bb + hp) * 9 / innings;
        x.fip = fip_of(hra, bb, hp, x.iw, k, innings);
        x.whip = (ha + bb) / innings;
    }
    if (x.bb > 0)
        x.kbb = k / bb;
    if (x.g > 0)
        x.pig = double(x.pi) / x.g;
    // add_rates adds no starts and passes NONE; calc_rates leaves rsg as it stands.
    if (per_start != PER_START::NONE && x.gs > 0) {
        x.qsp = double(x.qs) / x.gs;
        x.cgp = double(x.cg) / x.gs;
        if (per_start == PER_START::ALL)
            x.rsg = double(x.rs) / x.gs;
    }
    if (int64_t(x.gb) + x.fb > 0)
        x.gbfbp = double(x.gb) / (double(x.gb) + x.fb);
    // Worked out from the hits even when write_tb is false, so slg does not depend on the stored
    // tb.
    const double tb = ha + x.da + 2.0 * x.ta + 3 * hra;
    if (write_tb)
        x.tb = total_bases_allowed(x);
    if (x.ab != 0) {
        x.avg = ha / ab;
        x.slg = tb / ab;
        // Needs its own check: a line whose at-bats all ended in strikeouts or homers has no ball
        // in play to divide by.
        if (ab - k - hra > 0)
            x.babip = (ha - hra) / (ab - k - hra);
    }
    if (ab + bb + hp + sf > 0)
        x.obp = (ha + bb + hp) / (ab + bb + hp + sf);
    // Must follow slg and obp. It is written unconditionally, so a part that kept its old value
    // goes into the sum.
    x.ops = x.slg + x.obp;
    if (int64_t(x.w) + x.l > 0)
        x.winp = double(x.w) / (double(x.w) + x.l);
    if (int64_t(x.s) + x.bs > 0) {
        x.svp = double(x.s) / (double(x.s) + x.bs);
        // svo is a counter of its own and can be 0 while s + bs is not.
        if (x.svo > 0)
            x.bsvp = double(x.bs) / x.svo;
    }
}

}  // namespace

// ---- The stored form

bool PITCHING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    // The && chain fixes the reading order and stops at the first failure. A false return leaves
    // the fields read so far changed.
    if (!(get16(device, &year) && get32(device, &team_id) && get32(device, &game_id) &&
          get32(device, &league_id) && get8(device, &level_id) && get8(device, &split_id) &&
          get32(device, &ip)))
        return false;
    // ipf sits between pi and g in the stored form.
    for (COUNTER counter : STORED_COUNTERS) {
        if (counter == &PITCHING_STATS::g && !get32(device, &ipf))
            return false;
        if (!get32(device, &(this->*counter)))
            return false;
    }
    for (RATE rate : STORED_RATES)
        if (!get_double(device, &(this->*rate)))
            return false;
    return true;
}

bool PITCHING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    // Mirrors get_from_data_device field by field. Both walk the same two tables, so reordering or
    // extending a table changes the stored form. era_plus, war and historical_team_id are not
    // written.
    if (!(put16(device, year) && put32(device, team_id) && put32(device, game_id) &&
          put32(device, league_id) && put8(device, level_id) && put8(device, split_id) &&
          put32(device, ip)))
        return false;
    for (COUNTER counter : STORED_COUNTERS) {
        if (counter == &PITCHING_STATS::g && !put32(device, ipf))
            return false;
        if (!put32(device, this->*counter))
            return false;
    }
    for (RATE rate : STORED_RATES)
        if (!put_double(device, this->*rate))
            return false;
    return true;
}

// ---- Filling a line

// Every season total starts here: the walk unrolls into one store a field.
void PITCHING_STATS::clear()
{
    stat_fields::clear(*this);
    historical_team_id.free_buffer();
}

PITCHING_STATS& PITCHING_STATS::add_game_stats(const BASIC_PITCHING_STATS& line)
{
    // Split in two so that a caller summing many lines can add counts for each and derive the
    // rates once at the end.
    add_game_counts(line);
    derive_added_rates();
    return *this;
}

void PITCHING_STATS::derive_added_rates()
{
    derive_rates(*this, PER_START::ALL, true);
}

PITCHING_STATS& PITCHING_STATS::add_game_counts(const BASIC_PITCHING_STATS& line)
{
    // Each add takes the identity and team text from the line, so a total carries those of the
    // last line added. The rates are stale until derive_added_rates runs.
    stat_fields::take_identity(*this, line);
    copy_text(historical_team_id, line.historical_team_id);
    // tb is summed too, then derived from the hits.
    stat_fields::add_counters(*this, line);
    carry_thirds(*this);
    tb = total_bases_allowed(*this);
    return *this;
}

PITCHING_STATS& PITCHING_STATS::add_stats(const PITCHING_STATS& line)
{
    stat_fields::take_identity(*this, line);
    copy_text(historical_team_id, line.historical_team_id);
    // ERA+ is weighted by exact innings.
    const double line_innings = line.ip + line.ipf / 3.0;
    // Must come before add_counters, while ip and ipf still hold only the old innings. 100 innings
    // at 120 plus 50 at 90 give (4500 + 12000) / 150 = 110. A line without innings leaves era_plus
    // alone.
    if (line_innings > 0) {
        const double own_innings = ip + ipf / 3.0;
        const double weight = line_innings + own_innings;
        if (weight != 0)
            era_plus = (line_innings * line.era_plus + own_innings * era_plus) / weight;
    }
    stat_fields::add_counters(*this, line);
    carry_thirds(*this);
    derive_rates(*this, PER_START::ALL, true);
    return *this;
}

PITCHING_STATS& PITCHING_STATS::add_rates(const PITCHING_RATES& rates)
{
    const int32_t whole = truncate_to_int(rates.innings);
    add_to(ip, whole);
    // The fraction is rounded to thirds: 6.7 innings give 6 and 2, while 6.9 gives 6 and 3, which
    // the carry turns into 7.
    add_to(ipf, round_to_int((rates.innings - whole) * 3));
    carry_thirds(*this);
    add_to(ab, round_to_int(rates.at_bats));
    add_to(ha, round_to_int(rates.hits));
    add_to(k, round_to_int(rates.strikeouts));
    add_to(bf, round_to_int(rates.plate_appearances));
    add_to(bb, round_to_int(rates.walks));
    add_to(hra, round_to_int(rates.home_runs));
    add_to(bk, round_to_int(rates.balks));
    add_to(wp, round_to_int(rates.wild_pitches));
    add_to(hp, round_to_int(rates.hit_batsmen));
    // Earned runs are recovered from the ERA and cut, not rounded: 4.5 over 6.7 innings is 3.35,
    // so 3.
    add_to(er, truncate_to_int(rates.era * rates.innings / 9));
    derive_rates(*this, PER_START::NONE, true);
    return *this;
}

void PITCHING_STATS::calc_rates()
{
    // Leaves tb and rsg untouched and refreshes the other derived rates from the counters.
    derive_rates(*this, PER_START::WITHOUT_RUN_SUPPORT, false);
}

// ---- The counters of the fielding-independent rate alone

void PITCHING_FIP_COUNTS::add(const BASIC_PITCHING_STATS& line)
{
    add_to(ip, line.ip);
    add_to(ipf, line.ipf);
    // Carried on each add as in the full line; three thirds left uncarried would count as 0.999 of
    // an inning and shift the result.
    carry_thirds(ip, ipf);
    add_to(hra, line.hra);
    add_to(bb, line.bb);
    add_to(hp, line.hp);
    add_to(iw, line.iw);
    add_to(k, line.k);
}

// Returns false without innings and leaves *value as the caller set it.
bool PITCHING_FIP_COUNTS::fip(double* value) const
{
    if (!has_innings(ip, ipf))
        return false;
    *value = fip_of(hra, bb, hp, iw, k, innings_of(ip, ipf));
    return true;
}

double PITCHING_FIP_COUNTS::line_fip(const BASIC_PITCHING_STATS& line)
{
    PITCHING_FIP_COUNTS counts;
    counts.add(line);
    double value = 0.0;
    // The return value can be ignored: a line without innings keeps the 0.0 set above.
    counts.fip(&value);
    return value;
}

int32_t pitching_line_game_score(const BASIC_PITCHING_STATS& line)
{
    // An earned run counts in both r and er and so costs 4. Seven innings and a third with 8
    // strikeouts, 5 hits, 2 earned runs and a walk score 42 + 35 + 1 + 8 - 18 - 1 = 67.
    return 42 + 5 * line.ip + line.ipf + line.k - 2 * (line.ha + line.r + line.er) - line.bb;
}

// ---- Measures against the league

void PITCHING_STATS::calc_era_plus()
{
    // Stays at 100 when no league or no league ERA is found.
    era_plus = 100;
    const LEAGUE* league = find_league(league_id);
    if (!league)
        return;
    double league_era = 0;
    // A history for the line's year takes precedence over the league's season totals, even if its
    // ERA is 0.
    if (const LEAGUE_HISTORY* history = league->find_history(year)) {
        int32_t index = get_team_sub_league_index(team_id);
        // A team without a usable sub-league index is measured against the first one.
        if (index < 0 || index >= LEAGUE_HISTORY_SUB_LEAGUES)
            index = 0;
        league_era = history->pitching[index].era;
    } else if (league->season_pitching) {
        league_era = league->season_pitching->era;
    }
    if (league_era == 0)
        return;
    // An era of 0 cannot divide and gets 999. Otherwise a 3.50 in a 4.20 league gives 120.
    era_plus = era == 0 ? 999 : league_era / era * 100;
}

void PITCHING_STATS::merge_season_highs(PITCHING_STATS& highs)
{
    WORLD* world = world_of_current_database();
    // An unknown league is replaced by the world's first, and this line's own league_id is
    // changed.
    if (world && !world->get_league(league_id) && world->leagues.count > 0)
        if (const LEAGUE* first = static_cast<const LEAGUE*>(world->leagues.get(0)))
            league_id = first->league_id;

    // Rate highs need the league's games per team in whole innings, a
    // quarter of that for a pitcher who mostly relieved.
    bool qualified = false;
    if (const LEAGUE* league = find_league(league_id)) {
        int32_t needed = league->rules_schedule_games_per_team;
        // 50 games with 10 starts leave 40 in relief, more than 25, so a 162-game schedule asks
        // for 40 innings instead of 162.
        if (int64_t(g) - gs > g / 2)
            needed /= 4;
        // Thirds do not count towards the minimum. Without a league, qualified stays false and the
        // qualified rates do not move.
        qualified = ip >= needed;
    }

    // Innings and thirds move as a pair; taken separately, 200 and 0 with 180 and 2 would make 200
    // and 2, which was never pitched.
    if (ip + 0.3 * ipf > highs.ip + 0.3 * highs.ipf) {
        highs.ip = ip;
        highs.ipf = ipf;
    }
    // Each count is compared on its own, so the highs can mix values from different seasons.
    stat_fields::for_each_pitching_count_but_innings([&](COUNTER counter) {
        if (this->*counter > highs.*counter)
            highs.*counter = this->*counter;
    });
    if (war > highs.war)
        highs.war = war;

    for (RATE rate : LOWER_QUALIFIED)
        if (qualified && (highs.*rate == 0 || highs.*rate > this->*rate))
            highs.*rate = this->*rate;
    // Lower is better here too, but r9 moves without the innings minimum.
    if (highs.r9 == 0 || highs.r9 > r9)
        highs.r9 = r9;
    for (RATE rate : HIGHER_QUALIFIED)
        if (qualified && this->*rate > highs.*rate)
            highs.*rate = this->*rate;
    for (RATE rate : HIGHER_UNQUALIFIED)
        if (this->*rate > highs.*rate)
            highs.*rate = this->*rate;
}

void PITCHING_STATS::assign(const PITCHING_STATS& from)
{
    // Assigning a line to itself leaves it untouched.
    if (this != &from)
        *this = from;
}
