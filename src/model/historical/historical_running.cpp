// What an imported player's real seasons tell that the game's own
// statistics cannot: a pitcher's role and stamina and his years in the
// majors; a position player's years, his sacrifice bunting, speed,
// stealing and baserunning (caught stealing estimated where the early
// seasons kept none) and how prone he is to injury. Both importers share
// these steps; they read the player, the importer's neutralized copy and
// league and the database's options.

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/codes.h"
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_ratings.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t ENOUGH_AT_BATS = 300;
constexpr int32_t LAST_SEASON_WITHOUT_CAUGHT_STEALING = 1950;
constexpr int32_t FIRST_SEASON_WITH_SACRIFICES = 1895;
constexpr int32_t LAST_EARLY_RUNNING_SEASON = 1920;
// Stealing in the band of 15 to 30 attempts per 140 first-base times: the
// success rate plus this, times 110 (the league's own rating step adds 0.6).
constexpr double IMPORT_MIDDLE_STEALING_BONUS = 0.67;

uint8_t to_byte(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

int32_t season_of(const PLAYER& player)
{
    return std::clamp<int32_t>(player.historical_stats_year, INT16_MIN + 3, INT16_MAX - 1);
}

template <typename IMPORTER>
const HISTORICAL_IMPORT_SETTINGS* options_of(const IMPORTER* importer)
{
    return importer->database ? &importer->database->historical_import : nullptr;
}

template <typename IMPORTER>
LEAGUE* league_of(const IMPORTER* importer, int32_t league_id)
{
    DATABASE* database = importer->database;
    return database && database->world ? database->world->get_league(league_id) : nullptr;
}

// Adds one to the experience for each season before the import season,
// however many lines (clubs) it has; the lines come in season order.
template <typename LINE>
void count_season(PLAYER* player, const LINE& line, int32_t y, int32_t* last_counted)
{
    if (line.year < y && line.year != *last_counted) {
        player->experience = static_cast<int16_t>(std::min<int32_t>(player->experience + 1, INT16_MAX));
        *last_counted = line.year;
    }
}

// ---- Pitcher role and stamina

void sum_stamina_lines(PITCHING_STATS* sum, const PTRARRAY& lines, int32_t basis, int32_t y)
{
    sum->clear();
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
        if (!line)
            continue;
        const bool in = basis == 2 ? true : basis == 1 ? line->year >= y - 1 && line->year <= y + 1 : line->year == y;
        if (in)
            sum->add_game_stats(*line);
    }
}

template <typename IMPORTER>
void pitcher_role_step(IMPORTER* importer, PLAYER* player)
{
    const HISTORICAL_IMPORT_SETTINGS* options = options_of(importer);
    if (!options || !player)
        return;
    // A basis outside the three choices is the imported season's.
    const int32_t basis = options->hist_stamina_basis <= 2 ? options->hist_stamina_basis : 0;
    const int32_t y = season_of(*player);
    const PTRARRAY& lines = importer->neutralized ? player->neutralized_pitching_lines : player->pitching_lines;
    PITCHING_STATS sum;
    sum_stamina_lines(&sum, lines, basis, y);
    const int32_t outs = sum.ip * 3 + sum.ipf;
    if (outs > 0 && player->fielding_experience[POSITION_PITCHER] == 0)
        player->fielding_experience[POSITION_PITCHER] = 100;
    const PITCHER_ROLE role = choose_pitcher_role(sum.g, sum.gs, outs, sum.s, basis);
    player->role = static_cast<uint8_t>(role.role);
    player->internal_pitching_ratings_misc.stamina = to_byte(role.stamina);

    if (player->position == POSITION_PITCHER) {
        int32_t last_counted = INT32_MIN;
        for (int32_t i = 0; i < player->pitching_lines.count; ++i)
            if (const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->pitching_lines.get(i)))
                count_season(player, *line, y, &last_counted);
    }

    const int32_t batted = sum.gb + sum.fb;
    const double share = batted > 0 ? double(sum.gb) / batted : 0.0;
    if (share > 0.25 && share < 0.8)
        player->internal_pitching_ratings_misc.ground_fly = to_byte(round_to_int(share * 100.0));
}

// ---- Running and durability

// The caught stealing of an early season that kept none, from how often
// the runner reached and how often he scored; added to the sum.
void estimate_caught_stealing(BATTING_STATS* sum, const BASIC_BATTING_STATS& line)
{
    const double o = double(line.h) + line.bb - line.hr;
    const double sb = line.sb;
    if (o > 100) {
        sum->cs = static_cast<int32_t>(std::trunc(sum->cs + sb * (1.0 - (1.5 * sb / o + 0.4))));
        return;
    }
    // A runner who never scored gives no rate to estimate from (it would
    // divide by zero): he adds nothing, like a season without steals.
    const double q = o > 0 && line.r > 0 ? line.r / o : 0.0;
    if (line.sb == 0 || q <= 0)
        return;
    sum->cs += round_to_int(1.2 * sb * (1.0 / (q / 0.34 * 0.57) - 1.0));
}

bool early_without_caught_stealing(const BASIC_BATTING_STATS& line)
{
    return line.year <= LAST_SEASON_WITHOUT_CAUGHT_STEALING && line.cs == 0;
}

// The lines of the seasons from..to summed, each early one without caught
// stealing followed by its estimate.
void sum_running_window(BATTING_STATS* sum, const PTRARRAY& lines, int32_t from, int32_t to)
{
    sum->clear();
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
        if (!line || line->year < from || line->year > to)
            continue;
        sum->add_game_stats(*line);
        if (early_without_caught_stealing(*line))
            estimate_caught_stealing(sum, *line);
    }
}

// The whole career, an early line without caught stealing counted twice
// and estimated only before the live-ball era.
void sum_running_career(BATTING_STATS* sum, const PTRARRAY& lines)
{
    sum->clear();
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
        if (!line)
            continue;
        sum->add_game_stats(*line);
        if (!early_without_caught_stealing(*line))
            continue;
        sum->add_game_stats(*line);
        if (line->year < LAST_EARLY_RUNNING_SEASON)
            estimate_caught_stealing(sum, *line);
    }
}

// The first pass also counts a position player's years before the import
// season; the wider passes come only for a record under 300 at-bats.
void sum_running_lines(PLAYER* player, const PTRARRAY& lines, int32_t y, BATTING_STATS* sum)
{
    const bool pitcher = player->position == POSITION_PITCHER;
    int32_t last_counted = INT32_MIN;
    sum->clear();
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
        if (!line)
            continue;
        if (!pitcher)
            count_season(player, *line, y, &last_counted);
        if (line->year < y || line->year > y + 1)
            continue;
        sum->add_game_stats(*line);
        if (early_without_caught_stealing(*line))
            estimate_caught_stealing(sum, *line);
    }
    if (sum->ab < ENOUGH_AT_BATS)
        sum_running_window(sum, lines, y - 3, y + 1);
    if (sum->ab < ENOUGH_AT_BATS)
        sum_running_career(sum, lines);
    // An estimate can come out negative for an absurd line; no runner is
    // caught fewer than no times.
    sum->cs = std::max(sum->cs, 0);
}

void set_bunt_rating(PLAYER* player, const BATTING_STATS& sum, int32_t y)
{
    if (y < FIRST_SEASON_WITH_SACRIFICES)
        return;
    int32_t bunt = 10;
    if ((sum.sh > 0 || sum.pa > 200) && sum.pa > 0) {
        const double scale = player->position == POSITION_PITCHER ? 500.0 : 666.0;
        bunt = std::clamp(round_to_int(double(sum.sh) / sum.pa * 6.0 * scale), 10, 200);
    }
    player->internal_batting_ratings_misc.bunt = to_byte(bunt);
}

void set_running_ratings(PLAYER* player, const BATTING_STATS& sum, int32_t y)
{
    const bool pitcher = player->position == POSITION_PITCHER;
    double x = 0.0;
    double q = 0.0;
    if (sum.ab > 0) {
        const double f = double(sum.h) - sum.d - sum.t - sum.hr + sum.bb + sum.hp;
        const int32_t attempts = sum.sb + sum.cs;
        x = f > 0 ? attempts / f * 140.0 : 0.0;
        q = attempts > 0 ? double(sum.sb) / attempts : 0.0;
    }
    if (pitcher && sum.sb < 5) {
        x = 0.0;
        if (q == 1.0)
            q = 0.5;
    }
    const bool short_record = sum.ab < ENOUGH_AT_BATS;
    int32_t speed = speed_from_attempts(x, sum.ab);
    if (short_record && x > 30)
        x = 30;
    int32_t stealing = stealing_from_success(q, x, IMPORT_MIDDLE_STEALING_BONUS);
    if (y <= LAST_EARLY_RUNNING_SEASON && speed > 120 && stealing < speed)
        stealing = std::min(230, round_to_int(speed * 1.15));
    if (speed > 120 && stealing < speed - 20)
        stealing = speed - 20;
    stealing = std::min(stealing, 230);
    if (short_record && speed > 150)
        speed = 120 + rand_1_to_n(40);
    int32_t baserunning = std::clamp((speed + stealing) / 2 - rand_1_to_n(100) + 50, 10, 200);
    if (rand_1_to_n(5) == 1 && speed > 30 && !pitcher)
        baserunning = 50 + rand_1_to_n(150);
    player->internal_running_ratings.speed = to_byte(speed);
    player->internal_running_ratings.stealing = to_byte(stealing);
    player->internal_running_ratings.baserunning = to_byte(baserunning);
}

void set_proneness(PLAYER* player, const PTRARRAY& pitching, const LEAGUE* league, int32_t y)
{
    if (!league)
        return;
    const int32_t n = league->rules_schedule_games_per_team;
    int32_t prone;
    if (player->position != POSITION_PITCHER) {
        // The real season, whatever the neutralized choice.
        BATTING_STATS season;
        for (int32_t i = 0; i < player->real_batting_lines.count; ++i) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->real_batting_lines.get(i));
            if (line && line->year == y)
                season.add_game_stats(*line);
        }
        prone = batter_proneness(season.g, n);
    } else {
        PITCHING_STATS season;
        sum_stamina_lines(&season, pitching, 0, y);
        prone = pitcher_proneness(season.g, season.gs, n, league->rotation_size);
    }
    player->prone_overall = player->prone_back = player->prone_arm = to_byte(prone);
}

template <typename IMPORTER>
void running_step(IMPORTER* importer, PLAYER* player)
{
    const HISTORICAL_IMPORT_SETTINGS* options = options_of(importer);
    if (!options || !player)
        return;
    const int32_t y = season_of(*player);
    const bool neutral = importer->neutralized != 0;
    const PTRARRAY& batting = neutral ? player->neutralized_batting_lines : player->real_batting_lines;
    const PTRARRAY& pitching = neutral ? player->neutralized_pitching_lines : player->real_pitching_lines;
    BATTING_STATS sum;
    sum_running_lines(player, batting, y, &sum);
    set_bunt_rating(player, sum, y);
    set_running_ratings(player, sum, y);
    set_proneness(player, pitching, league_of(importer, importer->league_id), y);
    roll_service_time(league_of(importer, options->hist_league_id), *player);
}

}  // namespace

void HISTORICAL_IMPORTER::set_pitcher_role_and_stamina(PLAYER* player)
{
    pitcher_role_step(this, player);
}

void DB_HISTORICAL_IMPORTER::set_pitcher_role_and_stamina(PLAYER* player)
{
    pitcher_role_step(this, player);
}

void HISTORICAL_IMPORTER::set_running_and_durability(PLAYER* player)
{
    running_step(this, player);
}

void DB_HISTORICAL_IMPORTER::set_running_and_durability(PLAYER* player)
{
    running_step(this, player);
}
