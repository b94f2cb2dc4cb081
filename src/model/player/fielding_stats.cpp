#include "model/player/fielding_stats.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/stat_fields.h"
#include "model/player/stat_helpers.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"

using namespace stat_helpers;

namespace {

// A league total below this many plays or zone balls gets this many added,
// so thin league data pulls the league ratio towards 1.
constexpr int32_t LEAGUE_FLOOR = 250;

// Runs per play of the zone rating, by position; other positions get 0.5.
constexpr double ZONE_WEIGHTS[] = {0.5, 0.5, 0.6, 0.4, 0.6, 0.7, 0.6, 0.72, 0.78, 0.75};

double zone_weight(int16_t position)
{
    return position >= 0 && position <= 9 ? ZONE_WEIGHTS[position] : 0.5;
}

// The league's fielding totals at the line's position in the line's year:
// the current season's, or those of the season's history entry.
const FIELDING_STATS* league_totals(const FIELDING_STATS& line)
{
    if (line.position < 1 || line.position > 9)
        return nullptr;
    const LEAGUE* league = current_database->world->get_league(line.league_id);
    if (!league)
        return nullptr;
    if (line.year == league->season_year)
        return league->season_fielding[line.position];
    const LEAGUE_HISTORY* history = league->find_history(line.year);
    return history ? &history->position_fielding[line.position] : nullptr;
}

void recompute_rates(FIELDING_STATS& x)
{
    if (int64_t(x.ip) + x.ipf > 0) {
        x.range = (double(x.po) + x.a) * 9 / (x.ip + x.ipf / 3.0);
        x.cera = x.er * 9.0 / (x.ip + 0.333 * x.ipf);
    }
    if (x.tc > 0)
        x.pct = (double(x.tc) - x.e) / x.tc;
    if (x.sba > 0)
        x.rtop = double(x.rto) / x.sba;
}

using COUNTER = int32_t FIELDING_STATS::*;

// The counters of the record, in stored order, before the version gates.
constexpr COUNTER STORED_COUNTERS[] = {
    &FIELDING_STATS::g,  &FIELDING_STATS::gs,  &FIELDING_STATS::tc, &FIELDING_STATS::a,
    &FIELDING_STATS::po, &FIELDING_STATS::e,   &FIELDING_STATS::dp, &FIELDING_STATS::pb,
    &FIELDING_STATS::sba, &FIELDING_STATS::rto, &FIELDING_STATS::tp, &FIELDING_STATS::ip,
    &FIELDING_STATS::ipf, &FIELDING_STATS::er,
};

}  // namespace

// ---- The stored form

bool FIELDING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = fielding_stats_record_version;
    if (!(get16(device, &year) && get16(device, &position) && get32(device, &team_id) &&
          get32(device, &league_id) && get8(device, &level_id) && get8(device, &split_id)))
        return false;
    for (COUNTER counter : STORED_COUNTERS)
        if (!get32(device, &(this->*counter)))
            return false;
    if (!(get_double(device, &pct) && get_double(device, &range) && get_double(device, &rtop) &&
          get_double(device, &cera)))
        return false;
    if (version >= 3 &&
        !(get32(device, &plays) && get32(device, &plays_base) && get_double(device, &zr)))
        return false;
    return version < 4 || (get_double(device, &eff) && get32(device, &roe));
}

bool FIELDING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!(put16(device, year) && put16(device, position) && put32(device, team_id) &&
          put32(device, league_id) && put8(device, level_id) && put8(device, split_id)))
        return false;
    for (COUNTER counter : STORED_COUNTERS)
        if (!put32(device, this->*counter))
            return false;
    return put_double(device, pct) && put_double(device, range) && put_double(device, rtop) &&
           put_double(device, cera) && put32(device, plays) && put32(device, plays_base) &&
           put_double(device, zr) && put_double(device, eff) && put32(device, roe);
}

// ---- Measures against the league

void FIELDING_STATS::calc_league_relative_values()
{
    if (!current_database || !current_database->world)
        return;
    double league_plays = 0, league_roe = 0, league_base = 0;
    if (const FIELDING_STATS* totals = league_totals(*this)) {
        league_plays = totals->plays;
        league_roe = totals->roe;
        league_base = totals->plays_base;
    }
    if (league_plays < LEAGUE_FLOOR)
        league_plays += LEAGUE_FLOOR;
    if (league_base < LEAGUE_FLOOR)
        league_base += LEAGUE_FLOOR;
    double ratio = (league_plays - league_roe) / league_base;
    // League totals with as many batters reached on errors as plays made
    // cannot serve as a yardstick; measure against the plain count then.
    if (!(ratio > 0))
        ratio = 1;

    eff = 0;
    if (plays_base > 0)
        eff = ((double(plays) - roe) / plays_base) / ratio;
    zr = zone_weight(position) * (plays / ratio - plays_base - roe);
    if (position == 2)
        zr += (rto - 0.3 * sba) * 0.6 - 0.25 * pb;
}

// ---- Adding

namespace {

// The shared part of both adds: the added line's measures (computed afresh
// in a scratch line from its identity and zone counts), then the counters.
template <typename LINE>
void add_line(FIELDING_STATS& total, const LINE& line)
{
    FIELDING_STATS added;
    stat_fields::take_identity(added, line);
    added.plays = line.plays;
    added.plays_base = line.plays_base;
    added.roe = line.roe;
    added.pb = line.pb;
    added.sba = line.sba;
    added.rto = line.rto;
    added.calc_league_relative_values();

    stat_fields::take_identity(total, line);
    copy_text(total.historical_team_id, line.historical_team_id);

    total.zr += added.zr;
    const double base = double(total.plays_base) + line.plays_base;
    if (base >= 1)
        total.eff = (total.eff * total.plays_base + added.eff * line.plays_base) / base;

    stat_fields::add_counters(total, line);
    if (total.ipf >= 3) {
        add_to(total.ip, 1);
        total.ipf -= 3;
    }
    recompute_rates(total);
}

}  // namespace

void FIELDING_STATS::add_with_zone_rating(const BASIC_FIELDING_STATS& line)
{
    add_line(*this, line);
}

void FIELDING_STATS::add(const FIELDING_STATS& line)
{
    add_line(*this, line);
}

void FIELDING_STATS::clear()
{
    stat_fields::clear(*this);
    historical_team_id.free_buffer();
}
