/*
 * Turns a player's ratings into one projected season of batting and one of pitching, both written
 * into the player's totals. PLAYER::project_scouting_stats clears the old lines, finds the league
 * and reduces its totals to one LEAGUE_REFERENCE that both projections read. Each projection
 * converts two sets of ratings to rates, the player's and those of an average opponent, limits
 * them, and lets play_matchup turn them into counts. The counts are then rounded to coarse
 * figures, so the result reads like a scout's estimate. Limits must come before the matchup, and
 * rounding after it.
 */
#include "model/player/projected_stats.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/game/combine_rates.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "platform/number_texts.h"

namespace {

// A double, so that rates scale by it without integer division; the counts cast it back where they
// store at-bats.
constexpr double AT_BATS = 550;
// Doubles and strikeouts beyond these make a scout's season implausible.
constexpr double MOST_DOUBLES = 48;
constexpr double MOST_STRIKEOUTS = 150;

// What the league's totals say about an average plate appearance.
struct LEAGUE_REFERENCE {
    double walk_rate = 0;
    double hit_by_pitch_rate = 0;
    double strikeout_rate = 0;
    double home_run_rate = 0;
    double doubles_per_hit = 0;
    double triples_per_hit = 0;
    double babip = 0;
    // Scales the pitcher's babip in the matchup; 1 leaves it alone and stays in force when the
    // totals yield no factor.
    double babip_factor = 1;
    // The modifiers do two jobs: league_reference divides the totals by them, and play_matchup
    // multiplies the batter's hit, double and triple rates by them.
    double mod_h = 1;
    double mod_d = 1;
    double mod_t = 1;
    double mod_hr = 1;
    bool plain_home_run_rate = false;
    bool historical = false;
};

// A league without totals has rates of 0, which the combination takes as
// "no reference": the player's own rates stand.
double share(double part, double whole)
{
    return whole > 0 ? part / whole : 0.0;
}

// Takes the league's modifier back out of a total: 1050 hits under a modifier of 1.05 count as
// 1000. A modifier of zero or less leaves the total as it is, which also avoids the division.
int32_t adjusted_total(int32_t total, double modifier)
{
    return modifier > 0 ? round_to_int(total / modifier) : total;
}

LEAGUE_REFERENCE league_reference(const LEAGUE& league)
{
    const int32_t h = adjusted_total(league.league_totals_h, league.league_totals_mod_h);
    const int32_t d = adjusted_total(league.league_totals_d, league.league_totals_mod_d);
    const int32_t t = adjusted_total(league.league_totals_t, league.league_totals_mod_t);
    const int32_t hr = adjusted_total(league.league_totals_hr, league.league_totals_mod_hr);
    const int32_t bb = adjusted_total(league.league_totals_bb, league.league_totals_mod_bb);
    const int32_t hp = adjusted_total(league.league_totals_hp, league.league_totals_mod_hp);
    const int32_t k = adjusted_total(league.league_totals_k, league.league_totals_mod_k);

    LEAGUE_REFERENCE ref;
    // Walks and hit batsmen are rated per plate appearance, strikeouts and home runs per at-bat,
    // doubles and triples per hit. play_matchup forms the players' rates over the same bases, and
    // the two must stay in step.
    ref.walk_rate = share(bb, league.league_totals_pa);
    ref.hit_by_pitch_rate = share(hp, league.league_totals_pa);
    ref.strikeout_rate = share(k, league.league_totals_ab);
    ref.home_run_rate = share(hr, league.league_totals_ab);
    ref.doubles_per_hit = share(d, h);
    ref.triples_per_hit = share(t, h);
    ref.babip = league.league_totals_babip;
    // The plain totals' own BABIP; totals without balls in play or hits on
    // them give no factor (and would divide by zero).
    const double plain_babip = share(double(league.league_totals_h) - league.league_totals_hr,
                                     double(league.league_totals_ab) - league.league_totals_hr -
                                         league.league_totals_k);
    // With 1400 hits, 150 home runs, 5500 at-bats and 1000 strikeouts the plain figure is 1250 /
    // 4350, about .287; a stated league babip of .300 then gives a factor of about 1.04.
    if (league.league_totals_ab != 0 && plain_babip > 0)
        ref.babip_factor = league.league_totals_babip / plain_babip;
    ref.mod_h = league.league_totals_mod_h;
    ref.mod_d = league.league_totals_mod_d;
    ref.mod_t = league.league_totals_mod_t;
    ref.mod_hr = league.league_totals_mod_hr;
    ref.plain_home_run_rate = league.plain_rate_flag != 0;
    ref.historical = league.historical_league != 0;
    return ref;
}

// Clamps before narrowing, since a bare cast would wrap: 260 becomes 255 here, not 4.
uint8_t rating_byte(double rating)
{
    return uint8_t(std::clamp(round_to_int(rating), 0, 255));
}

// The pitcher's home runs kept near the league's: a real player of a
// historical league within his era's bounds, anyone else at most twice the
// league's rate.
void adjust_pitcher_home_runs(PITCHING_RATES& pitcher, const LEAGUE_REFERENCE& ref, bool historical_player)
{
    // Counts here are home runs per 550 at-bats. At a league rate of 0.03 the league figure is
    // 16.5, so a historical player's 22 is cut to 21.45 and leaves as about 21.0 after the last
    // factor.
    double m = std::clamp(pitcher.home_runs, 3.0, 22.0);
    const double league = ref.home_run_rate * AT_BATS;
    bool bounded = false;
    if (ref.historical && historical_player) {
        if (m > 1.3 * league) {
            m = 1.3 * league;
            bounded = true;
        } else if (m < 0.2 * league) {
            m = 0.2 * league;
            bounded = true;
        }
    }
    // A historical player already moved to one of his bounds skips this second limit; one who lay
    // within them still passes through it.
    if (!bounded) {
        const double reference = ref.plain_home_run_rate ? league : league * ref.mod_hr;
        if (m > 2 * reference)
            m = 2 * league;
    }
    pitcher.home_runs = m * 0.98;
}

struct MATCHUP_COUNTS {
    int32_t bb = 0, hp = 0, k = 0, hr = 0, h = 0, d = 0, t = 0;
};

// A season of 550 at-bats of the batter against the pitcher, each event's
// chance combined with the league's.
MATCHUP_COUNTS play_matchup(const BATTING_RATES& b, const PITCHING_RATES& p, const LEAGUE_REFERENCE& ref)
{
    // combine_rates answers in units of 1/100000, hence the division back to a plain chance.
    auto chance = [](double batter, double pitcher, double league) {
        return combine_rates(batter, pitcher, league) / 100000.0;
    };
    MATCHUP_COUNTS c;
    c.bb = round_to_int(chance(share(b.walks, b.plate_appearances), share(p.walks, p.plate_appearances),
                               ref.walk_rate) *
                        b.plate_appearances);
    c.hp = round_to_int(chance(share(b.hit_by_pitch, b.plate_appearances),
                               share(p.hit_batsmen, p.plate_appearances), ref.hit_by_pitch_rate) *
                        b.plate_appearances);
    c.k = round_to_int(chance(share(b.strikeouts, b.at_bats), share(p.strikeouts, p.at_bats), ref.strikeout_rate) *
                       AT_BATS);
    c.hr = round_to_int(chance(share(b.home_runs, b.at_bats), share(p.home_runs, p.at_bats), ref.home_run_rate) *
                        AT_BATS);
    // Extreme strikeout and home-run projections together can leave no
    // balls in play, never fewer than none.
    const int32_t balls_in_play = std::max<int32_t>(0, int32_t(AT_BATS) - c.hr - c.k);
    // Home runs and strikeouts have to be settled first, as hits come from what they leave. With
    // 100 strikeouts and 20 home runs, 430 balls in play at .300 give 129 hits, 149 with the home
    // runs.
    c.h = c.hr + round_to_int(chance(ref.mod_h * b.babip, p.babip * ref.babip_factor, ref.babip) * balls_in_play);
    // The league's own rate stands in for the pitcher's, so he affects doubles and triples only
    // through the number of hits.
    c.d = round_to_int(chance(ref.mod_d * share(b.doubles, b.hits), ref.doubles_per_hit, ref.doubles_per_hit) * c.h);
    c.t = round_to_int(chance(ref.mod_t * share(b.triples, b.hits), ref.triples_per_hit, ref.triples_per_hit) * c.h);
    return c;
}

// The common limits of both projections on the batter and the pitcher.
void limit_matchup(BATTING_RATES& b, PITCHING_RATES& p, const LEAGUE_REFERENCE& ref, bool historical_player)
{
    adjust_pitcher_home_runs(p, ref, historical_player);
    p.strikeouts *= 0.98;
    b.doubles = std::min(b.doubles, MOST_DOUBLES);
}

// Rounds through a whole number: .2764 becomes 28 and then .28.
double two_decimals(double x)
{
    return round_to_int(x * 100) / 100.0;
}

double one_decimal(double x)
{
    return round_to_int(x * 10) / 10.0;
}

void project_batting(PLAYER& player, const LEAGUE& league, const LEAGUE_REFERENCE& ref, bool prospect,
                     bool historical_player)
{
    PITCHING_RATINGS average_pitcher;
    // The opposing pitcher is set a little below the league's average: ratings of 100 give stuff
    // 95 and movement 90, while control stays at 100.
    average_pitcher.stuff = rating_byte(0.95 * league.avg_rating_stuff);
    average_pitcher.control = rating_byte(league.avg_rating_control);
    average_pitcher.movement = rating_byte(0.9 * league.avg_rating_movement);
    average_pitcher.balk = 0;
    average_pitcher.hp = 4;
    average_pitcher.wild_pitch = 3;

    // Copies: the conversion may fill in a missing babip rating.
    BATTING_RATINGS group = prospect ? player.batting_ratings_talent : player.batting_ratings_overall;
    BATTING_RATES b;
    batting_ratings_to_rates(player, b, group, AT_BATS, false);
    PITCHING_RATES p;
    pitching_ratings_to_rates(average_pitcher, p, player, AT_BATS, true, false, league.league_totals_babip);
    // A pitcher's bat may look as bad as it is.
    if (player.position != 1)
        b.strikeouts = std::min(b.strikeouts, MOST_STRIKEOUTS);
    limit_matchup(b, p, ref, historical_player);
    const MATCHUP_COUNTS c = play_matchup(b, p, ref);

    BATTING_STATS& line = player.totals.write_batting();
    line.bb = c.bb;
    line.hp = c.hp;
    // Plate appearances are built from the matchup's counts, so they agree with the walks and hit
    // batsmen before rounding.
    line.pa = c.bb + c.hp + int32_t(AT_BATS);
    line.ab = int32_t(AT_BATS);
    line.k = c.k;
    line.hr = c.hr;
    line.h = c.h;
    line.d = c.d;
    line.t = c.t;
    line.calc_rates();
    // Needs the at-bats and plate appearances set above, because it works the rates out again from
    // the rounded counts.
    scouting_projection::state_batting_line(line);
    scouting_projection::project_stolen_bases(player.internal_running_ratings.speed,
                                              player.internal_running_ratings.stealing, line.sb, line.cs);
}

void project_pitching(PLAYER& player, const LEAGUE& league, const LEAGUE_REFERENCE& ref, bool prospect,
                      bool historical_player)
{
    BATTING_RATINGS average_batter;
    average_batter.contact = rating_byte(league.avg_rating_contact);
    average_batter.gap = rating_byte(league.avg_rating_gap);
    average_batter.eye = rating_byte(league.avg_rating_eye);
    average_batter.strikeouts = rating_byte(league.avg_rating_strikeouts);
    average_batter.hp = 4;
    average_batter.babip = league.avg_rating_babip;
    // Power has a wider range than the byte ratings: 300 is kept, where rating_byte would cut it
    // to 255.
    average_batter.power = int16_t(std::clamp<int32_t>(league.avg_rating_power, 0, 350));

    // A prospect's pitching reads his current group, anyone else's his
    // talent group, as the report words it.
    const PITCHING_RATINGS& group = prospect ? player.pitching_ratings_overall : player.pitching_ratings_talent;
    BATTING_RATES b;
    batting_ratings_to_rates(player, b, average_batter, AT_BATS, true);
    PITCHING_RATES p;
    pitching_ratings_to_rates(group, p, player, AT_BATS, false, true, league.league_totals_babip);
    // The batter here is the league's average one, so the limit holds whatever the player's own
    // position.
    b.strikeouts = std::min(b.strikeouts, MOST_STRIKEOUTS);
    limit_matchup(b, p, ref, historical_player);
    const MATCHUP_COUNTS c = play_matchup(b, p, ref);

    PITCHING_STATS& line = player.totals.write_pitching();
    line.bb = c.bb;
    line.hp = c.hp;
    line.k = c.k;
    line.hra = c.hr;
    line.ha = c.h;
    line.da = c.d;
    line.ta = c.t;
    line.ab = int32_t(AT_BATS);
    line.bf = c.bb + c.hp + int32_t(AT_BATS);
    line.ip = round_to_int((560 - c.h) / 3.0);
    // Follows the form of Component ERA. With 140 hits, 15 of them home runs, and 55 walks and hit
    // batsmen, the bracket is about 219.1; times 195 over 605 batters that is about 70.6 runs, and
    // over 140 innings an ERA of about 3.98.
    const double runs_created = (0.89 * (1.255 * (c.h - c.hr) + 4 * c.hr) + 0.475 * (c.bb + c.hp)) *
                                (c.h + c.bb + c.hp) / line.bf;
    // No innings (a projection of nothing but hits) has no ERA to state.
    line.era = line.ip > 0 ? 9 * runs_created / line.ip - 0.56 : 0.0;
    // Uses the ERA before it is rounded: 3.98 over 140 innings gives 62 runs.
    line.er = line.r = round_to_int(line.era * line.ip / 9);
    // Comes before the counts are rounded, so the pitching rates reflect the exact matchup, unlike
    // the batting line, whose rates follow its rounded counts.
    line.calc_rates();

    line.era = one_decimal(line.era);
    line.kbb = one_decimal(line.kbb);
    line.hra = scouting_projection::round_to_multiple(line.hra, 5);
    line.da = scouting_projection::round_to_multiple(line.da, 5);
    line.bb = scouting_projection::round_to_multiple(line.bb, 10);
    line.k = scouting_projection::round_to_multiple(line.k, 10);
    line.ha = scouting_projection::round_to_multiple(line.ha, 10);
    line.avg = two_decimals(line.avg);
    line.obp = two_decimals(line.obp);
    line.slg = two_decimals(line.slg);
    // Summed from the rounded parts, so the three stated figures add up.
    line.ops = line.obp + line.slg;
}

}  // namespace

namespace scouting_projection {

// Nearest multiple, not the next lower: 37 by 5 gives 35 and 38 gives 40. n must not be zero.
int32_t round_to_multiple(int32_t x, int32_t n)
{
    return round_to_int(double(x) / n) * n;
}

void state_batting_line(BATTING_STATS& line)
{
    line.hr = std::min(round_to_multiple(line.hr, 5), 60);
    // Doubles are shaded down by a tenth before rounding: 32 becomes 28.8 and is stated as 30.
    line.d = round_to_int(0.9 * line.d / 5) * 5;
    line.bb = round_to_multiple(line.bb, 10);
    line.k = round_to_multiple(line.k, 10);
    line.h = round_to_multiple(line.h, 10);
    line.calc_rates();
    // Built from the rounded counts with integer division: 25 home runs, 30 doubles and 150 hits
    // give 25 + 12 + 6 + 50 = 93, stated as 90.
    line.rbi = round_to_multiple(line.hr + line.hr / 2 + line.d / 5 + line.h / 3, 10);
    line.avg = two_decimals(line.avg);
    line.obp = two_decimals(line.obp);
    line.slg = two_decimals(line.slg);
    line.ops = line.obp + line.slg;
}

void project_stolen_bases(int32_t speed, int32_t stealing, int32_t& stolen, int32_t& caught)
{
    // Both branches meet at 12 attempts for a speed of 100. Above that they climb faster: 80 gives
    // 10, 150 gives 41.
    int32_t attempts = speed < 100 ? round_to_int(0.12 * speed) : round_to_int((speed - 100) / 1.7 + 12);
    // The success rate is 66 percent at a stealing rating of 100 and moves 0.3 points per rating
    // point; c is the rest. It goes below zero once the rating passes about 213.
    int32_t c = round_to_int(attempts * (100 - (0.3 * (stealing - 100) + 66)) / 100);
    // Poorer stealers run less often, with the factor reaching 100 percent at 120 so there is no
    // jump. Speed 80 and stealing 96 start at 10 attempts and 4 caught; 80 percent of those is 8
    // and 3, and the 8 is stated as 10.
    if (stealing < 120) {
        const double f = stealing / 1.2;
        attempts = round_to_int(attempts * f / 100);
        c = round_to_int(f * c / 100);
    }
    stolen = attempts > 5 ? round_to_multiple(attempts, 5) : attempts;
    // The best stealers would be caught a negative number of times.
    caught = std::max(c, 0);
}

}  // namespace scouting_projection

// Overwrites whatever the player's totals held. A league_id of 0 means the main league.
void PLAYER::project_scouting_stats(int32_t league_id, PLAYER* player, bool prospect)
{
    if (!player)
        return;
    // Cleared before the league is looked up, so a player without a database or league ends with
    // empty lines and not with an earlier projection.
    player->totals.write_batting().clear();
    player->totals.write_pitching().clear();
    DATABASE* database = current_database;
    LEAGUE* league = nullptr;
    if (database)
        league = league_id != 0 ? database->get_league(league_id) : DATABASE::get_main_league(database);
    if (!league)
        return;
    const LEAGUE_REFERENCE ref = league_reference(*league);
    // A player counts as historical when he carries a historical id; the tighter home-run bounds
    // also require the league to be historical.
    const bool historical_player = !player->historical_id.is_empty();
    project_batting(*player, *league, ref, prospect, historical_player);
    project_pitching(*player, *league, ref, prospect, historical_player);
}
