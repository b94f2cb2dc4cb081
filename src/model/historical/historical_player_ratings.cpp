// The ratings a historical import gives each player it creates: talents
// from the seasons of his career the options choose, current ratings from
// the seasons around his import season. Both importers share one logic;
// the container's importer differs in the pitcher's first home-run floor
// and in when its talents take the babip.

#include <algorithm>
#include <cstdint>

#include "model/codes.h"
#include "model/creation/creation_adjustments.h"
#include "model/creation/personal_rolls.h"
#include "model/database/database.h"
#include "model/historical/historical_conversions.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_ratings.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace {

// A window wider than any career: the potential basis "career totals".
constexpr int32_t WHOLE_CAREER = 1 << 20;
// The strikeouts per 550 at-bats of a player who never pitched.
constexpr double NON_PITCHER_STRIKEOUTS = 5.0;

// The two sources' differences.
struct SOURCE_RULES {
    // The first home-run floor of a pitcher: the league line's home runs
    // over this.
    double home_run_floor_divisor;
    // The talents' babip from the home runs before their late-era cut.
    bool babip_before_home_run_cut;
};
constexpr SOURCE_RULES CSV_RULES{3.0, true};
constexpr SOURCE_RULES CONTAINER_RULES{4.0, false};

uint8_t to_byte(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// The import season, held to the years a stored line can carry, so the
// windows around it never overflow.
int32_t season_of(const PLAYER& player)
{
    return std::clamp<int32_t>(player.historical_stats_year, INT16_MIN, INT16_MAX);
}

// His position from his fielding games of the import season; without any
// he keeps his own, and a player of none becomes a first baseman.
void set_season_position(PLAYER* player)
{
    if (const int32_t best = most_played_position(player->fielding_lines, season_of(*player)))
        player->position = static_cast<uint8_t>(best);
    if (player->position == 0)
        player->position = POSITION_FIRST_BASE;
}

// A sample's walks without the intentional ones (a damaged line may claim
// more of those), moved to the neutral era when the options ask.
void prepare_batting(BATTING_STATS* sample, const HISTORICAL_IMPORT_SETTINGS& options, int32_t year)
{
    sample->bb = std::max(0, sample->bb - sample->ibb);
    if (options.hist_all_eras)
        normalize_batting_to_era(sample, year);
}

void prepare_pitching(PITCHING_STATS* sample, const HISTORICAL_IMPORT_SETTINGS& options, int32_t year)
{
    sample->bb = std::max(0, sample->bb - sample->iw);
    if (options.hist_all_eras)
        normalize_pitching_to_era(sample, year);
}

// The sample padded toward the options' targets with the league line of
// the import season. A pitcher's batting is judged on half the thresholds.
void top_up_batting(const BATTING_STATS& sample, const HISTORICAL_IMPORT_SETTINGS& options,
                    const BATTING_STATS& league_line, bool pitcher, bool halve_for_pitcher, BATTING_RATES* out)
{
    const RATING_TARGET target = choose_batting_target(sample.ab, 1, options.hist_weaken_hitters_ab,
                                                       options.hist_adjust_hitters_ab, pitcher && halve_for_pitcher,
                                                       true);
    *out = BATTING_RATES();
    top_up_batting_line(target.target, target.mode, sample, league_line, out, pitcher);
}

// The pitching sample padded likewise (a starter needs four times the
// innings), with the first home-run floor and cap, and the fixed
// strikeouts of a player who never pitched.
void top_up_pitching(const PITCHING_STATS& sample, const HISTORICAL_IMPORT_SETTINGS& options,
                     const BATTING_STATS& league_line, const PLAYER& player, const SOURCE_RULES& rules,
                     PITCHING_RATES* out)
{
    const bool pitcher = player.position == POSITION_PITCHER;
    const RATING_TARGET target =
        choose_pitching_target(sample.ip, 1, options.hist_weaken_pitchers_ip, options.hist_adjust_pitchers_ip,
                               player.role == ROLE_STARTER, true);
    *out = PITCHING_RATES();
    top_up_pitching_line(target.target, target.mode, sample, league_line, out, !pitcher);
    limit_pitching_home_runs(out, league_line.hr, rules.home_run_floor_divisor);
    if (!pitcher && sample.g == 0)
        out->strikeouts = NON_PITCHER_STRIKEOUTS;
}

template <typename IMPORTER>
void calc_talents(IMPORTER* importer, PLAYER* player, const SOURCE_RULES& rules)
{
    if (!importer || !player || !importer->database)
        return;
    const HISTORICAL_IMPORT_SETTINGS& options = importer->database->historical_import;
    const BATTING_STATS& league_line = importer->league_batting_line;
    const bool neutral = importer->neutralized != 0;
    const int32_t y = season_of(*player);
    const int32_t basis = options.hist_potential_basis;
    set_season_position(player);
    const bool pitcher = player->position == POSITION_PITCHER;

    BATTING_STATS batting;
    sum_potential_batting_lines(neutral ? player->neutralized_batting_lines : player->batting_lines, y, WHOLE_CAREER,
                                basis, &batting);
    prepare_batting(&batting, options, y);
    BATTING_RATES r;
    top_up_batting(batting, options, league_line, pitcher, false, &r);
    correct_batting_rates(&r, y, false, rules.babip_before_home_run_cut);
    batting_rates_to_ratings(r, player->internal_batting_ratings_talent);

    PITCHING_STATS pitching;
    sum_potential_pitching_lines(neutral ? player->neutralized_pitching_lines : player->pitching_lines, y,
                                 WHOLE_CAREER, basis, player->role == ROLE_STARTER ? 250 : 100, &pitching);
    prepare_pitching(&pitching, options, y);
    PITCHING_RATES q;
    top_up_pitching(pitching, options, league_line, *player, rules, &q);
    PITCHING_MISC_RATINGS& misc = player->internal_pitching_ratings_misc;
    if (misc.ground_fly == 0)
        misc.ground_fly = to_byte(player->calc_ground_fly_rating(q.home_runs, league_line.hr));
    int32_t velocity = player->calc_velocity_rating(q.strikeouts);
    if (velocity < 19)
        ++velocity;
    misc.velocity = to_byte(velocity);
    apply_starter_factor(&q, pitching.g, pitching.gs, player->role == ROLE_CLOSER, league_line.hr);

    const bool short_repertoire = misc.stamina < 50 || misc.stamina >= 100;
    // A new repertoire for anyone who does not pitch or throws too few
    // pitches for his role.
    const int32_t pitches = player->count_pitches(true);
    const bool new_kinds = !pitcher || pitches < 2 || (player->role == ROLE_STARTER && pitches < 3);
    player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches_talent, new_kinds, player->role,
                                      short_repertoire, false, q.strikeouts);
    pitching_rates_to_ratings(*player, q, player->internal_pitching_ratings_talent,
                              player->internal_pitching_ratings_pitches_talent);

    player->true_potential_pitches = player->internal_pitching_ratings_pitches_talent;
    player->true_potential_pitching = player->internal_pitching_ratings_talent;
    player->true_potential_batting = player->internal_batting_ratings_talent;
}

// The seasons a current rating weighs: the import season and the league's
// recalculation base around it, the import season twice when the league
// doubles its weight. Without the options' league only the import season
// counts.
struct SEASON_WINDOW {
    int32_t from = 0;
    int32_t to = 0;
    int32_t year = 0;
    bool twice = false;

    bool holds(int32_t line_year) const { return line_year >= from && line_year <= to; }
    int32_t times(int32_t line_year) const { return twice && line_year == year ? 2 : 1; }
};

SEASON_WINDOW season_window(const DATABASE& database, int32_t year)
{
    const LEAGUE* league =
        database.world ? database.world->get_league(database.historical_import.hist_league_id) : nullptr;
    SEASON_WINDOW window;
    const int32_t w = league ? league->ratings_recalc_base : 0;
    window.from = year - w;
    window.to = year + w;
    window.year = year;
    window.twice = league && league->double_weight_current_year != 0;
    return window;
}

// The window's lines summed; real lines are first taken out of their
// club's park (adjust), neutralized lines already are.
template <typename LINE, typename SAMPLE, typename ADJUST>
void sum_current_lines(const DATABASE& database, const PTRARRAY& lines, bool neutral, const SEASON_WINDOW& window,
                       SAMPLE* sample, ADJUST adjust)
{
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        if (!line || !window.holds(line->year))
            continue;
        LINE adjusted = *line;
        if (!neutral)
            if (const PARK* park =
                    find_team_park(&database, find_line_team(&database, line->team_id, line->historical_team_id)))
                adjust(adjusted, *park);
        for (int32_t n = window.times(line->year); n > 0; --n)
            sample->add_game_stats(adjusted);
    }
}

template <typename IMPORTER>
void calc_current(IMPORTER* importer, PLAYER* player, const SOURCE_RULES& rules)
{
    if (!importer || !player || !importer->database)
        return;
    const DATABASE& database = *importer->database;
    const HISTORICAL_IMPORT_SETTINGS& options = database.historical_import;
    const BATTING_STATS& league_line = importer->league_batting_line;
    const bool neutral = importer->neutralized != 0;
    const int32_t y = season_of(*player);
    const SEASON_WINDOW window = season_window(database, y);
    const bool random_splits = options.hist_random_splits != 0;
    set_season_position(player);
    const bool pitcher = player->position == POSITION_PITCHER;

    BATTING_STATS batting;
    sum_current_lines<BASIC_BATTING_STATS>(
        database, neutral ? player->neutralized_batting_lines : player->real_batting_lines, neutral, window,
        &batting,
        [player](BASIC_BATTING_STATS& line, const PARK& park) { remove_park_from_batting_line(*player, line, park); });
    prepare_batting(&batting, options, y);
    BATTING_RATES r;
    top_up_batting(batting, options, league_line, pitcher, true, &r);
    correct_batting_rates(&r, y, true);
    batting_rates_to_ratings(r, player->internal_batting_ratings_overall);
    player->set_triples_share(r);
    roll_platoon_splits(*player, random_splits, false);
    player->derive_platoon_splits(false);
    player->apply_platoon_splits();

    PITCHING_STATS pitching;
    sum_current_lines<BASIC_PITCHING_STATS>(
        database, neutral ? player->neutralized_pitching_lines : player->real_pitching_lines, neutral, window,
        &pitching,
        [player](BASIC_PITCHING_STATS& line, const PARK& park) {
            remove_park_from_pitching_line(*player, park, line);
        });
    prepare_pitching(&pitching, options, y);
    PITCHING_RATES q;
    top_up_pitching(pitching, options, league_line, *player, rules, &q);
    correct_imported_pitching_rates(&q, {pitching.bf, pitching.hp, pitching.bk, pitching.wp}, y,
                                    importer->dh_flag != 0, pitcher);
    apply_starter_factor(&q, pitching.g, pitching.gs, player->role == ROLE_CLOSER, league_line.hr);

    player->internal_pitching_ratings_pitches = player->internal_pitching_ratings_pitches_talent;
    player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches, false, 0, false, false,
                                      q.strikeouts);
    pitching_rates_to_ratings(*player, q, player->internal_pitching_ratings_overall,
                              player->internal_pitching_ratings_pitches);
    roll_pitching_splits(*player, random_splits, false);
    player->derive_platoon_splits(false);
    player->apply_platoon_splits();
}

}  // namespace

void HISTORICAL_IMPORTER::calc_talent_ratings(PLAYER* player)
{
    calc_talents(this, player, CSV_RULES);
}

void HISTORICAL_IMPORTER::calc_current_ratings(PLAYER* player)
{
    calc_current(this, player, CSV_RULES);
}

void DB_HISTORICAL_IMPORTER::calc_talent_ratings(PLAYER* player)
{
    calc_talents(this, player, CONTAINER_RULES);
}

void DB_HISTORICAL_IMPORTER::calc_current_ratings(PLAYER* player)
{
    calc_current(this, player, CONTAINER_RULES);
}
