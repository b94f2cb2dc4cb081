// A player's totals over a period or a split: last week, a month, home
// games, with two strikes, against left-handers and so on, from his game
// lines or, for what only a plate appearance knows, from his plate
// appearance records.

#include <cstdint>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// Period and split arguments share one set of codes. Months run from 6 to 17, and codes without a
// name here appear as plain numbers in the switches below. The order of the values matters: 32 is
// the last code a game line can answer, and range tests depend on the months, the ball-strike
// counts and the batting spots each being consecutive.
enum : int32_t {
    PERIOD_VS_LEFT = SPLIT_VS_LEFT,
    PERIOD_VS_RIGHT = SPLIT_VS_RIGHT,
    PERIOD_THIS_WEEK = 4,
    PERIOD_LAST_WEEK = 5,
    PERIOD_JANUARY = 6,
    PERIOD_DECEMBER = 17,
    PERIOD_ALL_STAR = SPLIT_ALL_STAR,
    PERIOD_SPRING = SPLIT_SPRING_TRAINING,
    PERIOD_EXHIBITION = SPLIT_EXHIBITION,
    PERIOD_PLAYOFFS = SPLIT_PLAYOFFS,
    PERIOD_LAST_YEAR = 22,
    PERIOD_TWO_YEARS_AGO = 23,
    PERIOD_CAREER = 24,
    PERIOD_LAST_GAME_CODE = 32,  // codes above are plate-appearance codes
    PERIOD_PINCH = 33,
    PERIOD_FIRST_SPOT = 66,
    PERIOD_LAST_SPOT = 74,
};

WORLD* the_world() { return current_database ? current_database->world : nullptr; }

// Game ids start at 1 while the list starts at 0, so id 1 is entry 0. An id outside 1 to count, or
// no loaded world, gives null, and the summing loops skip such a record.
const SCHEDULED_GAME* find_game(int32_t game_id)
{
    const WORLD* world = the_world();
    if (!world || game_id < 1 || game_id > world->scheduled_games.count)
        return nullptr;
    return static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(game_id - 1));
}

const TEAM* find_team(int32_t team_id) { return current_database ? current_database->get_team(team_id) : nullptr; }

// Without a world the year is 0, which week_of_year turns into -1.
int32_t current_year()
{
    const WORLD* world = the_world();
    return world ? world->current_date.year : 0;
}

// Week of the year counted from its first Monday (days before it are week
// 0), with the day and month taken in the given year.
int32_t week_of_year(int32_t year, int32_t month, int32_t day)
{
    if (year <= 0 || month < 1 || month > 12 || day < 1)
        return -1;
    // The day is cut to the month's length because the month and day may come from a different
    // year than the one given: February 29 read in a common year becomes February 28.
    const int last = get_days_in_month(year, month);
    CALENDAR_DATE date;
    date.set_date(month, year, day > last ? last : day);
    CALENDAR_DATE first;
    first.set_date(1, year, 1);
    // If January 1 is a Wednesday (weekday 4), this gives 1 + (2 - 4 + 7) % 7 = 6, and January 6
    // is the Monday. Adding 7 keeps the remainder from going negative for weekdays after Monday.
    const int32_t first_monday = 1 + (2 - first.get_weekday() + 7) % 7;  // weekday 2 is Monday
    const int32_t offset = date.get_day_of_year() - first_monday;
    // With the first Monday on day 6, days 6 to 12 are week 1 and day 13 opens week 2. The sign
    // test is needed because division rounds toward zero: day 5 has offset -1, and -1 / 7 + 1
    // would put it in week 1.
    return offset < 0 ? 0 : offset / 7 + 1;
}

int32_t current_week()
{
    const WORLD* world = the_world();
    if (!world)
        return -1;
    const CALENDAR_DATE& today = world->current_date;
    return week_of_year(today.year, today.month, today.day);
}

// The game type a period admits: spring training, exhibitions, playoffs and
// the all-star game only under their own codes, regular-season games under
// every other code.
int16_t admitted_game_type(int32_t code)
{
    // The summing loops apply this to the period only, never to the split. A split that asks for
    // another game type therefore matches nothing: period 6 admits regular-season games, and a
    // playoff split then rejects every one of them.
    switch (code) {
    case PERIOD_SPRING:
        return GAME_TYPE_SPRING_TRAINING;
    case PERIOD_EXHIBITION:
        return GAME_TYPE_EXHIBITION;
    case PERIOD_PLAYOFFS:
        return GAME_TYPE_PLAYOFF;
    case PERIOD_ALL_STAR:
        return GAME_TYPE_ALL_STAR;
    default:
        return GAME_TYPE_REGULAR_SEASON;
    }
}

// A game whose home team or park cannot be found counts as having no dome, so it falls under code
// 27 rather than 28.
bool park_has_dome(const SCHEDULED_GAME& game)
{
    const TEAM* home = find_team(game.home_team);
    const PARK* park = home && current_database ? current_database->get_park(home->park_id) : nullptr;
    return park && park->type == 1;
}

// The tests that need only the game and the side the player was on.
bool game_code_holds(int32_t code, const SCHEDULED_GAME& game, int32_t team_id)
{
    // Code 6 minus 5 is month 1, and code 17 minus 5 is month 12.
    if (code >= PERIOD_JANUARY && code <= PERIOD_DECEMBER)
        return game.month == code - (PERIOD_JANUARY - 1);
    switch (code) {
    case 0:
    case 1:
        return game.game_type == GAME_TYPE_REGULAR_SEASON;
    case PERIOD_THIS_WEEK:
    case PERIOD_LAST_WEEK: {
        // The game's month and day are placed in the current year before the weeks are compared.
        // The test for week >= 0 matters when there is no world: both sides would then be -1 and
        // every game would match this week.
        const int32_t week = current_week();
        const int32_t wanted = code == PERIOD_THIS_WEEK ? week : week - 1;
        return week >= 0 && week_of_year(current_year(), game.month, game.day) == wanted;
    }
    case PERIOD_ALL_STAR:
        return game.game_type == GAME_TYPE_ALL_STAR;
    case PERIOD_SPRING:
        return game.game_type == GAME_TYPE_SPRING_TRAINING;
    case PERIOD_EXHIBITION:
        return game.game_type == GAME_TYPE_EXHIBITION;
    case PERIOD_PLAYOFFS:
        return game.game_type == GAME_TYPE_PLAYOFF;
    case 25:
        return game.home_team == team_id;
    case 26:
        return game.away_team == team_id;
    case 27:
        return !park_has_dome(game);
    case 28:
        return park_has_dome(game);
    case 29:
        // A time of exactly 1700 belongs to code 30, so codes 29 and 30 together cover each game
        // once.
        return game.time < 1700;
    case 30:
        return game.time >= 1700;
    default:
        return false;
    }
}

bool count_is(const SHORT_BATTING_STATS& pa, int32_t balls, int32_t strikes)
{
    return pa.balls == balls && pa.strikes == strikes;
}

// The tests that need the plate appearance itself. Codes 2 and 3 are judged
// by the caller, who knows whose hand counts.
bool plate_appearance_code_holds(int32_t code, const SHORT_BATTING_STATS& pa)
{
    const bool on1 = pa.base1 != 0, on2 = pa.base2 != 0, on3 = pa.base3 != 0;
    // Twelve codes cover the counts in order of balls, then strikes. Code 58 is 6 past the start,
    // so 6 / 3 = 2 balls and 6 % 3 = 0 strikes; code 63 gives 3 balls and 2 strikes.
    if (code >= 52 && code <= 63)
        return count_is(pa, (code - 52) / 3, (code - 52) % 3);
    // Code 66 is spot 1 and code 74 is spot 9.
    if (code >= PERIOD_FIRST_SPOT && code <= PERIOD_LAST_SPOT)
        return pa.spot == code - (PERIOD_FIRST_SPOT - 1);
    switch (code) {
    case PERIOD_PINCH:
        return pa.pinch != 0;
    case 34:
        return pa.close != 0 && pa.inning > 6;
    case 35:
        return pa.inning >= 1 && pa.inning <= 3;
    case 36:
        return pa.inning >= 4 && pa.inning <= 6;
    case 37:
        return pa.inning >= 7 && pa.inning <= 9;
    case 38:
        return pa.inning > 9;
    case 39:
    case 40:
    case 41:
        // Codes 39, 40 and 41 stand for 0, 1 and 2 outs.
        return pa.outs == code - 39;
    case 42:
        // First base is ignored here, so this overlaps codes 45 to 50. Codes 43 to 50, in
        // contrast, name exact base states, and each of the eight states fits just one of them.
        return on2 || on3;
    case 43:
        return !on1 && !on2 && !on3;
    case 44:
        return on1 && !on2 && !on3;
    case 45:
        return !on1 && on2 && !on3;
    case 46:
        return !on1 && !on2 && on3;
    case 47:
        return on1 && on2 && !on3;
    case 48:
        return on1 && !on2 && on3;
    case 49:
        return !on1 && on2 && on3;
    case 50:
        return on1 && on2 && on3;
    case 51:
        return pa.strikes == 2;
    case 64:
        // Counts of 0-1, 0-2 and 1-2 hold here. Level counts fit neither this code nor 65, and 65
        // also leaves out 3-2 through its two-strike test.
        return pa.balls < pa.strikes;
    case 65:
        return pa.balls > pa.strikes && pa.strikes != 2;
    default:
        return false;
    }
}

// The hand that decides codes 2 and 3 of a plate appearance.
using HAND_TEST = bool (*)(const PLAYER& player, const SHORT_BATTING_STATS& pa, int32_t code);

const PLAYER* find_player(int32_t player_id)
{
    return current_database ? current_database->get_player(player_id) : nullptr;
}

// A batter's own records: the hand the opposing pitcher throws with.
bool pitcher_hand_holds(const PLAYER& /*player*/, const SHORT_BATTING_STATS& pa, int32_t code)
{
    // If the opponent is not found, the record fits neither hand, so the left and right splits can
    // add up to less than the whole.
    const PLAYER* pitcher = find_player(pa.opponent_player_id);
    if (!pitcher)
        return false;
    return pitcher->throws == (code == PERIOD_VS_LEFT ? 2 : 1);
}

// Records handed in from the pitcher's side: the batter is the record's
// opponent, and a switch hitter bats from the side facing away from the
// pitcher's throwing arm.
bool batter_hand_holds(const PLAYER& player, const SHORT_BATTING_STATS& pa, int32_t code)
{
    const PLAYER* batter = find_player(pa.opponent_player_id);
    if (!batter)
        return false;
    // A switch hitter (bats 3) facing a right-handed pitcher bats left and counts for code 2;
    // against a left-hander he counts for code 3.
    const bool throws_left = player.throws == 2;
    if (code == PERIOD_VS_LEFT)
        return batter->bats == 2 || (batter->bats == 3 && !throws_left);
    return batter->bats == 1 || (batter->bats == 3 && throws_left);
}

// The code's test on one record, after its game passed the filters.
bool record_code_holds(const PLAYER& player, int32_t code, const SCHEDULED_GAME& game, const SHORT_BATTING_STATS& pa,
                       HAND_TEST hand)
{
    // The hand codes go first because neither of the other two tests knows them; both would answer
    // false.
    if (code == PERIOD_VS_LEFT || code == PERIOD_VS_RIGHT)
        return hand(player, pa, code);
    if (code >= PERIOD_PINCH)
        return plate_appearance_code_holds(code, pa);
    // A record cannot tell whether he started the game.
    if (code == 31 || code == 32)
        return false;
    return game_code_holds(code, game, pa.team_id);
}

// Level 0 admits every league, even one that cannot be found. With any other level an unknown
// league fails.
bool league_level_is(int32_t league_id, int32_t level_id)
{
    if (level_id == 0)
        return true;
    WORLD* world = the_world();
    const LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    return league && league->league_level == level_id;
}

// Adds to the batting totals without clearing them, so the caller must clear first. A record has
// to pass the period and, from 2 upward, the split as well; splits 0 and 1 mean no further
// restriction.
void sum_plate_appearances(PLAYER& player, const PTRARRAY& records, int32_t period, int32_t league_id,
                           int32_t level_id, int32_t team_id, int32_t split, HAND_TEST hand)
{
    for (int32_t i = records.count - 1; i >= 0; --i) {
        const auto* pa = static_cast<const SHORT_BATTING_STATS*>(records.get(i));
        const SCHEDULED_GAME* game = pa ? find_game(pa->game_id) : nullptr;
        if (!game || game->game_type != admitted_game_type(period))
            continue;
        if ((league_id != 0 && game->league_id != league_id) || !league_level_is(game->league_id, level_id))
            continue;
        // With a team given, the game must involve that team, at home or away. With 0 the record's
        // own team stands in.
        const int32_t side = team_id != 0 ? team_id : pa->team_id;
        if (game->home_team != side && game->away_team != side)
            continue;
        if (!record_code_holds(player, period, *game, *pa, hand))
            continue;
        if (split >= 2 && !record_code_holds(player, split, *game, *pa, hand))
            continue;
        player.totals.write_batting().add_plate_appearance(*pa);
    }
}

// A game line's code test; plate-appearance codes keep nothing here.
bool line_code_holds(int32_t code, const SCHEDULED_GAME& game, int32_t team_id, int32_t gs)
{
    // Starts are known only from a game line's gs, which is why codes 31 and 32 are settled here
    // and refused for plate appearances.
    if (code == 31)
        return gs > 0;
    if (code == 32)
        return gs <= 0;
    if (code == PERIOD_VS_LEFT || code == PERIOD_VS_RIGHT || code > PERIOD_LAST_GAME_CODE)
        return false;
    return game_code_holds(code, game, team_id);
}

// The list holds untyped pointers and the cast is unchecked, so LINE must be the type actually
// stored in logs. Like the plate-appearance loop, this one only adds, and the caller clears the
// total. League and level are read from the line itself, not from the game.
template <typename LINE, typename TOTAL>
void sum_game_lines(TOTAL& total, const PTRARRAY& logs, int32_t period, int32_t league_id, int32_t level_id,
                    int32_t team_id, int32_t split)
{
    for (int32_t i = logs.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LINE*>(logs.get(i));
        const SCHEDULED_GAME* game = line ? find_game(line->game_id) : nullptr;
        if (!game || game->game_type != admitted_game_type(period))
            continue;
        if ((league_id != 0 && line->league_id != league_id) || (level_id != 0 && line->level_id != level_id))
            continue;
        if (team_id != 0 && game->home_team != team_id && game->away_team != team_id)
            continue;
        if (!line_code_holds(period, *game, line->team_id, line->gs))
            continue;
        if (split >= 2 && !line_code_holds(split, *game, line->team_id, line->gs))
            continue;
        total.add_game_stats(*line);
    }
}

}  // namespace

void PLAYER::calc_batting_stats_by_period(int32_t period, int32_t for_league_id, int32_t level_id,
                                          int32_t for_team_id, int32_t split)
{
    totals.write_batting().clear();
    switch (period) {
    case PERIOD_LAST_YEAR:
    case PERIOD_TWO_YEARS_AGO:
        // Code 22 gives the current year minus 1, code 23 the current year minus 2.
        calc_batting_stats_for_year(current_year() - (period - PERIOD_LAST_YEAR + 1), for_league_id, for_team_id, -1,
                                    level_id);
        return;
    case PERIOD_CAREER:
        // For a career the split only chooses between playoffs and code 1; every other split value
        // is treated as 1.
        calc_career_batting_stats(for_league_id, split == PERIOD_PLAYOFFS ? PERIOD_PLAYOFFS : 1, 0, level_id, 0);
        return;
    default:
        break;
    }
    // Plate appearances are used as soon as the period or a real split calls for them, even for a
    // split such as home games that a game line could answer. Period 31 with split 0 stays with
    // the game lines, where starts are recorded.
    if (period == PERIOD_VS_LEFT || period == PERIOD_VS_RIGHT || period >= PERIOD_PINCH || split >= 2)
        sum_plate_appearances(*this, plate_appearances, period, for_league_id, level_id, for_team_id, split,
                              pitcher_hand_holds);
    else
        sum_game_lines<BASIC_BATTING_STATS>(totals.write_batting(), batting_game_logs, period, for_league_id,
                                            level_id, for_team_id, split);
}

// Apart from the year and career codes, pitching is summed from game lines alone, so periods 2, 3
// and those above 32 leave the totals cleared.
void PLAYER::calc_pitching_stats_by_period(int32_t period, int32_t for_league_id, int32_t level_id,
                                           int32_t for_team_id, int32_t split)
{
    totals.write_pitching().clear();
    switch (period) {
    case PERIOD_LAST_YEAR:
    case PERIOD_TWO_YEARS_AGO:
        calc_pitching_stats_for_year(current_year() - (period - PERIOD_LAST_YEAR + 1), for_league_id, for_team_id,
                                     -1, level_id);
        return;
    case PERIOD_CAREER:
        calc_career_pitching_stats(for_league_id, split == PERIOD_PLAYOFFS ? PERIOD_PLAYOFFS : 1, level_id, 0);
        return;
    default:
        break;
    }
    sum_game_lines<BASIC_PITCHING_STATS>(totals.write_pitching(), pitching_game_logs, period, for_league_id, level_id,
                                         for_team_id, split);
}

// Here the player is the pitcher and the records are supplied by the caller, yet the result goes
// into his batting totals, replacing what was there. Passing batter_hand_holds makes codes 2 and 3
// depend on the batter's side instead of the pitcher's arm.
void PLAYER::calc_batting_stats_for_plate_appearances(const PTRARRAY& records, int32_t period, int32_t for_league_id,
                                                      int32_t level_id, int32_t for_team_id, int32_t split)
{
    totals.write_batting().clear();
    sum_plate_appearances(*this, records, period, for_league_id, level_id, for_team_id, split, batter_hand_holds);
}
