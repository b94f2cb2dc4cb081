/*
 * Reads a schedule file into items and header values, holds them against the league's rules and
 * teams, and then turns the items into dated games in the world. import() drives it: the parser
 * fills the members, the checks stop at the first failure and leave its message in error_text, and
 * place_allstar_game() runs late because it dates everything from the start date settled just
 * before. The file's team numbers reach real teams through the list that build_team_list() makes,
 * so that list has to exist before items are checked or placed.
 */
#include "model/season/schedule_importer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/schedule_entry_order.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace {

constexpr const char* LOG_NAME = "Import_schedule";

void log_line(const std::string& text)
{
    add_to_log_file(LOG_NAME, text.c_str());
}

// Takes a negative offset too, as a subtraction: a file whose greatest day is 1 makes
// midseason_tuesday() ask for 1 / 2 - 1 = -1 days.
CALENDAR_DATE date_after_days(CALENDAR_DATE date, int32_t days)
{
    if (days >= 0)
        date.add_days(days);
    else
        date.subtract_days(-days);
    return date;
}

// The Tuesday after the first Monday on or after the middle of the file's
// season.
CALENDAR_DATE midseason_tuesday(const CALENDAR_DATE& start, int32_t greatest_day)
{
    // Day 1 is the start date itself, hence the - 1: a greatest day of 20 gives start + 9 days,
    // which is day 10.
    CALENDAR_DATE date = date_after_days(start, greatest_day / 2 - 1);
    // A date that is already a Monday stays. An unset date leaves the loop at once.
    while (date.is_set() && date.get_weekday() != MONDAY)
        date.add_days(1);
    date.add_days(1);
    return date;
}

void set_game_date(SCHEDULED_GAME* game, const CALENDAR_DATE& date)
{
    game->day = date.day;
    game->month = date.month;
    game->year = date.year;
}

}  // namespace

// A null folder leaves the member as constructed. A null file name becomes an empty one, with
// which import() skips parsing and fails on the empty item list.
SCHEDULE_IMPORTER::SCHEDULE_IMPORTER(int32_t league_id, int32_t sub_league_index, const FOLDER* folder,
                                     const char* file_name)
    : league_id(league_id), sub_league_index(sub_league_index), file_name(file_name ? file_name : "")
{
    if (folder)
        this->folder = *folder;
}

// Puts back the results of an earlier run, so that the same importer can run import() again. The
// league, sub-league, folder and file name are the request itself and stay.
void SCHEDULE_IMPORTER::clear()
{
    teams.clear();
    items.clear();
    error_text.empty();
    games_per_team = 0;
    interleague = false;
    balanced = false;
    schedule_type.empty();
    greatest_team = -1;
    allstar_game_day = -1;
    start_weekday = 0;
    greatest_day = 0;
    start_day = 0;
    start_month = 0;
    file_damaged = false;
}

void SCHEDULE_IMPORTER::report_error(const char* message)
{
    if (!error_text.is_empty())
        error_text.append(" ");
    error_text.append(message);
    log_line(std::string("Error: ") + message);
}

// Returns false so that a check can report and leave in one return statement.
bool SCHEDULE_IMPORTER::fail(const char* message)
{
    report_error(message);
    return false;
}

// Tries eight spellings of the league's key: separated or not, detailed or not, each plain and
// with _C_ appended. One match is enough, and upper or lower case makes no difference.
bool SCHEDULE_IMPORTER::structure_matches(const LEAGUE& league) const
{
    for (const bool detailed : {false, true}) {
        for (const bool separated : {false, true}) {
            KELM_STRING code = league.get_schedule_key(sub_league_index, separated, detailed);
            if (schedule_type.compare_string(code, true) == 0)
                return true;
            code.append("_C_");
            if (schedule_type.compare_string(code, true) == 0)
                return true;
        }
    }
    return false;
}

// Position i holds the team that the file calls i + 1, so number 1 is teams[0]. The order comes
// from schedule_file_team_order() and has to be kept, or the file's numbers would name other
// teams.
void SCHEDULE_IMPORTER::build_team_list(const LEAGUE& league)
{
    teams.clear();
    for (const SCHEDULE_FILE_TEAM& team : schedule_file_team_order(league, sub_league_index)) {
        TEAM_ENTRY entry;
        entry.sub_league = team.sub_league;
        entry.division = team.division;
        entry.team_id = team.team_id;
        entry.sort_name.set(DATABASE::get_team_name(entry.team_id, current_database, false));
        entry.sort_name.to_lower();
        teams.push_back(entry);
    }
}

// Stops at the first bad item, and for that item reports the first test in the chain that it
// fails. An all-star item may carry team numbers below 1, since no game between two teams is made
// from it; its time, type and day are still checked.
bool SCHEDULE_IMPORTER::check_items(int32_t team_count)
{
    const int32_t listed = int32_t(teams.size());
    // Lives outside the loop because message may point at its characters.
    const std::string too_many = "Team ID must not be greater than " + std::to_string(team_count);
    for (const SCHEDULE_GAME_ITEM& item : items) {
        const bool allstar = item.type == GAME_TYPE_ALL_STAR;
        const char* message = nullptr;
        if (item.away > team_count || item.home > team_count)
            message = too_many.c_str();
        else if (!allstar && item.away < 1)
            message = "Team ID must not be less than 1";
        else if (item.away > listed)
            message = "Team ID must not be greater than the number of teams";
        else if (!allstar && item.home < 1)
            message = "Team ID must not be less than 1";
        else if (item.home > listed)
            message = "Team ID must not be greater than the number of teams";
        else if (item.time < 0)
            message = "Time must be greater than or equal to 0";
        else if (item.time > 2359)
            message = "Time must not be greater than 2359";
        else if (item.type < 0)
            message = "Game type must not be less than 0";
        else if (item.type > 4)
            message = "Game type must not be greater than 4";
        else if (item.day < 1)
            message = "Game day must not be less than 1";
        if (message) {
            const std::string text =
                std::string("Error importing schedule file '") + file_name.c_str() + "' - " + message;
            return fail(text.c_str());
        }
    }
    return true;
}

bool SCHEDULE_IMPORTER::import()
{
    clear();
    {
        // The parser writes the games straight into items. The header values belong to the parser
        // and are copied out before the block ends.
        SCHEDULE_PARSER parser(&items);
        if (!file_name.is_empty())
            parser.parse_file(&folder, file_name.c_str());
        games_per_team = parser.games_per_team;
        interleague = parser.interleague;
        balanced = parser.balanced;
        schedule_type = parser.schedule_type;
        greatest_team = parser.greatest_team;
        start_weekday = parser.start_weekday;
        allstar_game_day = parser.allstar_game_day;
        greatest_day = parser.greatest_day;
        start_day = parser.start_day;
        start_month = parser.start_month;
        file_damaged = parser.is_damaged();
    }
    // A day above the games per team less ten is replaced by half the games plus two. With 20
    // games, day 11 is above 10 and becomes 12, while 0 stays 0. With 4 games the limit is -6, so
    // even 0 or -1 becomes 4.
    if (allstar_game_day > games_per_team - 10)
        allstar_game_day = int16_t(games_per_team / 2 + 2);

    // A file that broke off or carried impossible numbers is not half used.
    if (items.empty() || file_damaged)
        return fail("Error while parsing the file.");
    WORLD* world = get_game_world();
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return fail("Invalid league ID.");
    if (games_per_team != league->rules_schedule_games_per_team) {
        const std::string text = "The number of 'Games Per Team' is " + std::to_string(games_per_team)
                                 + ". This does not match the number in your league settings, which is "
                                 + std::to_string(league->rules_schedule_games_per_team) + ".";
        return fail(text.c_str());
    }
    // A historical league takes over the file's setting instead of refusing it. This comes before
    // structure_matches(), which asks the league for its keys as it stands at that moment.
    if (balanced != (league->rules_schedule_balanced != 0)) {
        if (!league->historical_league)
            return fail("The loaded schedule has a different setting for 'Balanced Games' as the current league.");
        league->rules_schedule_balanced = balanced ? 1 : 0;
    }
    if (interleague != (league->rules_schedule_inter_league != 0))
        return fail("The loaded schedule has a different setting for 'Interleague' as the current league.");
    // 0 asks for no particular weekday; 1 to 7 are handed to the league further down.
    if (start_weekday < 0 || start_weekday > 7)
        return fail("The parameter start_day_of_week in the loaded schedule is invalid!");
    if (!structure_matches(*league))
        return fail("The loaded schedule has a different structure as the current league.");
    // Day and month go together: day 3 without a month fails here, month 4 without a day fails
    // below, and a file with neither passes. The day is measured in the league's start year, so 29
    // February needs a leap year.
    if (start_day >= 1 && start_month < 1)
        return fail("The parameter start_month in the loaded schedule is invalid!");
    if (start_day >= 1 && start_month >= 1
        && (start_month > 12 || start_day > get_days_in_month(league->start_date.year, start_month)))
        return fail("The parameter start_day in the loaded schedule is invalid for the given month!");
    if (start_day < 1 && start_month >= 1)
        return fail("The parameter start_day in the loaded schedule is invalid!");

    const int32_t team_count = league->count_teams(sub_league_index);
    // Needed by the next two checks: one compares the list's size with the file's greatest number,
    // the other holds each item against it.
    build_team_list(*league);
    if (int32_t(teams.size()) < greatest_team)
        return fail("The greatest team ID in the schedule file is greater than the number of teams in your league "
                    "or sub league.");
    if (!check_items(team_count))
        return false;

    // Every check passed: from here on the league changes.
    league->clear_schedule(sub_league_index);
    if (league->rules_schedule_auto_adjust_dates) {
        if (start_weekday >= 1) {
            league->rules_schedule_force_start_day = 1;
            league->rules_schedule_preferred_start_day = uint16_t(start_weekday);
        }
        if (start_day >= 1 && start_month >= 1) {
            // Works on a copy, so that a date that does not come out as set leaves the league's
            // own preferred date alone.
            CALENDAR_DATE preferred = league->preferred_start_date;
            preferred.set_date(start_month, league->start_date.year, start_day);
            if (preferred.is_set())
                league->preferred_start_date = preferred;
        }
    }
    // Applies with or without date adjusting: if today is 10 April, a preferred start of 2 April
    // becomes 11 April.
    CALENDAR_DATE tomorrow = world->current_date;
    tomorrow.add_days(1);
    if (tomorrow.is_later_than(league->preferred_start_date))
        league->preferred_start_date = tomorrow;
    // Has to follow the changes to the preferred date and precede place_allstar_game(), which
    // takes start_date as day 1.
    league->set_start_date();

    place_allstar_game(league);

    league->structure_changed = 0;
    return true;
}

// Also creates the games from the items. The header values are weighed first, then the items, then
// the midseason fallback; date_wanted and break_wanted carry what is still open from one stage to
// the next.
void SCHEDULE_IMPORTER::place_allstar_game(LEAGUE* league)
{
    WORLD* world = get_game_world();
    const int32_t d = allstar_game_day;
    bool date_wanted = true;
    bool break_wanted = d < 1;
    const CALENDAR_DATE& start = league->start_date;

    if (d == 0 && league->allstar_game && !league->rules_schedule_auto_adjust_dates) {
        league->allstar_date = midseason_tuesday(start, greatest_day);
        date_wanted = false;
        log_line(std::string("sdl_allstar_game_day == 0 && league->allstar_game && "
                             "!league->rules.schedule_auto_adjust_dates -> ALG date = ")
                 + get_date_string(league->allstar_date, 2).c_str());
    } else if (league->rules_schedule_auto_adjust_dates && d == 0) {
        // This is not final: an all-star item in the file switches the game on again in the loop
        // below.
        league->allstar_game = 0;
        league->allstar_date = CALENDAR_DATE();
        log_line("league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day == 0 -> No ALG!");
    } else if (league->rules_schedule_auto_adjust_dates && d >= 1) {
        if (league->allstar_game) {
            league->allstar_date = date_after_days(start, d - 1);
            date_wanted = false;
        }
        log_line(std::string("league->rules.schedule_auto_adjust_dates && sdl_allstar_game_day > 0 -> ALG date = ")
                 + get_date_string(league->allstar_date, 2).c_str());
    }

    // Days run from 1 to greatest_day: their dates are stepped once, not per
    // game.
    std::vector<CALENDAR_DATE> dates(size_t(std::max<int16_t>(greatest_day, 1)) + 1);
    // Index 0 stays unused. The size is at least 2, so this element exists even when the greatest
    // day is 0.
    dates[1] = start;
    for (size_t day = 2; day < dates.size(); ++day) {
        dates[day] = dates[day - 1];
        dates[day].add_days(1);
    }
    for (const SCHEDULE_GAME_ITEM& item : items) {
        // Relies on check_items() having refused days below 1, and on the parser's greatest_day
        // being no less than any item's day.
        const CALENDAR_DATE& date = dates[size_t(item.day)];
        // The item overrides the date chosen from the header and cancels the break. It only sets
        // the league's all-star data; no game is created from it.
        if (item.type == GAME_TYPE_ALL_STAR) {
            league->allstar_game = 1;
            league->allstar_date = date;
            date_wanted = false;
            break_wanted = false;
            log_line(std::string("Schedule file provided a GAME item for the all star game, date = ")
                     + get_date_string(date, 2).c_str());
            continue;
        }
        const int32_t home = item.home >= 1 && item.home <= int32_t(teams.size()) ? teams[item.home - 1].team_id : -1;
        const int32_t away = item.away >= 1 && item.away <= int32_t(teams.size()) ? teams[item.away - 1].team_id : -1;
        if (home == -1 || away == -1) {
            // The checks rule this out; a game without its team would never
            // be played and hold the season open.
            error_msgbox("SCHEDULE_IMPORTER::import - invalid team id");
            continue;
        }
        auto* game = new SCHEDULED_GAME;
        game->game_type = item.type;
        game->league_id = league_id;
        game->home_team = home;
        game->away_team = away;
        set_game_date(game, date);
        game->time = uint16_t(item.time);
        world->add_scheduled_game(game);
    }

    if (!league->allstar_game)
        return;
    if (date_wanted) {
        league->allstar_date = midseason_tuesday(start, greatest_day);
        log_line(std::string("No all star game date provided. Set all star game date to ")
                 + get_date_string(league->allstar_date, 2).c_str());
    }
    // Has to run after the games are in the world, since it shifts them there. With the all-star
    // game on 15 April the break starts on the 14th: a game on the 13th stays, one on the 14th
    // goes to the 17th and one on the 20th to the 23rd.
    if (break_wanted) {
        CALENDAR_DATE break_start = league->allstar_date;
        break_start.subtract_days(1);
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
            if (!game || game->deleted || game->league_id != league_id || game->game_type != GAME_TYPE_REGULAR_SEASON
                || game->played)
                continue;
            CALENDAR_DATE date = game->get_date();
            if (!date.is_set() || date.is_earlier_than(break_start))
                continue;
            date.add_days(3);
            set_game_date(game, date);
        }
        log_line(std::string("Added 3 days all star break starting on ") + get_date_string(break_start, 2).c_str());
    }
}
