/*
 * Ranks players and team seasons by a numeric statistic code and fills lists supplied by the
 * caller. The player lists share one path: pick candidates, drop those who do not belong,
 * calculate totals into the player's own caches, test the playing time, add, then usually sort.
 * Sorting and value lookups read those caches, so a list's figures hold only until the next
 * calculation for the same player. Some lists borrow PLAYER pointers and have no delete callback;
 * others own small entries that carry copied values and are freed by their callback.
 */
#include "model/season/stat_leaders.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/player_league_leader.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_compare.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {


// Batting and pitching modes of a list.
constexpr int32_t BATTING_ROOKIES = 1;
constexpr int32_t BATTING_NO_MINIMUM = 2;
// Each kind numbers its modes on its own: 1 means rookies for batting and fielding but relievers
// for pitching. A mode therefore has a meaning only together with the kind of the code it is
// passed with.
constexpr int32_t PITCHING_RELIEVERS = 1;
constexpr int32_t PITCHING_ROOKIES = 2;
constexpr int32_t PITCHING_NO_MINIMUM = 3;
constexpr int32_t FIELDING_ROOKIES = 1;
constexpr int32_t FIELDING_NO_MINIMUM = 2;

// The callback gets an untyped pointer, so it may be set only on a list whose items are all
// STAT_LEADER objects made with new.
void delete_leader(void* item) { delete static_cast<STAT_LEADER*>(item); }

void start_list(PTRARRAY* list)
{
    if (!list)
        return;
    // The list is cleared before its callback changes, so remove_all runs under the callback that
    // the old items were stored with.
    list->remove_all();
    list->delete_callback = delete_leader;
}

bool code_in(int32_t code, std::initializer_list<int32_t> codes)
{
    for (int32_t c : codes)
        if (c == code)
            return true;
    return false;
}

// Only the codes named here face a playing-time minimum in the season lists; any other batting
// code is listed from the first game. A new rate statistic has to be added here, or one lucky game
// could lead the list.
bool is_batting_rate_code(int32_t code) { return code_in(code, {526, 527, 528, 530, 531, 532, 533}); }

bool is_pitching_rate_code(int32_t code)
{
    return code_in(code, {605, 634, 637, 638, 639, 640, 641, 642, 643, 644, 645, 646, 647, 648, 649, 656, 658, 666});
}

bool is_fielding_rate_code(int32_t code) { return code_in(code, {709, 710, 713, 717, 719}); }

// Narrower than the season's set: 532 is not in it, so that code is listed in spring without a
// minimum.
bool is_spring_batting_rate_code(int32_t code) { return code_in(code, {526, 527, 528, 530, 531, 533}); }

bool is_spring_pitching_rate_code(int32_t code)
{
    return code_in(code, {634, 637, 642, 643, 644, 645, 646, 647, 648});
}

// What a player's playing time is measured in against a minimum.
enum class MEASURE { PLATE_APPEARANCES, INNINGS, BATTERS_FACED, NEVER };

// A default MINIMUM has the measure NEVER and is met by nobody. The measure has to say so, because
// at_least is 0 and would let everybody pass if it were compared.
struct MINIMUM {
    MEASURE measure = MEASURE::NEVER;
    int32_t at_least = 0;
    // Months: a second, fixed minimum that also suffices.
    int32_t or_at_least = -1;
};

MINIMUM make_minimum(MEASURE measure, double value)
{
    MINIMUM minimum;
    minimum.measure = measure;
    minimum.at_least = round_to_int(value);
    return minimum;
}

// The minimum playing time of a rate code over the period. g is the team
// games, m the multiplier of the kind (plate appearances or innings per
// team game), m_b the batting one (some pitching minimums count batters).
MINIMUM period_minimum(int32_t period, bool batting, bool relievers, double g, double m, double m_b,
                       const CALENDAR_DATE& today)
{
    const MEASURE main = batting ? MEASURE::PLATE_APPEARANCES : MEASURE::INNINGS;
    // Relievers get a third of the innings over a full season or spring: 0.33 * 162 * 1.0 = 53.46,
    // so 53. For other periods the team games are halved instead, which has no effect on the week
    // and month periods because their formulas do not use g.
    if (!batting && relievers) {
        if (period == SPLIT_REGULAR_SEASON || period == SPLIT_SPRING_TRAINING)
            return make_minimum(main, 0.33 * g * m);
        g /= 2.0;
    }
    switch (period) {
    case SPLIT_REGULAR_SEASON:
    case SPLIT_SPRING_TRAINING:
        return make_minimum(main, g * m);
    // Periods 2 and 3 split the plate appearances 25 to 75. Pitchers are measured in batters faced
    // with the batting multiplier, so both kinds get the same number: for 162 games and 3.1 that
    // is 126 and 377.
    case 2:
        return make_minimum(batting ? main : MEASURE::BATTERS_FACED, g * m_b * 0.25);
    case 3:
        return make_minimum(batting ? main : MEASURE::BATTERS_FACED, g * m_b * 0.75);
    case 4: {
        // The days of the week so far, Monday 1; Sunday (weekday 1) closes
        // the week with 7.
        const int weekday = today.is_set() ? today.get_weekday() : SUNDAY;
        // An unset date counts as Sunday and so asks for the full week. On a Wednesday w is 3: a
        // batter needs 3 * 3.1 * 0.8 = 7.44, so 7 plate appearances, and a pitcher with m at 1.0
        // needs 2 * 3 = 6 innings.
        const int w = weekday == SUNDAY ? 7 : weekday - 1;
        if (batting)
            return make_minimum(main, w * m * 0.8);
        return make_minimum(main, 2 * w * m);
    }
    case 5:
        return make_minimum(main, batting ? 7 * m * 0.8 : 10 * m);
    case 25:
    case 26:
    case 30:
        return make_minimum(main, g * m * 0.5);
    case 27:
        return make_minimum(main, g * m * 0.8);
    case 28:
    case 29:
        return make_minimum(main, g * m * 0.2);
    default:
        break;
    }
    if (period >= 6 && period <= 17) {
        MINIMUM minimum = make_minimum(main, 25 * m);
        // Months 6..17 stand for January to December.
        if (today.is_set() && today.month == period - 5) {
            // In the running month the minimum grows with the day, and the fixed one stays as the
            // alternative. With m at 1.0, 9 innings suffice on the 10th; on the 31st the daily
            // rule asks for 28, but the fixed 25 are still enough. Without the second value the
            // end of a month would be stricter than a finished one.
            minimum.or_at_least = minimum.at_least;
            minimum.at_least = round_to_int(today.day * m * 0.9);
        }
        return minimum;
    }
    // The periods below exist for batting only. A pitcher gets the minimum that is never met, so
    // his rate codes list nobody there. This test has to stay after the months, which serve both
    // kinds.
    if (!batting)
        return MINIMUM{};
    if (period == 33)
        return make_minimum(main, g * m * 0.1);
    if (period == 34 || (period >= 42 && period <= 65))
        return make_minimum(main, g * m * 0.05);
    if ((period >= 35 && period <= 37) || (period >= 39 && period <= 41))
        return make_minimum(main, g * m * 0.3);
    if (period == 38)
        return make_minimum(main, g * m * 0.02);
    if (period >= 66 && period <= 74)
        return make_minimum(main, g * m * 0.66);
    return MINIMUM{};
}

// The caller passes all three measures and the minimum picks one, so those that do not apply may
// be 0. Reaching a minimum exactly is enough. A negative or_at_least means there is no
// alternative; without that check every playing time would pass it.
bool meets(const MINIMUM& minimum, int32_t pa, double innings, int32_t batters_faced)
{
    double measure = 0.0;
    switch (minimum.measure) {
    case MEASURE::PLATE_APPEARANCES:
        measure = pa;
        break;
    case MEASURE::INNINGS:
        measure = innings;
        break;
    case MEASURE::BATTERS_FACED:
        measure = batters_faced;
        break;
    case MEASURE::NEVER:
        return false;
    }
    return measure >= minimum.at_least || (minimum.or_at_least >= 0 && measure >= minimum.or_at_least);
}

// ip holds whole innings and ipf the extra thirds: 50 and 2 give 50.67. The division by 3.0 keeps
// the fraction, which an integer division would drop.
double innings_of(const PITCHING_STATS& line) { return line.ip + line.ipf / 3.0; }

// Without a database or world the date is unset, so users have to test is_set before they read the
// month or the day.
CALENDAR_DATE today_of_game()
{
    return current_database && current_database->world ? current_database->world->current_date : CALENDAR_DATE();
}

// The team games a player's playing time is measured against.
double team_games(const LEAGUE& league, const PLAYER& player, int32_t year, bool projection, int32_t period)
{
    if (period == SPLIT_SPRING_TRAINING) {
        TEAM* team = team_by_id(player.find_team_in_league(league.league_id, -1));
        if (!team)
            return league.rules_schedule_games_per_team;
        WIN_LOSS_RECORD record;
        team->calc_split_record(&record, GAME_TYPE_SPRING_TRAINING, SPLIT_ALL);
        // Counted from wins and losses of the spring games alone. Before the first one this is 0,
        // which makes the minimum 0 as well.
        return record.wins + record.losses;
    }
    if (year == league.season_year && !projection) {
        TEAM* team = team_by_id(player.find_team_in_league(league.league_id, -1));
        if (team)
            return team->standing.g;
    }
    return league.rules_schedule_games_per_team;
}

void sort_best_first(PTRARRAY* out, int32_t code)
{
    sort_players_by_stat_code(out, code);
}

// ---- The history pages' lists.

constexpr int32_t INNINGS_CODE = 612;
constexpr int16_t HISTORY_GROW_STEP = 1000;
constexpr int16_t HISTORY_GROW_STEP_MAX = 10000;

// Long history lists grow in large steps.
void set_history_grow_step(PTRARRAY* list)
{
    // The step is at least 1000 and at least the platform's minimum, but never above 10000.
    list->grow_step = std::min(HISTORY_GROW_STEP_MAX, std::max<int16_t>(grow_step_min, HISTORY_GROW_STEP));
}

// The history lists' rate codes: the season lists' without the three
// reliever rates.
bool is_history_pitching_rate_code(int32_t code)
{
    return code == STAT_PITCHING_WINP || code == STAT_PITCHING_ERA ||
           (code >= STAT_PITCHING_AVG && code <= STAT_PITCHING_FIP);
}

// Says for which codes a small value ranks first in the career lists. The single-season records
// take their direction from compare_statistic instead, so a new code of this sort concerns both.
bool history_lowest_first(int32_t code)
{
    return code == STAT_PITCHING_ERA || (code >= STAT_PITCHING_AVG && code <= STAT_PITCHING_WHIP) ||
           (code >= STAT_PITCHING_R9 && code <= STAT_PITCHING_BB9) || code == STAT_PITCHING_FIP ||
           code == STAT_FIELDING_CERA;
}

// The code's value from the player's caches, with the history pages'
// codes the season tables lack.
double career_value(const PLAYER* player, int32_t code)
{
    switch (code) {
    case STAT_FIELDING_G: return player->fielding_totals.g;
    case STAT_FIELDING_GS: return player->fielding_totals.gs;
    case STAT_FIELDING_EFF: return player->fielding_totals.eff;
    case STAT_FIELDING_ZR: return player->fielding_totals.zr;
    default: return get_player_cached_stat_value(player, code);
    }
}

struct HISTORY_ORDER {
    int32_t code = 0;
};

// Both players' totals must still be the career ones when this runs. Equal values go by last name,
// first name and then the lower id, so two different players never compare as equal and the order
// does not depend on the sort.
int compare_career_leaders(const void* a, const void* b, void* user)
{
    const auto* order = static_cast<const HISTORY_ORDER*>(user);
    const auto* pa = static_cast<const PLAYER*>(a);
    const auto* pb = static_cast<const PLAYER*>(b);
    const double va = career_value(pa, order->code);
    const double vb = career_value(pb, order->code);
    if (va != vb) {
        const bool a_first = history_lowest_first(order->code) ? va < vb : va > vb;
        return a_first ? -1 : 1;
    }
    int by_name = pa->get_last_name().compare_string(pb->get_last_name(), true);
    if (by_name == 0)
        by_name = pa->get_first_name().compare_string(pb->get_first_name(), true);
    if (by_name != 0)
        return by_name;
    return pa->id < pb->id ? -1 : pa->id > pb->id ? 1 : 0;
}

void delete_league_leader(void* item) { delete static_cast<PLAYER_LEAGUE_LEADER*>(item); }
void delete_team_season_leader(void* item) { delete static_cast<TEAM_SEASON_LEADER*>(item); }

// The years of the player's regular-season (or unsplit) lines of the
// league, each once, oldest first. kind 0 batting, 1 pitching, 2 fielding.
void collect_years(const PLAYER& player, int32_t league_id, int kind, std::vector<int32_t>* years)
{
    years->clear();
    const PTRARRAY& lines = kind == 0 ? player.batting_lines : kind == 1 ? player.pitching_lines : player.fielding_lines;
    for (int32_t i = 0; i < lines.count; ++i) {
        int32_t year = 0;
        int32_t line_league = 0;
        int32_t split = 0;
        if (kind == 0) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
            if (!line)
                continue;
            year = line->year, line_league = line->league_id, split = line->split_id;
        } else if (kind == 1) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
            if (!line)
                continue;
            year = line->year, line_league = line->league_id, split = line->split_id;
        } else {
            const auto* line = static_cast<const BASIC_FIELDING_STATS*>(lines.get(i));
            if (!line)
                continue;
            year = line->year, line_league = line->league_id, split = line->split_id;
        }
        // Lines of other leagues and of other splits are passed over, so a year with only playoff
        // lines, for example, does not count.
        if (line_league != league_id || (split != 0 && split != SPLIT_REGULAR_SEASON))
            continue;
        years->push_back(year);
    }
    // std::unique drops only neighbouring duplicates, so the sort has to come first. A player with
    // two lines in one year, say after a trade, would otherwise get that season listed twice.
    std::sort(years->begin(), years->end());
    years->erase(std::unique(years->begin(), years->end()), years->end());
}

// The codes here are a numbering of their own for team pages: 612 means another column for a team
// than INNINGS_CODE does for a player. An unknown code gives 0.0, which the caller leaves out of
// its lists.
double team_season_value(const TEAM_HISTORY& season, int32_t code)
{
    const BATTING_STATS& b = season.batting_stats;
    const PITCHING_STATS& p = season.pitching_stats;
    switch (code) {
    case 401: return season.w;
    case 402: return season.l;
    // A season without games gives 0.0 instead of a division by zero. The cast keeps the fraction:
    // 90 wins and 72 losses give 0.556, where integers would give 0.
    case 403: return season.w + season.l > 0 ? static_cast<double>(season.w) / (season.w + season.l) : 0.0;
    case 404: return season.finances.attendance;
    case 501: return b.avg;
    case 502: return b.obp;
    case 503: return b.slg;
    case 504: return b.ab;
    case 505: return b.r;
    case 506: return b.h;
    case 507: return b.d;
    case 508: return b.t;
    case 509: return b.hr;
    case 510: return b.bb;
    case 511: return b.k;
    case 512: return b.sb;
    case 601: return p.era;
    case 602: return p.ip;
    case 603: return p.ha;
    case 604: return p.r;
    case 605: return p.er;
    case 606: return p.bb;
    case 607: return p.k;
    case 608: return p.bb9;
    case 609: return p.h9;
    case 610: return p.k9;
    case 611: return p.whip;
    case 612: return p.s;
    default: return 0.0;
    }
}

bool team_code_lowest_best(int32_t code)
{
    // Losses are best few, as the team leaderboards' best side shows them.
    return code == 402 || code == 511 || code == 601 || code == 603 || code == 604 || code == 605 ||
           code == 606 || code == 608 || code == 609 || code == 611;
}

// user: whether the lowest value comes first.
int compare_team_seasons(const void* a, const void* b, void* user)
{
    const bool low_first = *static_cast<const bool*>(user);
    const double va = static_cast<const TEAM_SEASON_LEADER*>(a)->value;
    const double vb = static_cast<const TEAM_SEASON_LEADER*>(b)->value;
    if (va == vb)
        return 0;
    return (low_first ? va < vb : va > vb) ? -1 : 1;
}

// Streak leaders: the longest streak first; equal lengths put a running
// streak first, then the higher talent, then the higher id.
int compare_streak_leaders(const void* a, const void* b, void*)
{
    // scratch_a must hold the streak length of this very list, which list_streak_leaders stores
    // before it sorts.
    const auto* x = static_cast<const PLAYER*>(a);
    const auto* y = static_cast<const PLAYER*>(b);
    if (x->scratch_a != y->scratch_a)
        return x->scratch_a > y->scratch_a ? -1 : 1;
    if (x->best_streak_is_open != y->best_streak_is_open)
        return x->best_streak_is_open > y->best_streak_is_open ? -1 : 1;
    if (x->values.talent_value != y->values.talent_value)
        return x->values.talent_value > y->values.talent_value ? -1 : 1;
    return x->id > y->id ? -1 : x->id < y->id ? 1 : 0;
}

// Codes 800 to 809 list the players by their best streak of the kind
// (code - 800) in the league, running or ended in the year or later. Without
// a year every player of the database is a candidate; with one, the active
// players with a line of that year in the league and sub-league. The length
// goes to the player's scratch_a.
void list_streak_leaders(int32_t league_id, PTRARRAY* out, int32_t code, int32_t sub_league_index, bool rookies,
                         int32_t year)
{
    const bool given_year = year != 0;
    const PTRARRAY& candidates = given_year ? current_database->active_players : current_database->players;
    for (int32_t i = 0; i < candidates.count; ++i) {
        auto* player = static_cast<PLAYER*>(candidates.get(i));
        if (!player || (given_year && !player->has_batting_line(year, sub_league_index, league_id)))
            continue;
        if (rookies && !player->is_rookie(league_id))
            continue;
        // A year of 0 is handed on as it is and not replaced by the current season, unlike in the
        // other lists.
        const int32_t length = player->get_best_streak_length(league_id, code - STAT_STREAK_FIRST, year);
        if (length <= 0)
            continue;
        // The length sits on the player and not in the list, so building a second streak list
        // overwrites it. A caller has to read the lengths before asking for another kind.
        player->scratch_a = length;
        out->add(player);
    }
    out->sort(compare_streak_leaders);
}

}  // namespace

// Fills out with borrowed players, best first, and leaves the figures in their caches. Each test
// in the loop works on totals calculated just before it, so the order of steps inside the loop
// matters. A code of no known kind, or a missing database, leaves the list empty.
void LEAGUE::get_stat_leaders(PTRARRAY* out, int32_t code, int32_t sub_league_index, int32_t position,
                              int32_t mode, int32_t year, bool projection, int32_t period)
{
    if (!out)
        return;
    out->remove_all();
    out->delete_callback = nullptr;
    if (!current_database)
        return;
    // Streaks need neither totals nor a minimum and have their own order, so they leave before the
    // code's kind is looked up. Only the rookies mode has an effect on them.
    if (code >= STAT_STREAK_FIRST && code <= STAT_STREAK_LAST) {
        list_streak_leaders(league_id, out, code, sub_league_index, mode == BATTING_ROOKIES, year);
        return;
    }
    const bool given_year = year != 0;
    if (!given_year)
        year = season_year;
    // Naming a year widens the search to every player in the database, since leaders of a past
    // season may no longer be active. A year of 0 means the current season and looks at active
    // players only.
    const PTRARRAY& candidates = given_year ? current_database->players : current_database->active_players;
    // Leagues with a parent and spring training use lower multipliers. Over 100 games a batter
    // needs 270 plate appearances there instead of 310, and a pitcher 80 innings instead of 100.
    const bool minor = parent_league_id != 0 || period == SPLIT_SPRING_TRAINING;
    const double m_b = minor ? 2.7 : 3.1;
    const double m_p = minor ? 0.8 : 1.0;
    const bool batting = is_batting_stat_code(code);
    const bool pitching = is_pitching_stat_code(code);
    const bool fielding = is_fielding_stat_code(code);
    if (!batting && !pitching && !fielding)
        return;
    const CALENDAR_DATE today = today_of_game();

    for (int32_t i = 0; i < candidates.count; ++i) {
        auto* player = static_cast<PLAYER*>(candidates.get(i));
        if (!player)
            continue;
        bool takes_part = player->has_batting_line(year, sub_league_index, league_id);
        // In spring a player may have no line for the year yet, so belonging to an organization in
        // the league, and in the sub-league if one is asked for, counts as taking part. A negative
        // sub-league index accepts both cases without that test.
        if (!takes_part && period == SPLIT_SPRING_TRAINING) {
            TEAM* team = team_by_id(player->organization_id);
            takes_part = team && team->league_id == league_id &&
                         (sub_league_index < 0 || team->sub_league_id == sub_league_index);
        }
        if (!takes_part)
            continue;
        // The rookie test fills the career caches: it must come before the
        // statistics of the list are computed.
        const bool rookies = (batting && mode == BATTING_ROOKIES) || (pitching && mode == PITCHING_ROOKIES) ||
                             (fielding && mode == FIELDING_ROOKIES);
        if (rookies && !player->is_rookie(league_id))
            continue;
        const double g = team_games(*this, *player, year, projection, period);

        if (batting) {
            if (projection)
                player->calc_batting_projection(league_id);
            else if (period == SPLIT_REGULAR_SEASON)
                player->calc_batting_stats_for_year(year, league_id, 0, sub_league_index, 0);
            else
                player->calc_batting_stats_by_period(period, league_id, 0, 0, 0);
            const BATTING_STATS& line = player->batting_totals;
            if (line.g == 0 && line.pa == 0)
                continue;
            // WAR is calculated apart and written into the totals. This has to follow the
            // calculation of the line and precede the sort, which works from the player's figures.
            // A projection keeps the value it came with.
            if (code == STAT_BATTING_WAR && !projection)
                player->totals.write_batting().war = player->calc_batting_war(year, league_id, 0, 0, sub_league_index);
            if (mode != BATTING_NO_MINIMUM && is_batting_rate_code(code) &&
                !meets(period_minimum(period, true, false, g, m_b, m_b, today), line.pa, 0, 0))
                continue;
            // A batter counts for the position he played most in that year, and 0 stands for any
            // position.
            if (position != 0 && player->find_most_played_position(year, league_id, 0) != position)
                continue;
        } else if (pitching) {
            if (projection)
                player->calc_pitching_projection(league_id);
            else if (period == SPLIT_REGULAR_SEASON)
                player->calc_pitching_stats_for_year(year, league_id, 0, sub_league_index, 0);
            else
                player->calc_pitching_stats_by_period(period, league_id, 0, 0, 0);
            const PITCHING_STATS& line = player->pitching_totals;
            if (line.g == 0 && line.ip == 0 && line.ipf == 0)
                continue;
            if (code == STAT_PITCHING_WAR && !projection)
                player->totals.write_pitching().war =
                    player->calc_pitching_war(year, league_id, 0, 0, sub_league_index);
            const bool relievers = mode == PITCHING_RELIEVERS;
            if (mode != PITCHING_NO_MINIMUM && is_pitching_rate_code(code) &&
                !meets(period_minimum(period, false, relievers, g, m_p, m_b, today), 0, innings_of(line), line.bf))
                continue;
            // A reliever started fewer than half his games, the half
            // counted in whole games (5 starts of 11 games is no reliever).
            if (relievers && line.gs >= line.g / 2)
                continue;
        } else {
            // Fielding totals are calculated for the year and position only; period and projection
            // do not change them.
            player->calc_fielding_stats_for_year(year, league_id, 0, position, sub_league_index);
            const FIELDING_STATS& line = player->fielding_totals;
            if (line.g == 0)
                continue;
            if (mode != FIELDING_NO_MINIMUM && is_fielding_rate_code(code)) {
                // The minimum is in games here. With 162 team games and m_p at 1.0 that is 81
                // games, but only 24 for position 1, whose players appear in far fewer games.
                const double k = position == 1 ? 0.15 : 0.5;
                if (line.g < round_to_int(g * k * m_p))
                    continue;
            }
        }
        out->add(player);
    }
    sort_best_first(out, code);
}

// Collects borrowed players in database order, without sorting. kind 1 asks for enough plate
// appearances and kind 2 for enough innings; any other kind sets no minimum and keeps all who pass
// the earlier tests.
void LEAGUE::get_qualified_players(PTRARRAY* out, int32_t kind, bool rookies, int32_t sub_league_index,
                                   int32_t split)
{
    if (!out)
        return;
    out->remove_all();
    out->delete_callback = nullptr;
    if (!current_database)
        return;
    const double m_b = parent_league_id != 0 ? 2.7 : 3.1;
    const double m_p = parent_league_id != 0 ? 0.8 : 1.0;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || !player->played_in_league_this_year(league_id, false))
            continue;
        if (rookies && !player->is_rookie(league_id))
            continue;
        // With a split given, a player who neither batted nor pitched in it is dropped whatever
        // the kind. With -1 that test is skipped, and only the minimum below looks at his playing
        // time.
        if (split != -1) {
            player->calc_batting_stats(league_id, 0, 0, split, -1);
            player->calc_pitching_stats(league_id, 0, 0, split, -1);
            if (player->batting_totals.g == 0 && player->pitching_totals.g == 0)
                continue;
        }
        TEAM* team = team_by_id(player->find_team_in_league(league_id, -1));
        if (sub_league_index >= 0 && (!team || team->sub_league_id != sub_league_index))
            continue;
        // The minimum follows the games his team has played so far: after 10 games a batter needs
        // 31 plate appearances with m_b at 3.1.
        const double g = team ? team->standing.g : rules_schedule_games_per_team;
        // Without a split the playing time is that of the regular season.
        const int32_t line_split = split == -1 ? SPLIT_REGULAR_SEASON : split;
        if (kind == 1) {
            player->calc_batting_stats(league_id, 0, 0, line_split, -1);
            if (player->batting_totals.pa < round_to_int(g * m_b))
                continue;
        } else if (kind == 2) {
            player->calc_pitching_stats(league_id, 0, 0, line_split, -1);
            if (innings_of(player->pitching_totals) < round_to_int(g * m_p))
                continue;
        }
        out->add(player);
    }
}

void LEAGUE::get_spring_leaders(PTRARRAY* out, int32_t code, int32_t position, int32_t mode)
{
    if (!out)
        return;
    out->remove_all();
    out->delete_callback = nullptr;
    if (!current_database)
        return;
    // Whatever lies above the last batting code is treated as pitching; there is no fielding list
    // for spring.
    const bool batting = code <= STAT_BATTING_LAST;
    const PTRARRAY& players = current_database->players;
    // A club's spring games are counted once for all its players: each
    // count walks the whole schedule.
    std::unordered_map<int32_t, double> team_games;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || !player->played_spring_training_in_league(league_id))
            continue;
        // The kind has to be looked at first because the mode numbers overlap: mode 1 means
        // rookies for a batter but relievers for a pitcher.
        if (batting ? mode == BATTING_ROOKIES : mode == PITCHING_ROOKIES)
            if (!player->is_rookie(league_id))
                continue;
        TEAM* team = team_by_id(player->find_team_in_league(league_id, -1));
        // A player without a team in the league is measured against the full schedule, a far
        // higher bar than the spring games of a club.
        double s = rules_schedule_games_per_team;
        if (team) {
            auto counted = team_games.find(team->team_id);
            if (counted == team_games.end()) {
                WIN_LOSS_RECORD record;
                team->calc_split_record(&record, GAME_TYPE_SPRING_TRAINING, SPLIT_ALL);
                const double games = record.wins + record.losses;
                // A club without counted spring games is taken to have 20, so the minimum is 40
                // plate appearances or 10 innings and not 0.
                counted = team_games.emplace(team->team_id, games == 0 ? 20.0 : games).first;
            }
            s = counted->second;
        }
        if (batting) {
            // This compares the player's listed position, whereas the season list takes the one he
            // played most in the year.
            if (position != 0 && player->position != position)
                continue;
            player->calc_batting_stats_by_period(SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
            if (player->batting_totals.g < 1)
                continue;
            if (mode != BATTING_NO_MINIMUM && is_spring_batting_rate_code(code) &&
                player->batting_totals.pa < round_to_int(s * 2))
                continue;
        } else {
            player->calc_pitching_stats_by_period(SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
            const PITCHING_STATS& line = player->pitching_totals;
            if (line.g < 1)
                continue;
            // Starters need half an inning for each team game and relievers a quarter: with 20
            // games that is 10 and 5 innings.
            const double f = mode == PITCHING_RELIEVERS ? 0.5 : 1.0;
            if (mode != PITCHING_NO_MINIMUM && is_spring_pitching_rate_code(code) &&
                innings_of(line) < round_to_int(s * f * 0.5))
                continue;
            // Half his games in whole games, as the season's relievers: 1
            // start in 3 games is not below 3 / 2 = 1.
            if (mode == PITCHING_RELIEVERS && line.gs >= line.g / 2)
                continue;
        }
        out->add(player);
    }
    sort_best_first(out, code);
}

bool get_stat_leaders(LEAGUE* league, int32_t code, int32_t sub_league_index, PTRARRAY* list)
{
    // start_list accepts a null list, so it can run before the checks. A failed call thus leaves a
    // given list empty instead of showing old entries.
    start_list(list);
    if (!league || !list || !current_database)
        return false;
    // This local list only borrows the players, so its end frees none of them. The entries made
    // from it belong to the caller's list.
    PTRARRAY players;
    league->get_stat_leaders(&players, code, sub_league_index, 0, 0, 0, false, SPLIT_REGULAR_SEASON);
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        auto* leader = new STAT_LEADER;
        leader->player_id = player->id;
        leader->team_id = player->find_team_in_league(league->league_id, -1);
        // The value is copied while the player's totals are still those of this list, so the entry
        // stays right when the caches are calculated anew.
        leader->value = get_player_cached_stat_value(player, code);
        list->add(leader);
    }
    return true;
}

bool get_stat_leaders(LEAGUE* league, int32_t code, PTRARRAY* list)
{
    return get_stat_leaders(league, code, -1, list);
}

// The history pages' career list (every player with lines in the league,
// no position), as owned entries with the career value and the team.
bool get_career_leaders(LEAGUE* league, int32_t code, PTRARRAY* list)
{
    start_list(list);
    if (!league || !list || !current_database)
        return false;
    PTRARRAY players;
    // This picks the overload that fills a list of players. With active false, retired players are
    // included.
    get_career_leaders(league, &players, code, 0, false);
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        auto* leader = new STAT_LEADER;
        leader->player_id = player->id;
        leader->team_id = player->find_team_in_league(league->league_id, -1);
        // Uses career_value and not the cached lookup alone, so that the four fielding codes it
        // adds have a value here too.
        leader->value = career_value(player, code);
        list->add(leader);
    }
    return true;
}

void get_career_leaders(LEAGUE* league, PTRARRAY* list, int32_t code, int32_t position, bool active)
{
    if (!list)
        return;
    list->remove_all();
    list->delete_callback = nullptr;
    set_history_grow_step(list);
    if (!current_database || !league)
        return;
    const bool batting = is_batting_stat_code(code);
    const bool pitching = is_pitching_stat_code(code);
    const bool fielding = is_fielding_stat_code(code);
    if (!batting && !pitching && !fielding)
        return;
    const int64_t g = league->rules_schedule_games_per_team;
    const int64_t n = league->histories.count;
    // The plate appearances needed grow with the league's recorded history, between one full
    // season and 20 per scheduled game. With 162 games and 20 histories, 21 * 162 / 4 is 850 in
    // whole numbers, times 3.1 gives 2635, below the cap of 3240. A new league asks for 502.
    const int64_t w = std::max<int64_t>(round_to_int(3.1 * g), std::min<int64_t>(20 * g, round_to_int(((n + 1) * g / 4) * 3.1)));
    // Innings follow the same idea, from one to five per scheduled game: 162 in a new league, and
    // at most 810, which 20 histories already reach.
    const int64_t u = std::max<int64_t>(g, std::min<int64_t>(5 * g, (n + 1) * g / 4));
    const double h = position == 1 ? 0.25 : 1.0;
    // Fielding innings rise by four per scheduled game for each history up to 4000, and half of
    // the result is required. With 162 games and 3 histories, c is 1944 and the minimum 972.
    // Position 1 needs a quarter of that, and at least one history is assumed so that the minimum
    // never falls to 0.
    const int64_t c = std::min<int64_t>(round_to_int(g * 4 * h * std::max<int64_t>(n, 1)), round_to_int(4000 * h));
    const int64_t half_c = round_to_int(c / 2.0);

    const PTRARRAY& candidates = active ? current_database->active_players : current_database->players;
    for (int32_t i = 0; i < candidates.count; ++i) {
        auto* player = static_cast<PLAYER*>(candidates.get(i));
        if (!player || player->deleted || (active && player->retired))
            continue;
        // For active players this test is skipped; one without a game in the league falls out
        // below because his totals show no games.
        if (!active && !player->has_stats_in_league(league->league_id))
            continue;
        if (batting) {
            player->calc_career_batting_stats(league->league_id, SPLIT_REGULAR_SEASON, position, 0, 0);
            const BATTING_STATS& line = player->batting_totals;
            if (line.g <= 0 || (is_batting_rate_code(code) && line.pa < w))
                continue;
            if (code == STAT_BATTING_WAR)
                player->totals.write_batting().war = player->calc_batting_war(0, league->league_id, 0, 0, -1);
        } else if (pitching) {
            player->calc_career_pitching_stats(league->league_id, SPLIT_REGULAR_SEASON, 0, 0);
            const PITCHING_STATS& line = player->pitching_totals;
            if (line.g <= 0 || (is_history_pitching_rate_code(code) && line.ip < u))
                continue;
            if (code == STAT_PITCHING_WAR)
                player->totals.write_pitching().war = player->calc_pitching_war(0, league->league_id, 0, 0, -1);
        } else {
            player->calc_career_fielding_stats(league->league_id, position, 0);
            const FIELDING_STATS& line = player->fielding_totals;
            // The innings minimum holds for every fielding code, while batting and pitching ask
            // for one only with rates.
            if (line.g <= 0 || line.ip < half_c)
                continue;
        }
        list->add(player);
    }
    // The sort reads the code through this pointer while it runs, so a local variable is enough.
    HISTORY_ORDER order{code};
    list->sort(compare_career_leaders, &order);
}

// Adds an entry for each player and year that passes the minimum, in player order and with the
// years rising. Nothing is sorted here; get_single_season_records does that. The list owns its
// entries.
void get_single_season_leaders(LEAGUE* league, PTRARRAY* list, int32_t code, int32_t position)
{
    if (!list)
        return;
    list->remove_all();
    list->delete_callback = delete_league_leader;
    set_history_grow_step(list);
    if (!current_database || !league)
        return;
    const bool batting = is_batting_stat_code(code);
    const bool pitching = is_pitching_stat_code(code);
    const bool fielding = is_fielding_stat_code(code);
    if (!batting && !pitching && !fielding)
        return;
    const double g = league->rules_schedule_games_per_team;
    const double h = position == 1 ? 0.25 : 1.0;
    std::vector<int32_t> years;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->deleted || !player->has_stats_in_league(league->league_id))
            continue;
        collect_years(*player, league->league_id, batting ? 0 : pitching ? 1 : 2, &years);
        for (int32_t year : years) {
            double value = 0.0;
            if (batting) {
                if (position != 0 && player->find_most_played_position(year, league->league_id, 0) != position)
                    continue;
                player->calc_batting_stats_for_year(year, league->league_id, 0, -1, 0);
                const BATTING_STATS& line = player->batting_totals;
                // The comparison below also drops a player who just reaches the minimum. With 162
                // games a rate needs more than 502 plate appearances, and any other code more than
                // 324.
                const int32_t minimum = round_to_int(is_batting_rate_code(code) ? 3.1 * g : 2 * g);
                if (line.pa <= minimum)
                    continue;
                if (code == STAT_BATTING_WAR)
                    player->totals.write_batting().war = player->calc_batting_war(year, league->league_id, 0, 0, -1);
                value = career_value(player, code);
            } else if (pitching) {
                player->calc_pitching_stats_for_year(year, league->league_id, 0, -1, 0);
                const PITCHING_STATS& line = player->pitching_totals;
                // Rates accept the minimum itself, other codes must exceed theirs. With 160 games
                // that means 160 innings for a rate and 41 for a count. Only whole innings are
                // compared.
                if (is_history_pitching_rate_code(code) ? line.ip < round_to_int(g) : line.ip <= round_to_int(g / 4))
                    continue;
                if (code == STAT_PITCHING_WAR)
                    player->totals.write_pitching().war = player->calc_pitching_war(year, league->league_id, 0, 0, -1);
                // Innings are stored in the usual written form, with the thirds as a decimal
                // digit: 200 innings and two thirds become 200.2. The order stays right because
                // the digit never passes 2.
                value = code == INNINGS_CODE ? line.ip + 0.1 * line.ipf : career_value(player, code);
            } else {
                player->calc_fielding_stats_for_year(year, league->league_id, 0, position, -1);
                const FIELDING_STATS& line = player->fielding_totals;
                // With 162 games a fielding rate needs 648 innings and any other code 324; for
                // position 1 it is 162 and 81.
                if (line.ip < round_to_int((is_fielding_rate_code(code) ? 4 : 2) * g * h))
                    continue;
                value = career_value(player, code);
            }
            auto* entry = new PLAYER_LEAGUE_LEADER;
            entry->player_id = player->id;
            entry->league_id = league->league_id;
            entry->sub_league_id = LEADER_WHOLE_LEAGUE;
            entry->year = static_cast<int16_t>(year);
            // The amount must be copied now, since the next year of the same player overwrites his
            // totals.
            entry->amount = value;
            list->add(entry);
        }
    }
}

// Both lists get the same seasons, ordered in opposite directions, and either may be null. The
// sub-league has to match exactly; no value stands for the whole league.
void get_team_season_leaders(LEAGUE* league, PTRARRAY* best, PTRARRAY* worst, int32_t code, int32_t sub_league_id)
{
    PTRARRAY* lists[] = {best, worst};
    for (PTRARRAY* list : lists) {
        if (list) {
            list->remove_all();
            list->delete_callback = delete_team_season_leader;
        }
    }
    if (!current_database || !league)
        return;
    for (int32_t i = 0; i < current_database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(current_database->teams.get(i));
        if (!team || team->deleted)
            continue;
        for (int32_t k = 0; k < team->history.count; ++k) {
            auto* season = static_cast<TEAM_HISTORY*>(team->history.get(k));
            if (!season || season->league_id != league->league_id || season->sub_league_id != sub_league_id)
                continue;
            const double value = team_season_value(*season, code);
            // A value of exactly 0 is taken as no data, which also leaves out every season when
            // the code is unknown.
            if (value == 0.0)
                continue;
            for (PTRARRAY* list : lists) {
                if (!list)
                    continue;
                // Each list gets an entry of its own, because each deletes its items; a shared one
                // would be deleted twice.
                auto* entry = new TEAM_SEASON_LEADER;
                entry->team_id = team->team_id;
                entry->year = season->year;
                entry->value = value;
                list->add(entry);
            }
        }
    }
    const bool low = team_code_lowest_best(code);
    bool best_first_low = low;
    bool worst_first_low = !low;
    if (best)
        best->sort(compare_team_seasons, &best_first_low);
    if (worst)
        worst->sort(compare_team_seasons, &worst_first_low);
}

// Gives other pages the same lookup the career list is sorted by. The player's career totals must
// still be in place, and a null player counts as 0.
double history_career_value(const PLAYER* player, int32_t code)
{
    return player ? career_value(player, code) : 0.0;
}

void get_single_season_records(LEAGUE* league, PTRARRAY* list, int32_t code)
{
    // Least version: the history pages' single seasons of any position,
    // ordered best first by the statistic (equal values by the earlier
    // year); the league's own record list for the statistic is not kept yet.
    get_single_season_leaders(league, list, code, 0);
    // This also catches a null list, which the call above leaves alone, before its data is used.
    if (!list || list->count < 2)
        return;
    const bool lowest_first = compare_statistic(code).lowest_first;
    auto** first = reinterpret_cast<PLAYER_LEAGUE_LEADER**>(list->data);
    // Only the pointers in the list's array are moved, so ownership does not change. The stable
    // sort keeps seasons with the same amount and year in the order they were added, which is the
    // order of players in the database.
    std::stable_sort(first, first + list->count, [lowest_first](const PLAYER_LEAGUE_LEADER* a, const PLAYER_LEAGUE_LEADER* b) {
        if (a->amount != b->amount)
            return lowest_first ? a->amount < b->amount : a->amount > b->amount;
        return a->year < b->year;
    });
}
