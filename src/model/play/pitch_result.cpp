// How the plate appearance will end, decided when it starts (and again when
// the fielding side changes its intent): the batter's, pitcher's and
// league's rates, adjusted for the situation in a fixed order, combined by
// the odds ratio and drawn event by event. The pitches leading up to the
// end are drawn afterwards by the count tables.

#include <algorithm>
#include <cstdint>

#include "model/codes.h"
#include "model/game/combine_rates.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/park.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr double SEASON_AT_BATS = 550.0;
constexpr int32_t CHANCE_SCALE = 100000;
constexpr int32_t INTERFERENCE_SCALE = 60000;
constexpr int32_t INTERFERENCE_CHANCE = 10;  // below this: 9 in 60000
constexpr int32_t WALK_CHANCE_CAP = 60000;
constexpr double TYPICAL_BABIP = 0.298;

// A count over a scale that may be empty (a league without totals, a batter
// without hits): no rate rather than a division by zero.
double per(double count, double scale)
{
    return scale > 0 ? count / scale : 0.0;
}

int32_t game_plate_appearances(const PLAYER& player)
{
    const BASIC_BATTING_STATS* line = player.game_block.game_batting_line;
    return line ? line->pa : 0;
}

// The catcher-ability rating of the fielding side's catcher; the neutral
// 110 when the side has none in its lineup.
int32_t catcher_ability(const GAME& game)
{
    const PLAYER* catcher = game.get_player_at_position(POSITION_CATCHER);
    return catcher ? catcher->internal_fielding_ratings.catcher_ability : 110;
}

// The winning run scores on any hit: extra bases are not credited.
bool walk_off_single(const GAME& game)
{
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    if (!scheduled || scheduled->innings < 9 || game.batting_side != 1)
        return false;
    const int32_t margin = scheduled->runs[0] - scheduled->runs[1];
    return margin - game.count_runners_on_base() <= -2 || (game.runner[2] && margin == 0);
}

}  // namespace

namespace {

// The batter's and pitcher's rating blocks for this matchup. A feeding
// league's players are judged by their talent; a reliever late in the
// game pitches with the stuff of his repertoire.
void choose_rating_blocks(GAME& game, bool starter, bool left, int32_t times_up)
{
    const PLAYER& b = *game.batter;
    const PLAYER& p = *game.pitcher;
    const PLAYER_GAME_BLOCK& pitching = p.game_block;
    const int32_t inning = game.scheduled_game ? game.scheduled_game->innings : 1;
    if (game.league->feeding_league_id == 0) {
        game.batter_ratings = p.throws == 2 ? b.internal_batting_ratings_vsl : b.internal_batting_ratings_vsr;
        game.pitcher_ratings = left ? p.internal_pitching_ratings_vsl : p.internal_pitching_ratings_vsr;
        if (!starter && inning > 4 && pitching.game_repertoire_stuff != 0 && times_up == 0) {
            const int32_t overall = p.internal_pitching_ratings_overall.stuff;
            const double f = overall == 0 ? 1.0 : double(pitching.game_repertoire_stuff) / overall;
            game.pitcher_ratings.stuff =
                static_cast<uint8_t>(std::clamp(round_to_int(game.pitcher_ratings.stuff * f), 0, 255));
        }
    } else {
        game.batter_ratings = b.internal_batting_ratings_talent;
        game.pitcher_ratings = p.internal_pitching_ratings_talent;
        // A repertoire not worked out yet (0) leaves the talent's stuff.
        if (!starter && inning > 4 && pitching.game_repertoire_stuff != 0)
            game.pitcher_ratings.stuff = static_cast<uint8_t>(pitching.game_repertoire_stuff & 0xFF);
    }
}

// Pitches beyond the budget: wilder, easier to hit, fewer strikeouts.
void tire_pitcher_past_his_budget(PLAYER_GAME_BLOCK& pitching, BATTING_RATES& br, PITCHING_RATES& pr)
{
    const int32_t count = pitching.game_pitch_count;
    if (pitching.game_stamina + 3 >= count)
        return;
    if (pitching.game_stamina < 1)
        pitching.game_stamina = 10;
    const double f = std::min(double(count) / (pitching.game_stamina + 3), 3.0);
    pr.walks = std::min(pr.walks * f + 10, 200.0);
    pr.home_runs = std::min(pr.home_runs * f + 3, 50.0);
    pr.strikeouts = std::max(pr.strikeouts / f - 10, 10.0);
    br.hits = std::min(br.hits * f, 250.0);
    batting_rates_update_babip(br);
    br.babip = std::min(br.babip, 0.5);
}

// Extreme home-run rates of pitchers, against the league's. A league
// without totals gives no reference and leaves them.
void limit_extreme_home_run_rates(GAME& game, const PLAYER& p, PITCHING_RATES& pr, bool starter)
{
    const LEAGUE& lg = *game.league;
    const double season_hr = per(game.league_rates.hr, game.league_rates.ab_scale) * SEASON_AT_BATS;
    if (season_hr <= 0)
        return;
    bool capped = false;
    if (lg.historical_league && starter && !p.historical_id.is_empty()) {
        if (pr.home_runs > season_hr * 1.5) {
            pr.home_runs = season_hr * 1.5;
            capped = true;
        } else if (lg.season_year >= 1920 && pr.home_runs < season_hr * 0.2) {
            pr.home_runs = season_hr * 0.2;
            capped = true;
        }
    }
    // A fictional league's own totals, not a replayed real season.
    if (capped || lg.control_engine || lg.historical_league)
        return;
    if (!lg.auto_adjust_totals_modifiers) {
        if (game.get_pitcher_tiredness() < 3) {
            const double m = lg.league_totals_mod_hr * season_hr;
            if (m * 2 < pr.home_runs && starter)
                pr.home_runs = season_hr * 2;
            else if (m * 2.5 < pr.home_runs)
                pr.home_runs = season_hr * 2.5;
        }
    } else if (season_hr * 2 < pr.home_runs && starter) {
        pr.home_runs = season_hr * 2;
    } else if (season_hr * 2.5 < pr.home_runs) {
        pr.home_runs = season_hr * 2.5;
    }
}

// The league's environment: a replayed season's rules of the designated
// hitter, and the levels of a league the engine controls.
void apply_league_environment(const GAME& game, BATTING_RATES& br, PITCHING_RATES& pr)
{
    const LEAGUE& lg = *game.league;
    if (!lg.control_engine && lg.historical_league && lg.season_year >= 1973 && lg.season_year <= 2012) {
        const bool dh = game.options ? game.options->use_dh != 0 : game.use_dh[1] != 0;
        if (!dh) {
            pr.strikeouts *= 1.04;
            pr.home_runs *= 0.97;
            pr.walks *= 0.98;
        } else {
            pr.strikeouts *= 0.97;
            pr.home_runs *= 1.03;
            pr.walks *= 1.07;
        }
    }
    if (lg.control_engine) {
        const int32_t v = lg.league_level;
        if (v > 1)
            br.home_runs += v * 0.5;
        if (v > 2) {
            br.walks += 2 * v - 2;
            pr.strikeouts += 5 * v - 5;
            br.babip += (v - 1) * 0.003;
        }
        if (v == 6) {
            br.babip += 0.02;
            br.walks += 7;
        }
    }
}

// The home side's edge, a pitcher not warmed up, and the defence's intent.
void apply_game_situation(const GAME& game, const PLAYER_GAME_BLOCK& pitching, BATTING_RATES& br,
                          PITCHING_RATES& pr)
{
    if (game.batting_side == 0) {
        br.strikeouts *= 1.04;
        br.home_runs *= 0.95;
        pr.strikeouts *= 1.04;
        br.walks *= 0.97;
    } else {
        br.strikeouts *= 0.95;
        br.home_runs *= 1.04;
        pr.strikeouts *= 0.95;
        br.walks *= 1.03;
    }

    if (game.use_warmup_rule && !pitching.game_warmed_up) {
        br.strikeouts *= 0.6;
        br.home_runs *= 1.3;
        br.walks *= 2;
    }

    if (game.defence_intent == DEFENCE_HOLD_RUNNERS) {
        br.home_runs *= 1.03;
        pr.strikeouts *= 0.98;
    } else if (game.defence_intent == DEFENCE_PITCH_AROUND) {
        br.strikeouts *= 1.1;
        br.home_runs *= 0.8;
        br.hits *= 0.9;
        br.walks = std::max(br.walks * 2.5, 120.0);
    } else if (game.defence_intent == DEFENCE_PITCH_TO_CONTACT) {
        br.strikeouts *= 0.2;
        br.home_runs *= 1.3;
        br.hits *= 1.3;
        br.walks *= 0.2;
        br.hit_by_pitch *= 0.2;
    }
}

// A batter on a big day is pitched around.
void pitch_around_a_big_day(const PLAYER& b, BATTING_RATES& br)
{
    const BASIC_BATTING_STATS* day = b.game_block.game_batting_line;
    if (!day)
        return;
    if (day->hr >= 2) {
        br.home_runs *= 0.85;
        br.walks *= 2.5;
    }
    if (day->h >= 4) {
        br.home_runs *= 0.7;
        br.walks *= 2.5;
    }
}

// Times through the order: the batter learns the pitcher; a starter
// without the best grade fades faster.
void apply_times_through_order(const PLAYER_GAME_BLOCK& pitching, int32_t times_up, bool starter,
                               PITCHING_RATES& pr)
{
    const int32_t grade = pitching.game_starter_grade;
    if (times_up == 0) {
        pr.home_runs *= 0.97;
        pr.strikeouts *= 1.05;
        pr.walks *= 1.05;
    } else if (times_up == 1) {
        pr.home_runs *= 1.01;
        if (starter && grade != 4)
            pr.strikeouts = pr.strikeouts * 0.98 * (0.95 - (3 - grade) * 0.01);
        else
            pr.strikeouts *= 0.98;
    } else {
        pr.home_runs *= 1.03;
        if (starter && grade != 4)
            pr.strikeouts = pr.strikeouts * 0.93 * (0.95 - (3 - grade) * 0.05);
        else
            pr.strikeouts *= 0.93;
        pr.walks *= 0.95;
    }
}

// The result from the rates, in four draws: walk or hit batter, strikeout
// or home run, a ball in play for a hit or an out, and the kind of hit.
int32_t draw_pitch_result(const GAME& game, BATTING_RATES& br, const PITCHING_RATES& pr)
{
    const LEAGUE_RATES& lr = game.league_rates;
    const int32_t walk = std::min(combine_rates(per(br.walks, br.plate_appearances), per(pr.walks, pr.plate_appearances),
                                                per(lr.bb, lr.pa_scale)),
                                  WALK_CHANCE_CAP);
    const int32_t hit_by_pitch = combine_rates(per(br.hit_by_pitch, br.plate_appearances),
                                               per(pr.hit_batsmen, pr.plate_appearances), per(lr.hp, lr.pa_scale));
    int32_t d = rand_1_to_n(CHANCE_SCALE);
    if (d <= walk)
        return RESULT_WALK;
    if (d <= walk + hit_by_pitch)
        return RESULT_HIT_BY_PITCH;

    const int32_t strikeout =
        combine_rates(per(br.strikeouts, br.at_bats), per(pr.strikeouts, pr.at_bats), per(lr.k, lr.ab_scale));
    const int32_t home_run = std::max(
        combine_rates(per(br.home_runs, br.at_bats), per(pr.home_runs, pr.at_bats), per(lr.hr, lr.ab_scale)), 1);
    d = rand_1_to_n(CHANCE_SCALE);
    if (d <= strikeout)
        return RESULT_STRIKEOUT;
    if (d <= strikeout + home_run)
        return RESULT_HOME_RUN;

    batting_rates_update_babip(br);
    const double babip = std::max(game.league->league_totals_mod_h * br.babip, 0.25);
    const int32_t hit = combine_rates(babip, pr.babip, lr.babip);
    d = rand_1_to_n(CHANCE_SCALE);
    if (hit < d)
        return RESULT_IN_PLAY_OUT;

    const double league_doubles = per(lr.d, lr.h);
    const double league_triples = per(lr.t, lr.h);
    const int32_t doubles =
        combine_rates(game.doubles_modifier * per(br.doubles, br.hits), league_doubles, league_doubles);
    const int32_t triples =
        combine_rates(per(br.triples, br.hits) * game.triples_modifier, league_triples, league_triples);
    d = rand_1_to_n(CHANCE_SCALE);
    if (d <= doubles + triples && walk_off_single(game))
        return RESULT_SINGLE;
    if (d <= doubles)
        return RESULT_DOUBLE;
    if (d <= doubles + triples)
        return RESULT_TRIPLE;
    return RESULT_SINGLE;
}

}  // namespace

int32_t GAME::decide_pitch_result()
{
    if (defence_intent == DEFENCE_HIT_BATTER)
        return RESULT_HIT_BY_PITCH;
    const int32_t interference = rand_1_to_n_uncapped(INTERFERENCE_SCALE);
    if (interference <= INTERFERENCE_SCALE && interference < INTERFERENCE_CHANCE)
        return RESULT_CATCHER_INTERFERENCE;
    if (!batter || !pitcher || !league)
        return RESULT_IN_PLAY_OUT;

    PLAYER& b = *batter;
    PLAYER& p = *pitcher;
    const LEAGUE& lg = *league;
    const bool starter = is_starting_pitcher(pitcher);
    const bool left = batter_hits_left();
    const int32_t times_up = game_plate_appearances(b);
    PLAYER_GAME_BLOCK& pitching = p.game_block;

    choose_rating_blocks(*this, starter, left, times_up);
    adjust_pitcher_ratings_for_condition();
    adjust_batter_ratings_for_condition();

    // A league whose stored hit rate on balls in play is missing would give
    // every pitcher a rate near 0: its totals' rate stands in, or a typical
    // one.
    const double babip_reference =
        league_babip > 0 ? league_babip : league_rates.babip > 0 ? league_rates.babip : TYPICAL_BABIP;
    batting_ratings_to_rates(b, batter_rates, batter_ratings, SEASON_AT_BATS, false);
    pitching_ratings_to_rates(pitcher_ratings, pitcher_rates, p, SEASON_AT_BATS, false, false, babip_reference);
    BATTING_RATES& br = batter_rates;
    PITCHING_RATES& pr = pitcher_rates;

    if (!lg.control_engine && pr.home_runs > 22 && starter)
        pr.home_runs = 22;
    tire_pitcher_past_his_budget(pitching, br, pr);
    if (b.position != POSITION_PITCHER && br.strikeouts > 150)
        br.strikeouts = 150;
    if (pr.home_runs < 2.0 && lg.season_year >= 1920)
        pr.home_runs = 2.0;
    limit_extreme_home_run_rates(*this, p, pr, starter);

    if (park) {
        apply_park_to_batting_rates(br, *park, left);
        apply_park_to_pitching_rates(*park, pr, left, babip_reference);
    }
    apply_league_environment(*this, br, pr);
    br.doubles = std::min(br.doubles, 50.0);
    apply_game_situation(*this, pitching, br, pr);

    const double catcher = (catcher_ability(*this) - 110) / 2000.0 + 1;
    pr.strikeouts *= catcher;
    pr.walks /= catcher;

    pitch_around_a_big_day(b, br);
    apply_times_through_order(pitching, times_up, starter, pr);
    return draw_pitch_result(*this, br, pr);
}
