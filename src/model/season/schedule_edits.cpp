// The schedule editor's changes of a running league's games.

#include "model/season/schedule_edits.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/schedule_importer.h"
#include "model/season/scheduled_game.h"
#include "model/season/season_schedule.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"

namespace {

constexpr uint16_t NOON = 12;
constexpr const char* SCHEDULE_FILE_ENDING = ".lsdl";

// A game of the league the editor may change: on the list, not deleted,
// not played and not under way.
SCHEDULE_EDIT find_open_game(WORLD* world, int32_t league_id, int32_t game_id, SCHEDULED_GAME** game)
{
    // *game is written only when the answer is DONE, so callers must return on any other code
    // before they use their pointer.
    SCHEDULED_GAME* found = world ? world->get_scheduled_game(game_id) : nullptr;
    if (!found || found->deleted || found->league_id != league_id)
        return SCHEDULE_EDIT::NO_GAME;
    if (found->played || found->in_progress)
        return SCHEDULE_EDIT::PLAYED;
    *game = found;
    return SCHEDULE_EDIT::DONE;
}

bool is_real_team(int32_t team_id)
{
    // The lookup goes through the current database, not the world handed to the edit; ids of 0 or
    // below are not looked up.
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    return team && !team->deleted;
}

// Reads up to max_digits digits; false when there is none.
bool read_digits(const char*& p, int32_t max_digits, int32_t* value, int32_t* count)
{
    *value = 0;
    *count = 0;
    // The cast matters because isdigit is undefined for negative char values. Extra digits stay
    // unread at p: "19055" with a limit of 4 gives 1905 and leaves "5", which the caller's end
    // test refuses.
    while (*count < max_digits && std::isdigit(static_cast<unsigned char>(*p))) {
        *value = *value * 10 + (*p - '0');
        ++p;
        ++*count;
    }
    return *count > 0;
}

void skip_blanks(const char*& p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
}

}  // namespace

bool schedule_replaceable_now(const LEAGUE& league)
{
    return gs_developer_tools || league.league_state == LEAGUE_STATE_PRESEASON;
}

// Reads the digits, then an optional suffix, then insists on the end of the text, and writes *hhmm
// only after the last check. "7:05 pm" gives 7 and 5, then 7 + 12 = 19, then 19 * 100 + 5 = 1905.
bool parse_schedule_time(const char* text, uint16_t* hhmm)
{
    if (!text || !hhmm)
        return false;
    const char* p = text;
    skip_blanks(p);
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t digits = 0;
    if (!read_digits(p, 4, &hours, &digits))
        return false;
    if (*p == ':') {
        // With a colon the first group is hours alone, so "123:05" stops here; without one it
        // holds hours and minutes together.
        if (digits > 2)
            return false;
        ++p;
        if (!read_digits(p, 2, &minutes, &digits) || digits != 2)
            return false;
    } else {
        // "1905": the field's digits without their colon.
        if (digits < 3)
            return false;
        // "705" splits into 705 % 100 = 5 minutes and 705 / 100 = 7 hours; the minutes must be
        // taken before hours is overwritten.
        minutes = hours % 100;
        hours /= 100;
    }
    skip_blanks(p);
    char suffix = 0;
    // Both letters are needed: "7:05 p" leaves the p unread and fails the end test below. p[1] is
    // looked at only when p[0] is a letter, so the test does not read beyond the terminator.
    if ((p[0] == 'a' || p[0] == 'A' || p[0] == 'p' || p[0] == 'P') && (p[1] == 'm' || p[1] == 'M')) {
        suffix = static_cast<char>(std::tolower(static_cast<unsigned char>(p[0])));
        p += 2;
        skip_blanks(p);
    }
    if (*p != '\0' || minutes > 59)
        return false;
    // A suffix belongs to the 12-hour clock, so "0:30 am" and "13:00 pm" are refused, while
    // "13:00" alone is 1300.
    if (suffix && (hours < 1 || hours > 12))
        return false;
    if (hours > 23)
        return false;
    // The field shows no suffix-less hours before noon: without "am" they
    // are the afternoon's and evening's, as most games are.
    if (suffix == 'a' && hours == NOON)
        hours = 0;
    else if (suffix != 'a' && hours >= 1 && hours < NOON)
        hours += NOON;
    *hhmm = static_cast<uint16_t>(hours * 100 + minutes);
    return true;
}

std::string format_schedule_time(uint16_t hhmm)
{
    // The remainder brings 2400 back to hour 0, shown as "12:00 am".
    const int32_t hours = (hhmm / 100) % 24;
    const int32_t minutes = hhmm % 100;
    const int32_t shown = hours % 12 == 0 ? 12 : hours % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d %s", shown, minutes, hours < 12 ? "am" : "pm");
    return text;
}

SCHEDULE_EDIT set_scheduled_game_team(WORLD* world, int32_t league_id, int32_t game_id, int32_t side,
                                      int32_t team_id)
{
    SCHEDULED_GAME* game = nullptr;
    if (const SCHEDULE_EDIT found = find_open_game(world, league_id, game_id, &game); found != SCHEDULE_EDIT::DONE)
        return found;
    if (!is_real_team(team_id))
        return SCHEDULE_EDIT::NO_TEAM;
    // The club on the side that stays. Naming the club already on the edited side passes and
    // changes nothing.
    const int32_t other = side == 0 ? game->home_team : game->away_team;
    if (team_id == other)
        return SCHEDULE_EDIT::SAME_TEAMS;
    (side == 0 ? game->away_team : game->home_team) = team_id;
    return SCHEDULE_EDIT::DONE;
}

SCHEDULE_EDIT set_scheduled_game_time(WORLD* world, int32_t league_id, int32_t game_id, uint16_t hhmm)
{
    SCHEDULED_GAME* game = nullptr;
    if (const SCHEDULE_EDIT found = find_open_game(world, league_id, game_id, &game); found != SCHEDULE_EDIT::DONE)
        return found;
    // The two halves are tested apart: 1960 is below 2359 yet has 60 minutes and is refused.
    if (hhmm / 100 > 23 || hhmm % 100 > 59)
        return SCHEDULE_EDIT::BAD_TIME;
    game->time = hhmm;
    return SCHEDULE_EDIT::DONE;
}

SCHEDULE_EDIT delete_scheduled_game(WORLD* world, int32_t league_id, int32_t game_id)
{
    SCHEDULED_GAME* game = nullptr;
    if (const SCHEDULE_EDIT found = find_open_game(world, league_id, game_id, &game); found != SCHEDULE_EDIT::DONE)
        return found;
    game->deleted = 1;
    return SCHEDULE_EDIT::DONE;
}

SCHEDULE_EDIT schedule_series(WORLD* world, const SCHEDULE_SERIES& series, int32_t* created)
{
    if (created)
        *created = 0;
    const LEAGUE* league = world ? world->get_league(series.league_id) : nullptr;
    if (!league || league->deleted || series.games < 1 || series.games > SCHEDULE_SERIES_MAX_GAMES ||
        series.game_type < GAME_TYPE_REGULAR_SEASON || series.game_type >= GAME_TYPE_ALL_STAR)
        return SCHEDULE_EDIT::BAD_SERIES;
    // A working copy that moves on a day per game. Its month is tested before get_days_in_month is
    // asked about it.
    CALENDAR_DATE day = series.first_day;
    if (!day.is_set() || day.month > 12 || day.day > get_days_in_month(day.year, day.month))
        return SCHEDULE_EDIT::BAD_SERIES;
    if (!is_real_team(series.away_team) || !is_real_team(series.home_team))
        return SCHEDULE_EDIT::NO_TEAM;
    if (series.away_team == series.home_team)
        return SCHEDULE_EDIT::SAME_TEAMS;
    // Lives outside the loop, so each add_scheduled_game call gets the value the one before left
    // in it.
    int32_t search_from = 0;
    for (int32_t i = 0; i < series.games; ++i, day.add_days(1)) {
        auto* game = new (std::nothrow) SCHEDULED_GAME();
        if (!game)
            break;
        game->league_id = series.league_id;
        game->home_team = series.home_team;
        game->away_team = series.away_team;
        game->game_type = series.game_type;
        game->day = static_cast<uint8_t>(day.day);
        game->month = static_cast<uint8_t>(day.month);
        game->year = static_cast<int16_t>(day.year);
        // The start time depends on the weekday, so the date fields must be filled in first.
        game->set_random_start_time();
        world->add_scheduled_game(game, &search_from);
        if (created)
            ++*created;
    }
    return SCHEDULE_EDIT::DONE;
}

bool schedule_files_folder(FOLDER* folder)
{
    return folder && select_macro_folder(folder, "$MYCUSTDATA") && folder->enter_sub_folder("schedules", true);
}

bool is_importable_schedule_file(const FOLDER* folder, const char* file_name)
{
    FOLDER schedules;
    // The order matters: schedule_files_folder may create the folder, so it runs only for a plain
    // name, and is_same needs the folder it selects.
    if (!folder || !file_name || !is_plain_file_name(file_name) || !schedule_files_folder(&schedules) ||
        !folder->is_same(&schedules))
        return false;
    const size_t length = std::strlen(file_name);
    const size_t ending = std::strlen(SCHEDULE_FILE_ENDING);
    // ".lsdl" alone has length 5 and is refused by the first test, which also keeps the offset
    // above 0; "A.LSDL" is compared from offset 6 - 5 = 1 and passes.
    if (length <= ending || strcasecmp(file_name + length - ending, SCHEDULE_FILE_ENDING) != 0)
        return false;
    return schedules.file_exists(file_name);
}

bool import_league_schedule(LEAGUE* league, int32_t sub_league_index, const FOLDER* folder, const char* file_name,
                            KELM_STRING* error_text)
{
    if (error_text)
        error_text->empty();
    // With two sub-leagues the valid indexes are 0 and 1, plus -1 for the whole league.
    if (!league || sub_league_index < -1 || sub_league_index >= league->sub_leagues.count) {
        if (error_text)
            error_text->set("Invalid league ID.");
        return false;
    }
    if (!is_importable_schedule_file(folder, file_name)) {
        if (error_text)
            error_text->set("The schedule file must be a .lsdl file of the schedules folder of your custom data.");
        return false;
    }
    SCHEDULE_IMPORTER importer(league->league_id, sub_league_index, folder, file_name);
    // The remembered file names change only after the import succeeds, so a failure keeps the old
    // ones.
    if (!importer.import()) {
        if (error_text)
            *error_text = importer.get_error_text();
        return false;
    }
    // Index 1 fills the second name; 0 and -1 fill the first. Only -1 also clears the second,
    // since one file then covers both; index 0 leaves it.
    if (sub_league_index == 1) {
        league->schedule_file_2.set(file_name);
    } else {
        league->schedule_file_1.set(file_name);
        if (sub_league_index == -1)
            league->schedule_file_2.empty();
    }
    create_season_events(league, true);
    return true;
}
