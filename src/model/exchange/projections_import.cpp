/*
 * Reads the two projection files into lists of split rows, finds the player each row belongs to,
 * and turns his projected season into ratings and talents. Both files are read completely before
 * any player is changed, so a missing file leaves everyone untouched. For each match the counts
 * are raised, cleared of the home park and scaled to 550 at bats where there are at bats, then
 * converted to ratings; the talents follow from those and the player's age. The speed and stealing
 * ratings come straight from the row's own counts, and several steps draw random numbers.
 */
#include "model/exchange/projections_import.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/historical/csv_field_list.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"

namespace {

constexpr int32_t PROJECTION_LINE_SIZE = 4096;
constexpr double SCALE_AT_BATS = 550.0;

// Field numbers count from 0. The name columns are the same in both files; the others differ, so a
// BAT_ number must not be used on a pitching row or a PIT_ number on a batting row.
enum : int32_t {
    COL_LAST_NAME = 1,
    COL_FIRST_NAME = 2,
    BAT_HEIGHT = 6,
    BAT_WEIGHT = 7,
    BAT_PLATE_APPEARANCES = 13,
    BAT_AT_BATS = 14,
    BAT_DOUBLES = 17,
    BAT_TRIPLES = 18,
    BAT_HOME_RUNS = 19,
    BAT_HITS = 20,
    BAT_WALKS = 23,
    BAT_HIT_BY_PITCH = 24,
    BAT_STRIKEOUTS = 25,
    BAT_STOLEN_BASES = 29,
    BAT_CAUGHT_STEALING = 30,
    BAT_PROJECTION_ID = 48,
    PIT_HEIGHT = 5,
    PIT_WEIGHT = 6,
    PIT_GAMES = 16,
    PIT_STARTS = 17,
    PIT_INNINGS = 18,
    PIT_HITS = 19,
    PIT_HOME_RUNS = 20,
    PIT_WALKS = 21,
    PIT_STRIKEOUTS = 22,
    PIT_GROUND_BALLS = 25,
    PIT_PROJECTION_ID = 39,
};

// Text that is empty or no number becomes 0, so a short or damaged row gives zeros instead of an
// error. A decimal is cut at the point.
int32_t field_int(const PTRARRAY& fields, int32_t column)
{
    return std::atoi(get_csv_field(&fields, column).c_str());
}

double field_double(const PTRARRAY& fields, int32_t column)
{
    return std::atof(get_csv_field(&fields, column).c_str());
}

uint8_t to_byte(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// The body of a row: inches to centimetres, pounds kept.
void set_body(PLAYER* player, const PTRARRAY& fields, int32_t height_column, int32_t weight_column,
              int32_t id_column)
{
    // 74 inches make 187.96, stored as 188. A row without height or weight overwrites the player's
    // with 0. The stored id lets later rows find him by id even if this one matched by name.
    player->height = static_cast<int16_t>(round_to_int(field_int(fields, height_column) * 2.54));
    player->weight = static_cast<int16_t>(field_int(fields, weight_column));
    player->projection_id = field_int(fields, id_column);
}

// The band's lower bound plus 0..9 (0..4 for the slowest band).
int32_t speed_from_attempt_index(int32_t index)
{
    // The first band whose limit lies above the index wins, so the limits must rise. Index 49
    // falls under the limit 50 and gives 186 to 195; from 80 on no band fits and the result is 231
    // to 240. An index below 2 does not get here, as set_running() draws 6 to 10 for it.
    static const struct {
        int32_t below;
        int32_t low;
    } bands[] = {{3, 11},   {5, 21},   {7, 31},   {9, 41},   {12, 61},  {15, 81},  {18, 101},
                 {22, 111}, {25, 121}, {30, 136}, {32, 146}, {35, 156}, {40, 166}, {45, 176},
                 {50, 186}, {55, 196}, {60, 201}, {70, 211}, {80, 221}};
    for (const auto& band : bands)
        if (index < band.below)
            return band.low + rand_in_range(0, 9);
    return 231 + rand_in_range(0, 9);
}

// The more often a runner tries, the more his success share is worth. At a share of 0.8, index 20
// gives int(1.47 x 110) = 161 and index 60 gives round(0.8 x 250) = 200. A perfect share at that
// index would be 250 and is cut to 230.
int32_t stealing_from_success(double share, int32_t index)
{
    int32_t value;
    if (index < 4)
        value = static_cast<int32_t>((share + 0.55) * 20);
    else if (index < 15)
        value = static_cast<int32_t>((share + 0.55) * 110);
    else if (index < 30)
        value = static_cast<int32_t>((share + 0.67) * 110);
    else if (index < 60)
        value = round_to_int(share * 220);
    else
        value = round_to_int(share * 250);
    return std::min(value, 230);
}

void set_running(PLAYER* player, const PTRARRAY& fields)
{
    int32_t stolen = field_int(fields, BAT_STOLEN_BASES);
    int32_t caught = field_int(fields, BAT_CAUGHT_STEALING);
    // Too few attempts say nothing about a runner, so his speed and stealing stay as they were.
    // The return also keeps the division by stolen + caught below from meeting zero.
    if (stolen + caught < 6)
        return;
    // Steals above 40 count one and a half times, with one more caught for each four added: 60 and
    // 10 become 70 and 12. This changes both the attempt index and the success share.
    if (stolen >= 40) {
        const int32_t extra = round_to_int((stolen - 40) * 0.5);
        stolen += extra;
        caught += extra / 4;
    }
    const int32_t doubles = field_int(fields, BAT_DOUBLES);
    const int32_t triples = field_int(fields, BAT_TRIPLES);
    // Times the batter stood on first: singles, walks and hit by pitch. Extra-base hits are taken
    // off because the hits include them.
    const double on_base = field_double(fields, BAT_HITS) + field_int(fields, BAT_WALKS) +
                           field_int(fields, BAT_HIT_BY_PITCH) - doubles - triples -
                           field_int(fields, BAT_HOME_RUNS);
    // 25 attempts in 200 times on base give int(0.125 x 140) = 17. Without any time on base the
    // index is 0, which leads to the slowest band.
    const int32_t index = on_base > 0 ? static_cast<int32_t>((stolen + caught) / on_base * 140) : 0;
    double success = static_cast<double>(stolen) / (stolen + caught);

    int32_t speed;
    // A pitcher with fewer than 5 steals is slow whatever his index. A perfect share on so few
    // tries is taken as one half, so that it does not make a slow runner a good base stealer.
    if ((player->position == 1 && stolen < 5) || index < 2) {
        speed = 6 + rand_in_range(0, 4);
        if (success == 1.0)
            success = 0.5;
    } else {
        speed = speed_from_attempt_index(index);
    }
    // The share of triples among doubles and triples pulls the speed up or down. With 5 triples,
    // 25 doubles and speed 186, 900 x 5 / 30 = 150 less the capped 170 is -20, halved to -10, so
    // the speed becomes 176. Downward moves end at -25, upward ones at 50. Without triples the
    // speed stays, and the divisor cannot be 0.
    if (triples > 0) {
        int32_t d = static_cast<int32_t>(triples * 900.0 / (triples + doubles) - std::min(speed, 170));
        d = std::clamp(d, -50, 50);
        if (d < 0)
            d /= 2;
        speed += d;
        if (speed > 240)
            speed = 240;
        else if (speed <= 2)
            speed = rand_in_range(3, 12);
    }
    player->internal_running_ratings.speed = to_byte(speed);
    player->internal_running_ratings.stealing = to_byte(stealing_from_success(success, index));
}

// Raises a talent below its rating to the rating grown by the years to 27.
template <typename T>
void raise_talent(T& talent, T rating, double per_year, int32_t years)
{
    // A talent equal to or above the rating stays. The upper limit follows the type: a byte rating
    // of 240 grown by 5 years at 0.04 would be 288 and is stored as 255, while the 16-bit power
    // may go on.
    if (talent < rating)
        talent = static_cast<T>(std::clamp(round_to_int(rating * (1.0 + years * per_year)), 0,
                                           sizeof(T) == 1 ? 255 : 32767));
}

const PARK* home_park(DATABASE* database, const PLAYER* player)
{
    const TEAM* team = database->get_team(player->team_id);
    // A null result, for no team or no park, means that the projection is used without a park
    // correction.
    return team ? database->get_park(team->park_id) : nullptr;
}

// Adds one field list per row to rows, which the caller must release with free_rows(). False means
// the file could not be opened; a file without rows still gives true. Both ways out close the
// progress dialog.
bool read_projection_file(const FOLDER& folder, const char* name, const char* text, PTRARRAY* rows)
{
    open_progress_bar_dialog("Please wait...", text, 1, false);
    TEXT_FILE* file = open_text_file(&folder, name, TEXT_FILE_READ);
    if (!file) {
        close_progress_bar_dialog();
        return false;
    }
    char line[PROJECTION_LINE_SIZE];
    char first[PROJECTION_LINE_SIZE];
    while (file->read_whole_line(line, sizeof line)) {
        // Comment lines must be passed over before the field check, because that check ends the
        // reading.
        if (line[0] == '/')
            continue;
        // A line from which no first field can be taken stops the whole file, not only that line.
        // The rows read before it are kept and the result is still true.
        if (!get_delimited_field(line, 0, first, sizeof first))
            break;
        rows->add(make_csv_field_list(new PTRARRAY, line));
    }
    close_text_file(&file);
    close_progress_bar_dialog();
    return true;
}

// Each list needs both steps, first its fields and then the array itself. The count is reset so
// that the freed lists cannot be reached again.
void free_rows(PTRARRAY* rows)
{
    for (int32_t i = 0; i < rows->count; ++i) {
        auto* fields = static_cast<PTRARRAY*>(rows->get(i));
        free_csv_field_list(fields);
        delete fields;
    }
    rows->count = 0;
}

PLAYER* match_row(DATABASE* database, const PTRARRAY& fields, int32_t id_column, int32_t year, int32_t league_id)
{
    // Every player not matched yet keeps the id 0: a row without an id is
    // matched by name only.
    const int32_t id = field_int(fields, id_column);
    PLAYER* player = id > 0 ? database->find_player_by_projection_id(id) : nullptr;
    if (!player) {
        const std::string name = std::string(get_csv_field(&fields, COL_FIRST_NAME).c_str()) + " " +
                                 get_csv_field(&fields, COL_LAST_NAME).c_str();
        player = database->find_player_by_full_name(name.c_str());
    }
    // A player found by id but without a line for that year and league is refused; the name is not
    // tried after that.
    return player && player->has_batting_line(year, -1, league_id) ? player : nullptr;
}

}  // namespace

// A projection is a season line: half its games in the home park.
void adjust_batting_projection_for_park(BATTING_RATES& rates, const PARK& park, const PLAYER& player)
{
    remove_park_from_batting_rates(park, player, rates);
}

void adjust_pitching_projection_for_park(PITCHING_RATES& rates, const PARK& park, const PLAYER& player)
{
    remove_park_from_pitching_rates(park, player, rates);
}

// The overall ratings are made first, because the splits, the talents and the listed ratings are
// worked out after them and the talents are compared with them.
void apply_batting_projection(PLAYER* player, const PTRARRAY& fields, const PARK* park)
{
    set_body(player, fields, BAT_HEIGHT, BAT_WEIGHT, BAT_PROJECTION_ID);
    BATTING_RATES rates;
    rates.plate_appearances = field_int(fields, BAT_PLATE_APPEARANCES);
    rates.at_bats = field_int(fields, BAT_AT_BATS);
    rates.hits = field_double(fields, BAT_HITS);
    rates.doubles = field_int(fields, BAT_DOUBLES);
    rates.triples = field_int(fields, BAT_TRIPLES);
    rates.home_runs = field_int(fields, BAT_HOME_RUNS);
    rates.walks = field_int(fields, BAT_WALKS);
    rates.strikeouts = field_int(fields, BAT_STRIKEOUTS);
    rates.hit_by_pitch = field_int(fields, BAT_HIT_BY_PITCH);
    set_running(player, fields);

    // Hits are raised by 5 percent and home runs and walks by 10 before the park correction and
    // the scaling, so that both work on the raised counts.
    rates.hits *= 1.05;
    rates.home_runs *= 1.1;
    rates.walks *= 1.1;
    // A row without at bats skips the park and the scaling, which would divide by zero, and goes
    // into the conversion with the counts it has.
    if (rates.at_bats > 0) {
        if (park)
            adjust_batting_projection_for_park(rates, *park, *player);
        // 60 walks in 500 at bats, raised to 66, become 72.6 and are rounded to 73. The average,
        // slugging and on-base figures are set only afterwards, from the rounded counts, so that
        // they agree with them.
        const double scale = SCALE_AT_BATS / rates.at_bats;
        for (double* count : {&rates.hits, &rates.doubles, &rates.triples, &rates.home_runs, &rates.strikeouts,
                              &rates.walks, &rates.hit_by_pitch})
            *count = round_to_int(*count * scale);
        rates.at_bats = SCALE_AT_BATS;
        rates.plate_appearances = SCALE_AT_BATS + rates.walks + rates.hit_by_pitch;
        rates.avg = rates.hits / SCALE_AT_BATS;
        // Every hit is already counted once in hits, so a double adds one more base, a triple two
        // and a home run three.
        rates.slg = (rates.hits + rates.doubles + 2 * rates.triples + 3 * rates.home_runs) / SCALE_AT_BATS;
        rates.obp = (rates.hits + rates.walks + rates.hit_by_pitch) / rates.plate_appearances;
    }

    batting_rates_to_ratings(rates, player->internal_batting_ratings_overall);
    if (rates.triples > 0)
        player->set_triples_share(rates);
    player->derive_split_ratings_from_overall();

    const BATTING_RATINGS& rating = player->internal_batting_ratings_overall;
    BATTING_RATINGS& talent = player->internal_batting_ratings_talent;
    // Below 27 the five talents can only rise. From 27 on the whole group is replaced by the
    // ratings, which can also lower a talent: nothing is left to grow into.
    if (player->age < 27) {
        const int32_t years = 27 - player->age;
        raise_talent(talent.babip, rating.babip, 0.01, years);
        raise_talent(talent.strikeouts, rating.strikeouts, 0.025, years);
        raise_talent(talent.power, rating.power, 0.035, years);
        raise_talent(talent.gap, rating.gap, 0.02, years);
        raise_talent(talent.eye, rating.eye, 0.04, years);
    } else {
        talent = rating;
    }
    player->true_potential_batting = talent;
    player->apply_platoon_splits();
    player->copy_ratings_to_listed();
    player->calc_values();
}

void apply_pitching_projection(PLAYER* player, const PTRARRAY& fields, const PARK* park)
{
    set_body(player, fields, PIT_HEIGHT, PIT_WEIGHT, PIT_PROJECTION_ID);
    const int32_t games = field_int(fields, PIT_GAMES);
    // Half the games is not rounded: of 31 games 15 starts are too few and 16 are enough. Fewer
    // starts do not take the role from a pitcher who already starts.
    if (field_int(fields, PIT_STARTS) >= games / 2.0)
        player->role = ROLE_STARTER;
    const bool starter = player->role == ROLE_STARTER;

    PITCHING_RATES rates;
    rates.innings = field_double(fields, PIT_INNINGS);
    rates.hits = field_int(fields, PIT_HITS);
    rates.walks = field_int(fields, PIT_WALKS);
    rates.home_runs = field_int(fields, PIT_HOME_RUNS);
    // Batters faced are put together from outs, hits and walks: 180 innings, 170 hits and 60 walks
    // give 540 + 170 + 60 = 770, and without the walks 710 at bats.
    const double faced = rates.innings * 3 + rates.hits + rates.walks;
    rates.strikeouts = field_int(fields, PIT_STRIKEOUTS) * (starter ? 1.1 : 1.15);
    rates.plate_appearances = faced;
    rates.at_bats = faced - rates.walks;
    PITCHING_RATINGS& overall = player->internal_pitching_ratings_overall;
    if (rates.at_bats > 0) {
        if (park)
            adjust_pitching_projection_for_park(rates, *park, *player);
        // With 710 at bats the scale is 0.775: a starter's 170 strikeouts, raised to 187, become
        // 145, and 18 home runs become 14.
        const double scale = SCALE_AT_BATS / rates.at_bats;
        rates.home_runs = round_to_int(rates.home_runs * scale);
        rates.walks = round_to_int(rates.walks * scale);
        rates.strikeouts = round_to_int(rates.strikeouts * scale);
        rates.at_bats = SCALE_AT_BATS;
        // No column is read for these three, so the player's present overall figures stand in for
        // them. They must be taken before pitching_rates_to_ratings() is given the overall group
        // to fill.
        rates.hit_batsmen = overall.hp;
        rates.wild_pitches = overall.wild_pitch;
        rates.balks = overall.balk;
        rates.plate_appearances = SCALE_AT_BATS + rates.walks + rates.hit_batsmen;
    }

    PITCHING_MISC_RATINGS& misc = player->internal_pitching_ratings_misc;
    // A new starter may come from relief with little stamina; below 51 he gets 111 to 120. This
    // has to happen before the repertoire is made, which is given a test of the stamina.
    if (starter && misc.stamina < 51)
        misc.stamina = to_byte(rand_in_range(111, 120));
    misc.ground_fly = to_byte(round_to_int(field_double(fields, PIT_GROUND_BALLS) * 119));

    // The flag is set only for a pitcher short of pitches, fewer than three for a starter or two
    // for a reliever.
    const bool new_kinds = player->count_pitches(false) < (starter ? 3 : 2);
    // The pitches must exist before the rates are converted, since pitching_rates_to_ratings()
    // takes them as an argument.
    player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches, new_kinds, player->role,
                                      misc.stamina < 50 || misc.stamina >= 100, false, rates.strikeouts);
    pitching_rates_to_ratings(*player, rates, overall, player->internal_pitching_ratings_pitches);
    player->derive_split_ratings_from_overall();
    player->apply_platoon_splits();

    PITCHING_RATINGS& talent = player->internal_pitching_ratings_talent;
    if (player->age < 27) {
        const int32_t years = 27 - player->age;
        // The stuff talent is not raised by a factor like the other two. The talent pitches are
        // made anew for strikeouts grown by 2 percent a year, 10 percent at age 22, and the stuff
        // is then calculated from pitches.
        if (talent.stuff < overall.stuff) {
            player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches_talent, false, 0, false,
                                              false, rates.strikeouts * (1.0 + years * 0.02));
            player->calc_stuff_from_pitches();
        }
        raise_talent(talent.movement, overall.movement, 0.02, years);
        raise_talent(talent.control, overall.control, 0.035, years);
    } else {
        talent = overall;
        player->internal_pitching_ratings_pitches_talent = player->internal_pitching_ratings_pitches;
    }
    player->true_potential_pitching = talent;
    player->true_potential_pitches = player->internal_pitching_ratings_pitches_talent;
    player->copy_ratings_to_listed();
    player->calc_values();
}

// Searches the players in order and returns the first match; empty places and deleted players are
// passed over. An id of 0 would find any player not matched yet, so callers must ask for a
// positive one.
PLAYER* DATABASE::find_player_by_projection_id(int32_t projection_id) const
{
    for (int32_t i = 0; i < players.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(players.data[i]);
        if (player && !player->deleted && player->projection_id == projection_id)
            return player;
    }
    return nullptr;
}

bool DATABASE::import_projections()
{
    FOLDER folder;
    if (!select_macro_folder(&folder, "$MYCUSTDATA") || !folder.enter_sub_folder("projections", true)) {
        error_msgbox("DATABASE::import_projections - Could not open stats folder");
        return false;
    }
    PTRARRAY pitching;
    PTRARRAY batting;
    // The second file is not opened when the first is missing, and then no row is applied.
    const bool read = read_projection_file(folder, "pecota_pitching.csv", "Reading Pitching", &pitching) &&
                      read_projection_file(folder, "pecota_batting.csv", "Reading Batting", &batting);
    // Only the first league counts. Without a world or a league no player is changed, yet the
    // result is still true if both files were read.
    const LEAGUE* league =
        world && world->leagues.count > 0 ? static_cast<const LEAGUE*>(world->leagues.get(0)) : nullptr;
    if (read && league) {
        // The projections are of the season after the last one played: a
        // player counts when he played that last season in the league.
        const int32_t year = world->current_date.year - 1;
        // Pitchers come first. A player with rows in both files gets both, and the id stored by
        // his pitching row can already serve to find him for the batting row.
        for (int32_t i = 0; i < pitching.count; ++i) {
            const auto& fields = *static_cast<const PTRARRAY*>(pitching.get(i));
            if (PLAYER* player = match_row(this, fields, PIT_PROJECTION_ID, year, league->league_id))
                apply_pitching_projection(player, fields, home_park(this, player));
        }
        for (int32_t i = 0; i < batting.count; ++i) {
            const auto& fields = *static_cast<const PTRARRAY*>(batting.get(i));
            if (PLAYER* player = match_row(this, fields, BAT_PROJECTION_ID, year, league->league_id))
                apply_batting_projection(player, fields, home_park(this, player));
        }
    }
    // Also needed after a failed reading, when the pitching rows may already be in memory.
    free_rows(&pitching);
    free_rows(&batting);
    return read;
}
