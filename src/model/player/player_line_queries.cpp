// Questions about a player's past, answered from his stored lines: his age
// in a season, his most-played position and main level, rookie status, the
// 10/5 right, and the averages over imported fielding ratings.

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_involvement_caches.h"
#include "model/player/player_sub_records.h"
#include "model/player/rates.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"

namespace {

// Null when no database is open, when it has no world, or when the world has no such league, so
// each caller needs its own answer for null.
LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// The league whose rules decide the 10/5 right, when the right can apply.
const LEAGUE* veto_league(const PLAYER& player)
{
    // A player without an organization or one who has retired gets null here, which the three 10/5
    // methods below read as "no right".
    if (player.organization_id == 0 || player.retired)
        return nullptr;
    const LEAGUE* league = find_league(player.league_id);
    // A league with a parent is replaced by that parent, so the parent's veto flag, season year
    // and service-day minimum are the ones the callers use. If the parent can't be found the
    // result is null, with no return to the child league.
    if (league && league->parent_league_id > 0)
        league = find_league(league->parent_league_id);
    if (!league || !league->veteran_trade_veto)
        return nullptr;
    return league;
}

// Five seasons in a row, ending with last season, with his club.
template <typename LINE>
bool five_straight_seasons(const PTRARRAY& lines, int32_t season_year, int32_t club_id)
{
    // The walk runs from the newest line back and depends on the lines being stored in ascending
    // year order. With season_year 2030 it looks for 2029, then 2028, down to 2025. Lines of the
    // running season never equal the expected year and are passed over.
    int32_t expected = season_year - 1;
    int32_t seasons = 0;
    for (int32_t i = lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        // Moving the expected year down after a hit makes several lines of one year count once.
        // After a gap year nothing older can match, so the count stays where it was: 2029, 2028
        // and 2026 give 2, not 3.
        if (line->team_id == club_id && line->year == expected) {
            ++seasons;
            --expected;
        }
    }
    return seasons >= 5;
}

// Either list is enough alone, but the two are not combined: three seasons from batting lines and
// two from pitching lines don't make five.
bool ten_and_five_seasons(const PLAYER& player, const LEAGUE& league)
{
    // Batting lines are matched to the organization, pitching lines to the
    // team, as the rule has always been read.
    return five_straight_seasons<BASIC_BATTING_STATS>(player.batting_lines, league.season_year,
                                                      player.organization_id) ||
           five_straight_seasons<BASIC_PITCHING_STATS>(player.pitching_lines, league.season_year, player.team_id);
}

// Mean of one imported value, weighted by each record's imported_count. pick chooses records by
// line_code. k is the number of years before year to read, except that k = 2 takes records of
// every year.
template <typename PICK>
double average_imported(const PTRARRAY& records, int32_t k, int32_t year, int32_t value, int32_t* weight, PICK pick)
{
    double sum = 0.0;
    int32_t w = 0;
    for (int32_t i = 0; i < records.count; ++i) {
        const auto* r = static_cast<const REAL_FIELDING_RATINGS*>(records.get(i));
        if (!pick(r->line_code) || (k != 2 && r->year != year - k))
            continue;
        // Counts of 100 at 1.2 and 50 at 0.9 give (120 + 45) / 150 = 1.1.
        sum += double(r->imported_count) * r->imported_values[value];
        w += r->imported_count;
    }
    // Written even when no record matched, so a caller can tell a true average of 1.0 from the
    // neutral 1.0 returned for zero weight.
    if (weight)
        *weight = w;
    return w > 0 ? sum / w : 1.0;
}

}  // namespace

// Age is taken on June 1 of the season, so a birthday on June 2 or later doesn't count yet. A
// negative year is read as year 0.
int32_t PLAYER::get_age_in_season(int32_t year) const
{
    CALENDAR_DATE first_of_june;
    first_of_june.set_date(6, year < 0 ? 0 : year, 1);
    return date_of_birth.years_between(first_of_june);
}

// Compares single lines and doesn't add up several lines at one position, unlike
// find_most_played_position. A league or team id of 0 matches every league or team.
bool PLAYER::is_most_played_position(int32_t year, int32_t for_league_id, int32_t for_team_id,
                                     int32_t wanted) const
{
    const BASIC_FIELDING_STATS* kept = nullptr;
    // Reads newest first and stops at the first older year, which is only correct while
    // fielding_lines stays in ascending year order.
    for (int32_t i = fielding_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(fielding_lines.get(i));
        if (line->year < year)
            break;
        if (line->year != year || (for_league_id != 0 && line->league_id != for_league_id) ||
            (for_team_id != 0 && line->team_id != for_team_id))
            continue;
        // The >= lets a tie go to the line stored earlier, since the walk is backwards.
        if (!kept || line->g >= kept->g)
            kept = line;
    }
    // Without a matching line the position counts as 0, so asking for 0 is then answered true.
    return (kept ? kept->position : 0) == wanted;
}

// Adds games per position over all matching lines. Zero for the year, league or team lifts that
// filter, so three zeros cover the whole career.
int32_t PLAYER::find_most_played_position(int32_t year, int32_t for_league_id, int32_t for_team_id) const
{
    int64_t games[11] = {};
    for (int32_t i = 0; i < fielding_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(fielding_lines.get(i));
        // The position test comes first because position indexes games[11] below; a value outside
        // 0 to 10 would write past the array.
        if (line->position < 0 || line->position > 10 || (year != 0 && line->year != year) ||
            (for_league_id != 0 && line->league_id != for_league_id) ||
            (for_team_id != 0 && line->team_id != for_team_id))
            continue;
        games[line->position] += line->g;
    }
    // Position 0 is tallied but can't win, as the search starts at 1 and best = 0 means "none
    // yet". Ties go to the lower number: 40 games at both 4 and 6 give 4. With no games at all the
    // player's current position is the answer.
    int32_t best = 0;
    for (int32_t p = 1; p <= 10; ++p)
        if (games[p] > 0 && (best == 0 || games[p] > games[best]))
            best = p;
    return best != 0 ? best : position;
}

// The level comes from the one line of split 1 with the most innings, or at-bats for players not
// at position 1. Lines are not summed per level, so two lines of 100 at-bats at one level lose to
// a single line of 150 at another.
int32_t PLAYER::get_main_level_in_year(int32_t year) const
{
    int32_t level = 0;
    int32_t most = 0;
    if (position == 1) {
        for (int32_t i = pitching_lines.count - 1; i >= 0; --i) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
            // The strict > from a start of 0 means a line without innings never sets the level,
            // and a tie keeps the line stored later.
            if (line->year == year && line->split_id == 1 && line->ip > most) {
                most = line->ip;
                level = line->level_id;
            }
        }
    } else {
        for (int32_t i = batting_lines.count - 1; i >= 0; --i) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
            if (line->year == year && line->split_id == 1 && line->ab > most) {
                most = line->ab;
                level = line->level_id;
            }
        }
    }
    if (level != 0)
        return level;
    // A league id naming no league falls back like no league at all.
    if (league_id > 0)
        if (const LEAGUE* league = find_league(league_id))
            return league->league_level;
    return 6;
}

// Not const: the calc_ methods leave their results in batting_totals or pitching_totals, so a call
// replaces what those held before.
bool PLAYER::is_rookie(int32_t for_league_id)
{
    const int32_t season = get_league_season_year(for_league_id);
    if (position != 1) {
        calc_career_batting_stats(for_league_id, 1, 0, 0, 0);
        // Has to be copied before the next call, which puts the season's figures into the same
        // batting_totals.
        const int32_t career = batting_totals.ab;
        calc_batting_stats_for_year(season, for_league_id, 0, -1, 0);
        // Only at-bats before this season count, and exactly 130 still passes. A career of 180
        // with 60 this season leaves 120, so he stays a rookie however many he adds this year.
        if (career - batting_totals.ab > 130)
            return false;
    } else {
        calc_career_pitching_stats(for_league_id, 1, 0, 0);
        const int32_t career = pitching_totals.ip;
        calc_pitching_stats_for_year(season, for_league_id, 0, -1, 0);
        if (career - pitching_totals.ip > 25)
            return false;
    }
    // Service time is judged the same way, with this year's days taken out. The limit is the
    // league's own minimum, or 172 when the league isn't found, and reaching it exactly ends
    // rookie status.
    const LEAGUE* league = find_league(for_league_id);
    const int32_t days = league ? league->rules_min_service_days : 172;
    return mlb_service_days - mlb_service_days_this_year < days;
}

bool PLAYER::has_ten_and_five_rights() const
{
    const LEAGUE* league = veto_league(*this);
    if (!league || mlb_service_years < 10)
        return false;
    return ten_and_five_seasons(*this, *league);
}

// True for a player with nine full service years who is at most 14 days short of the tenth and
// already has the five straight seasons. Once the tenth year is complete, has_ten_and_five_rights
// takes over.
bool PLAYER::will_reach_ten_and_five_rights() const
{
    const LEAGUE* league = veto_league(*this);
    if (!league || mlb_service_years != 9)
        return false;
    // A league whose service year has no days has no year to complete: the
    // notice has nobody to name.
    const int32_t m = league->rules_min_service_days;
    // This must come before the modulo below, which would otherwise divide by zero.
    if (m <= 0)
        return false;
    // r is the part of a service year beyond the full ones. With m = 172 and 1708 days, r = 1708 -
    // 9 * 172 = 160, leaving 12 days, within the 14. This year's days must also be fewer than r,
    // so some of that part has to come from earlier seasons.
    const int32_t r = mlb_service_days % m;
    if (mlb_service_days_this_year >= r || m - r > 14)
        return false;
    return ten_and_five_seasons(*this, *league);
}

// Gives 1 to 14, or 0 when the right isn't coming up.
int32_t PLAYER::days_to_ten_and_five_rights() const
{
    if (!will_reach_ten_and_five_rights())
        return 0;
    // will_reach_ten_and_five_rights has already established that the league exists and that m is
    // positive, so the dereference and the modulo both rely on that call coming first.
    const int32_t m = veto_league(*this)->rules_min_service_days;
    return m - mlb_service_days % m;
}

double PLAYER::average_real_fielding_value(int32_t k, int32_t year, int32_t wanted, int32_t* weight) const
{
    // k = 1 reads the year itself, and its own value.
    const bool own_year = k == 1;
    // k = 1 is turned into 0 because average_imported would read it as the year before. The other
    // k values pass through and use value 0 instead of value 1; k = 2 still covers every year.
    return average_imported(real_fielding_ratings, own_year ? 0 : k, year, own_year ? 1 : 0, weight,
                            [wanted](int32_t code) { return code == wanted; });
}

// Here k goes straight to average_imported: 0 is the year itself, 1 the year before, 2 every year.
// Note that year comes before k in the two catcher methods and after it in the others.
double PLAYER::average_real_catcher_value_a(int32_t year, int32_t k, int32_t* weight) const
{
    return average_imported(real_fielding_ratings, k, year, 4, weight, [](int32_t code) { return code == 2; });
}

double PLAYER::average_real_catcher_value_b(int32_t year, int32_t k, int32_t* weight) const
{
    return average_imported(real_fielding_ratings, k, year, 3, weight, [](int32_t code) { return code == 2; });
}

// Pools line codes 7, 8 and 9 into a single weighted average, so the code with the largest counts
// weighs most.
double PLAYER::average_real_outfield_value(int32_t k, int32_t year, int32_t* weight) const
{
    return average_imported(real_fielding_ratings, k, year, 2, weight,
                            [](int32_t code) { return code >= 7 && code <= 9; });
}

double PLAYER::average_real_position_value(int32_t k, int32_t year, int32_t wanted, int32_t* weight) const
{
    return average_imported(real_fielding_ratings, k, year, 5, weight,
                            [wanted](int32_t code) { return code == wanted; });
}

namespace {

// Whether any batting or pitching line passes the test.
template <typename TEST>
bool any_line(const PTRARRAY& batting, const PTRARRAY& pitching, TEST test)
{
    // Shared walk behind most of the yes/no questions below; it stops at the first hit. The test
    // gets year, team, league, level and game id in that order. All five are int32_t, so a lambda
    // naming them in the wrong order still compiles and quietly compares the wrong field.
    for (int32_t i = 0; i < batting.count; ++i) {
        const auto* l = static_cast<const BASIC_BATTING_STATS*>(batting.get(i));
        if (test(l->year, l->team_id, l->league_id, l->level_id, l->game_id))
            return true;
    }
    for (int32_t i = 0; i < pitching.count; ++i) {
        const auto* l = static_cast<const BASIC_PITCHING_STATS*>(pitching.get(i));
        if (test(l->year, l->team_id, l->league_id, l->level_id, l->game_id))
            return true;
    }
    return false;
}

const TEAM* find_team(int32_t team_id) { return current_database ? current_database->get_team(team_id) : nullptr; }

}  // namespace

// Any year and any split counts, and a single line is enough.
bool PLAYER::played_for_team(int32_t for_team_id) const
{
    return any_line(batting_lines, pitching_lines,
                    [&](int32_t, int32_t team, int32_t, int32_t, int32_t) { return team == for_team_id; });
}

bool PLAYER::has_line_for_year_and_team(int32_t year, int32_t for_team_id) const
{
    return any_line(batting_lines, pitching_lines, [&](int32_t y, int32_t team, int32_t, int32_t, int32_t) {
        return y == year && team == for_team_id;
    });
}

namespace {

// played_for_team_in_year for the team's current season: its game logs or
// its lines of the season year.
[[gnu::noinline]] bool played_for_team_this_season(const PLAYER& player, int32_t for_team_id)
{
    const TEAM* team = find_team(for_team_id);
    // An unknown team asks for the season year of league 0.
    const int32_t year = get_league_season_year(team ? team->league_id : 0);
    // Game logs are matched by team alone, without a look at their year.
    if (any_line(player.batting_game_logs, player.pitching_game_logs,
                 [&](int32_t, int32_t team_of_line, int32_t, int32_t, int32_t) { return team_of_line == for_team_id; }))
        return true;
    return player.has_line_for_year_and_team(year, for_team_id);
}

}  // namespace

// Year 0 stands for the team's current season. It has to be handled before the empty-list
// shortcut, because a player can have game logs for the team without having any stored line.
bool PLAYER::played_for_team_in_year(int32_t year, int32_t for_team_id) const
{
    if (year == 0)
        return played_for_team_this_season(*this, for_team_id);
    // Every club's market scan asks each free agent, most of whom have no
    // line at all: that answer needs no walk and no frame.
    if (batting_lines.count == 0 && pitching_lines.count == 0)
        return false;
    return has_line_for_year_and_team(year, for_team_id);
}

// Year 0 has no special meaning here, unlike in played_for_team_in_year: it is compared with the
// lines as it stands. A team without a cache goes straight to the lines.
bool PLAYER::played_for_team_in_year_cached(const TEAM* team, int32_t year) const
{
    if (!team)
        return false;
    // The list also holds each player's current team without a line, so a
    // hit is confirmed from the lines; a miss is the quick answer.
    if (team->player_involvement_cache &&
        !find_player_year_in_involvement_cache(id, int16_t(year), team->player_involvement_cache, nullptr))
        return false;
    return has_line_for_year_and_team(year, team->team_id);
}

// Pitching lines count as well as batting lines. A sub_league_id of -1 accepts every sub-league.
bool PLAYER::has_batting_line(int32_t year, int32_t sub_league_id, int32_t for_league_id) const
{
    return any_line(batting_lines, pitching_lines, [&](int32_t y, int32_t team_id_of_line, int32_t league, int32_t, int32_t) {
        if (y != year || league != for_league_id)
            return false;
        if (sub_league_id == -1)
            return true;
        // The line carries no sub-league of its own for this test, so it is taken from the team's
        // record as it stands now. A line whose team can't be found doesn't match.
        const TEAM* team = find_team(team_id_of_line);
        return team && team->sub_league_id == sub_league_id;
    });
}

bool PLAYER::has_stats_in_league(int32_t for_league_id) const
{
    return any_line(batting_lines, pitching_lines,
                    [&](int32_t, int32_t, int32_t league, int32_t, int32_t) { return league == for_league_id; });
}

// Works like played_for_team_in_year_cached: a miss in the cache settles the answer, a hit is
// still checked against the lines.
bool PLAYER::has_stats_in_league_cached(const LEAGUE* league) const
{
    if (!league)
        return false;
    if (league->player_involvement_cache &&
        !find_player_in_involvement_cache(id, league->player_involvement_cache, nullptr))
        return false;
    return has_stats_in_league(league->league_id);
}

// The year is the season year of for_league_id, and lines from child leagues are held to that same
// year. Only direct children count, not a child of a child.
bool PLAYER::played_in_league_this_year(int32_t for_league_id, bool with_child_leagues) const
{
    const int32_t year = get_league_season_year(for_league_id);
    return any_line(batting_lines, pitching_lines, [&](int32_t y, int32_t, int32_t league, int32_t, int32_t) {
        if (y != year)
            return false;
        if (league == for_league_id)
            return true;
        if (!with_child_leagues)
            return false;
        const LEAGUE* child = find_league(league);
        return child && child->parent_league_id == for_league_id;
    });
}

// Year 0 accepts a line from any year.
bool PLAYER::has_line_at_level(int32_t year, int32_t wanted_level) const
{
    return any_line(batting_lines, pitching_lines, [&](int32_t y, int32_t, int32_t, int32_t level, int32_t) {
        return level == wanted_level && (year == 0 || y == year);
    });
}

bool PLAYER::has_major_or_international_line() const
{
    return any_line(batting_lines, pitching_lines,
                    [](int32_t, int32_t, int32_t, int32_t level, int32_t) { return level == 1 || level == 7; });
}

// Reads the game logs rather than the season lines, since the game id is what leads to the
// scheduled game and its type.
bool PLAYER::played_spring_training_in_league(int32_t for_league_id) const
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return any_line(batting_game_logs, pitching_game_logs, [&](int32_t, int32_t, int32_t league, int32_t, int32_t game_id) {
        // Game ids start at 1 and the list at 0, so id 1 is entry 0 and the highest valid id
        // equals the count. The range test must precede the lookup.
        if (league != for_league_id || !world || game_id < 1 || game_id > world->scheduled_games.count)
            return false;
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(game_id - 1));
        return game && game->game_type == 2;
    });
}

// Looks at the real_ lists, not at batting_lines and pitching_lines. A line of the given year
// itself doesn't count.
bool PLAYER::has_line_after_year(int32_t year) const
{
    return any_line(real_batting_lines, real_pitching_lines,
                    [&](int32_t y, int32_t, int32_t, int32_t, int32_t) { return y > year; });
}

bool PLAYER::has_real_line_in_year(int32_t year) const
{
    return any_line(real_batting_lines, real_pitching_lines,
                    [&](int32_t y, int32_t, int32_t, int32_t, int32_t) { return y == year; });
}

namespace {

// The tests passed in are generic lambdas, so one test serves both line types as long as each has
// the fields it names.
template <typename LINE, typename TEST>
int32_t count_lines(const PTRARRAY& lines, TEST test)
{
    int32_t n = 0;
    for (int32_t i = 0; i < lines.count; ++i)
        n += test(*static_cast<const LINE*>(lines.get(i))) ? 1 : 0;
    return n;
}

}  // namespace

// Counts lines of split 1, from the pitching list for position 1 and from the batting list for
// everyone else.
int32_t PLAYER::count_seasons_with_team(int32_t for_team_id) const
{
    auto test = [&](const auto& l) { return l.team_id == for_team_id && l.split_id == 1; };
    return position == 1 ? count_lines<BASIC_PITCHING_STATS>(pitching_lines, test)
                         : count_lines<BASIC_BATTING_STATS>(batting_lines, test);
}

// One line per team is what had_full_season_with_one_team builds on: a result of 1 there means he
// wasn't split between clubs.
int32_t PLAYER::count_regular_season_lines(int32_t for_league_id, int32_t year) const
{
    auto test = [&](const auto& l) { return l.year == year && l.league_id == for_league_id && l.split_id == 1; };
    return position == 1 ? count_lines<BASIC_PITCHING_STATS>(pitching_lines, test)
                         : count_lines<BASIC_BATTING_STATS>(batting_lines, test);
}

// The first line of the year decides, and batting lines are asked before pitching lines. Returns 0
// when neither list has the year.
int32_t PLAYER::get_real_team_in_year(int32_t year) const
{
    for (int32_t i = 0; i < real_batting_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_BATTING_STATS*>(real_batting_lines.get(i));
        if (l->year == year)
            return l->team_id;
    }
    for (int32_t i = 0; i < real_pitching_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_PITCHING_STATS*>(real_pitching_lines.get(i));
        if (l->year == year)
            return l->team_id;
    }
    return 0;
}

// Positions 1 to 10 are looked up in the fielding lines. 0 asks for the year of his last pitching
// or batting line, whichever suits his current position. Anything else, or no line, gives 0.
// Taking the last entry as the latest year depends on ascending year order.
int32_t PLAYER::get_last_year_at_position(int32_t wanted) const
{
    if (wanted >= 1 && wanted <= 10) {
        for (int32_t i = fielding_lines.count - 1; i >= 0; --i) {
            const auto* l = static_cast<const BASIC_FIELDING_STATS*>(fielding_lines.get(i));
            if (l->position == wanted)
                return l->year;
        }
        return 0;
    }
    if (wanted != 0)
        return 0;
    if (position == 1)
        return pitching_lines.count > 0
                   ? static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(pitching_lines.count - 1))->year
                   : 0;
    return batting_lines.count > 0
               ? static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(batting_lines.count - 1))->year
               : 0;
}

// Finds the most recently stored team that fits. League 0 and sub-league -1 accept everything; 0
// is returned when nothing fits.
int32_t PLAYER::find_team_in_league(int32_t for_league_id, int32_t sub_league_id) const
{
    // League and sub-league come from the team's current record, not from the line, so a club that
    // has changed league is judged by where it is now.
    auto team_of = [&](int32_t team_id) -> int32_t {
        const TEAM* team = find_team(team_id);
        if (!team || (for_league_id != 0 && team->league_id != for_league_id) ||
            (sub_league_id != -1 && team->sub_league_id != sub_league_id))
            return 0;
        return team->team_id;
    };
    // Batting lines are skipped for position 1. Other players have all their batting lines
    // searched first, and their pitching lines only if none fits.
    if (position != 1)
        for (int32_t i = batting_lines.count - 1; i >= 0; --i)
            if (int32_t id_found = team_of(static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i))->team_id))
                return id_found;
    for (int32_t i = pitching_lines.count - 1; i >= 0; --i)
        if (int32_t id_found = team_of(static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i))->team_id))
            return id_found;
    return 0;
}

// Picks the single real fielding line with the most games in the year. Without one that has games
// and a nonzero position, it falls back to find_best_position.
int32_t PLAYER::get_main_position_in_year(int32_t year)
{
    int32_t kept = 0;
    int32_t most = 0;
    for (int32_t i = real_fielding_lines.count - 1; i >= 0; --i) {
        const auto* l = static_cast<const BASIC_FIELDING_STATS*>(real_fielding_lines.get(i));
        if (l->year == year && l->g > most) {
            most = l->g;
            kept = l->position;
        }
    }
    return most > 0 && kept != 0 ? kept : find_best_position(false);
}

// Every line adds to its team's tally, and the highest tally wins.
int32_t PLAYER::get_career_main_team() const
{
    // Few teams per career: a short list of (team, tally) in order of first sight.
    struct TALLY {
        int32_t team_id;
        double value;
    };
    TALLY tallies[64];
    int32_t count = 0;
    auto add = [&](int32_t team_id, double value) {
        for (int32_t i = 0; i < count; ++i)
            if (tallies[i].team_id == team_id) {
                tallies[i].value += value;
                return;
            }
        // A career of more than 64 teams tallies its first 64.
        if (count < 64)
            tallies[count++] = {team_id, value};
    };
    for (int32_t i = 0; i < batting_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
        const TEAM* team = find_team(l->team_id);
        // A line with a team that has a parent adds a flat 1.0, while other lines add games plus
        // vorp. Five lines with one affiliate make 5.0, less than one line of 20 games and 1.5
        // vorp at 21.5. A team that can't be found is weighed like one without a parent.
        add(l->team_id, team && team->parent_team_id ? 1.0 : l->g + l->vorp);
    }
    for (int32_t i = 0; i < pitching_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
        const TEAM* team = find_team(l->team_id);
        // Wins add five each: 30 games, 10.0 vorp and 12 wins come to 100.0. Batting and pitching
        // lines for one team share a tally.
        add(l->team_id, team && team->parent_team_id ? 1.0 : l->g + l->vorp + 5.0 * l->w);
    }
    // With no lines the answer is his current team, then his last one, then 0. This also keeps
    // tallies[0] below from being read before it is set.
    if (count == 0)
        return team_id > 0 ? team_id : (last_team_id > 0 ? last_team_id : 0);
    int32_t best = 0;
    // The strict > leaves a tie with the team seen first.
    for (int32_t i = 1; i < count; ++i)
        if (tallies[i].value > tallies[best].value)
            best = i;
    return tallies[best].team_id;
}

bool PLAYER::had_full_season_with_one_team(int32_t for_league_id) const
{
    const LEAGUE* league = find_league(for_league_id);
    if (!league)
        return false;
    const int32_t m = league->rules_min_service_days;
    // While league_state is below 2 the question is about the season before, so roster_days_spare
    // may satisfy the minimum as well, and the lines read are those of season_year - 1: with 2030
    // as the season year, those of 2029.
    const bool early = league->league_state < 2;
    if (!(mlb_service_days_this_year >= m || (early && roster_days_spare >= m)))
        return false;
    const int32_t year = league->season_year - (early ? 1 : 0);
    return count_regular_season_lines(for_league_id, year) == 1;
}

// The first line that fits the league answers alone, which takes the oldest line to be stored
// first. Pitching lines are read only when no batting line fits. League 0 takes the first line of
// any league.
bool PLAYER::is_debut_year_in_league(int32_t for_league_id, int32_t year) const
{
    for (int32_t i = 0; i < batting_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
        if (for_league_id == 0 || l->league_id == for_league_id)
            return l->year == year;
    }
    for (int32_t i = 0; i < pitching_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
        if (for_league_id == 0 || l->league_id == for_league_id)
            return l->year == year;
    }
    return false;
}

namespace {

// The split group with the other hand mixed in: a quarter of it into the
// vs-right group, half into the vs-left one. Divisions truncate.
BATTING_RATINGS blend_batting_groups(const BATTING_RATINGS& vsr, const BATTING_RATINGS& vsl, bool vs_right)
{
    // With 61 against right and 40 against left, the vs-right mix is (183 + 40) / 4 = 55 and the
    // vs-left mix (61 + 40) / 2 = 50. The sums are done in int, and the result stays between its
    // two inputs, so the narrowing casts below don't cut off anything the fields could hold.
    auto mix = [vs_right](int32_t right, int32_t left) {
        return vs_right ? (3 * right + left) / 4 : (right + left) / 2;
    };
    BATTING_RATINGS group;
    group.contact = uint8_t(mix(vsr.contact, vsl.contact));
    group.gap = uint8_t(mix(vsr.gap, vsl.gap));
    group.eye = uint8_t(mix(vsr.eye, vsl.eye));
    group.strikeouts = uint8_t(mix(vsr.strikeouts, vsl.strikeouts));
    group.hp = uint8_t(mix(vsr.hp, vsl.hp));
    group.babip = uint8_t(mix(vsr.babip, vsl.babip));
    group.power = int16_t(mix(vsr.power, vsl.power));
    return group;
}

}  // namespace

// Fills totals with the batting line the ratings imply. kind picks the group: 0 overall, 1 vs
// right, 2 vs left, 3 talent. blend matters only for 1 and 2.
void PLAYER::calc_batting_stats_from_ratings(int32_t kind, bool blend)
{
    BATTING_STATS& batting = totals.write_batting();
    // Both sides are emptied first, since add_rates adds to what is there and old pitching totals
    // would otherwise stay beside the new batting ones.
    batting.clear();
    totals.write_pitching().clear();
    // The conversion may fill in a missing babip; it works on a copy so the
    // player's ratings stay as they are.
    BATTING_RATINGS group;
    switch (kind) {
    case 0:
        group = internal_batting_ratings_overall;
        break;
    case 1:
        group = blend ? blend_batting_groups(internal_batting_ratings_vsr, internal_batting_ratings_vsl, true)
                      : internal_batting_ratings_vsr;
        break;
    case 2:
        group = blend ? blend_batting_groups(internal_batting_ratings_vsr, internal_batting_ratings_vsl, false)
                      : internal_batting_ratings_vsl;
        break;
    case 3:
        group = internal_batting_ratings_talent;
        break;
    default:
        // An unknown kind adds default rates and returns before any conversion takes place.
        batting.add_rates(BATTING_RATES{});
        return;
    }
    BATTING_RATES rates;
    batting_ratings_to_rates(*this, rates, group, 550.0, false);
    batting.add_rates(rates);
}
