#pragma once
// A running league's schedule edited by the user, game by game and as a
// whole: a game's teams and start time changed, a game deleted, a series
// added, and the schedule replaced by a file's. Each edit checks first and
// changes nothing when it refuses, saying why by its code.

#include <cstdint>
#include <string>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

class FOLDER;
class LEAGUE;
class WORLD;

// Whether the league's whole schedule may be generated, imported or
// cleared now: in its preseason, or with the developer tools.
bool schedule_replaceable_now(const LEAGUE& league);

// A start time as the editor's field shows it ("7:05 pm") or as typed:
// hours, a colon and two-digit minutes, then " am" or " pm" (any case);
// three or four digits without a colon read as hhmm. Without " am" hours
// 1 to 11 are afternoon or evening (7:05 is 1905); 12 am is midnight.
// False, *hhmm untouched, for anything else: an empty text, hours above
// 23 (12 with a suffix), minutes above 59.
bool parse_schedule_time(const char* text, uint16_t* hhmm);
// "7:05 pm", "12:05 am": hours 0 and 12 show as 12, no time zone.
std::string format_schedule_time(uint16_t hhmm);

enum class SCHEDULE_EDIT : uint8_t {
    DONE,
    NO_GAME,     // no such game of the league, or it is deleted
    PLAYED,      // played or under way: its teams, time and place stay
    NO_TEAM,     // the team is none, unknown or deleted
    SAME_TEAMS,  // a club cannot play itself
    BAD_TIME,
    BAD_SERIES,  // no such league, no real day, or a count out of range
};

// side 0: the visiting team, 1: the home team.
SCHEDULE_EDIT set_scheduled_game_team(WORLD* world, int32_t league_id, int32_t game_id, int32_t side,
                                      int32_t team_id);
SCHEDULE_EDIT set_scheduled_game_time(WORLD* world, int32_t league_id, int32_t game_id, uint16_t hhmm);
// The game is marked deleted; its slot may be reused.
SCHEDULE_EDIT delete_scheduled_game(WORLD* world, int32_t league_id, int32_t game_id);

constexpr int32_t SCHEDULE_SERIES_MAX_GAMES = 10;

struct SCHEDULE_SERIES {
    int32_t league_id = 0;  // the league the games belong to
    int32_t away_team = 0;
    int32_t home_team = 0;
    int32_t games = 1;      // 1 to SCHEDULE_SERIES_MAX_GAMES
    int16_t game_type = 0;  // not an all-star game
    CALENDAR_DATE first_day;
};
// The series' games on consecutive days from its first day, each with its
// weekday's start time (one random draw per game), placed in deleted slots
// first. *created (may be null) counts them.
SCHEDULE_EDIT schedule_series(WORLD* world, const SCHEDULE_SERIES& series, int32_t* created = nullptr);

// ---- Schedule files ----

// The folder schedule files are imported from: "schedules" of $MYCUSTDATA,
// made when missing. False when there is no custom data folder.
bool schedule_files_folder(FOLDER* folder);
// Whether the name is a schedule file the league may take: a plain name
// ending in ".lsdl" that exists in the schedules folder, and the folder is
// that folder. The league remembers the name and later seasons look it up
// there, so a file elsewhere would be remembered as one that is not there.
bool is_importable_schedule_file(const FOLDER* folder, const char* file_name);

// sub_league_index -1: the whole league. The file replaces the league's
// regular-season games (or the sub-league's share) only when every check
// passes; the league then remembers the file (a whole-league file also
// forgets a second sub-league's file) and its season events are made
// again. False, with the reasons in *error_text (may be null), when
// nothing was imported.
bool import_league_schedule(LEAGUE* league, int32_t sub_league_index, const FOLDER* folder, const char* file_name,
                            KELM_STRING* error_text);
